// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerKey.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPen>

namespace {
// Reads the measures of a script's JSON key into entries and typesets each as one line. Line sets
// the name and the parts of the value, Part stacks a fraction or passes the text on, and Run sets
// text and radicals. Each returns the Box it took up and draws only when given a painter, so
// measuring and painting share the same arithmetic. SizeAt adds up the boxes; Paint measures a
// line to find its baseline, then draws it.
const char* const kSerif = "DejaVu Serif";
const char* const kChineseSerif = "Noto Serif CJK SC";
constexpr double kFractionFont = 0.8;    // a fraction's parts, of the line's size
constexpr double kRuleGap = 0.12;        // between a fraction's rule and its parts, of the font size
constexpr double kRuleWidth = 0.06;      // of the font size
constexpr double kRadicalRise = 0.12;    // the radical's bar above the radicand, of the font size
constexpr int kDecimals = 4;             // a value without an exact form
constexpr char32_t kSubscriptZero = 0x2080;

QFont SerifAt(double pixels, bool italic = false) {
    QFont font;
    font.setFamilies({QString::fromLatin1(kSerif), QString::fromLatin1(kChineseSerif)});
    // Qt takes only whole pixel sizes above zero, so the size is rounded and held to at least 1. A
    // fraction in a 16-pixel line asks for 12.8 and gets 13.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setItalic(italic);
    return font;
}

// One typeset piece: its width, its height above the baseline and below.
struct Box {
    double width = 0, ascent = 0, descent = 0;
};

// Lays out (and, with a painter, draws at `origin`'s baseline) a run of an
// exact form: plain text, √ with its radicand under a bar.
Box Run(const QString& text, double pixels, QPainter* painter, QPointF origin) {
    const QFont font = SerifAt(pixels);
    const QFontMetricsF metrics(font);
    Box box{0, metrics.ascent(), metrics.descent()};
    // Widens the box with or without a painter, so box.width is the position of the next piece in
    // both passes.
    const auto draw = [&](const QString& piece) {
        if (painter) {
            painter->setFont(font);
            painter->drawText(QPointF(origin.x() + box.width, origin.y()), piece);
        }
        box.width += metrics.horizontalAdvance(piece);
    };
    QString plain;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QChar(0x221A)) {
            plain += text[i];
            continue;
        }
        draw(plain);
        plain.clear();
        // The radicand: a number, or a bracketed group.
        int end = i + 1;
        if (end < text.size() && text[end] == QLatin1Char('(')) {
            end = text.indexOf(QLatin1Char(')'), end);
            end = end < 0 ? text.size() : end + 1;
        } else {
            while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.'))) ++end;
        }
        QString radicand = text.mid(i + 1, end - i - 1);
        // The bar does the grouping, so a bracket pair is dropped: √(2+1) prints 2+1 under the
        // bar. A group that was never closed runs to the end of the text and keeps its bracket.
        if (radicand.startsWith(QLatin1Char('(')) && radicand.endsWith(QLatin1Char(')')))
            radicand = radicand.mid(1, radicand.size() - 2);
        draw(QString(QChar(0x221A)));
        // y grows downwards. With an ascent of 15 at 16 pixels the bar lies 13.2 + 1.92 = 15.12
        // above the baseline, and the box's ascent becomes 15.12 + 0.96 = 16.08, so the bar counts
        // in the line's height.
        const double barY = origin.y() - metrics.ascent() * (1.0 - kRadicalRise) - kRadicalRise * pixels;
        const double from = origin.x() + box.width;
        draw(radicand);
        if (painter) {
            painter->setPen(QPen(Qt::black, kRuleWidth * pixels));
            painter->drawLine(QPointF(from, barY), QPointF(origin.x() + box.width, barY));
        }
        box.ascent = std::max(box.ascent, origin.y() - barY + kRuleWidth * pixels);
        i = end - 1;
    }
    draw(plain);
    return box;
}

// A part of an exact form between " = ": a fraction a/b stacked, else a run.
Box Part(const QString& part, double pixels, QPainter* painter, QPointF origin) {
    // Only a slash outside brackets splits, and the last such one wins: √6/3 gives √6 over 3,
    // while (a/b) stays a run.
    int depth = 0, slash = -1;
    for (int i = 0; i < part.size(); ++i) {
        if (part[i] == QLatin1Char('(')) ++depth;
        else if (part[i] == QLatin1Char(')')) --depth;
        else if (part[i] == QLatin1Char('/') && depth == 0) slash = i;
    }
    if (slash < 0) return Run(part, pixels, painter, origin);
    const double small = pixels * kFractionFont;
    const QString top = part.left(slash), bottom = part.mid(slash + 1);
    const Box a = Run(top, small, nullptr, origin), b = Run(bottom, small, nullptr, origin);
    const double width = std::max(a.width, b.width);
    // The rule at the height of a minus sign.
    const double axis = origin.y() - QFontMetricsF(SerifAt(pixels)).xHeight() / 2;
    const double gap = kRuleGap * pixels;
    if (painter) {
        Run(top, small, painter, QPointF(origin.x() + (width - a.width) / 2, axis - gap - a.descent));
        Run(bottom, small, painter, QPointF(origin.x() + (width - b.width) / 2, axis + gap + b.ascent));
        painter->setPen(QPen(Qt::black, kRuleWidth * pixels));
        painter->drawLine(QPointF(origin.x(), axis), QPointF(origin.x() + width, axis));
    }
    // The axis lies above the baseline, so it adds to the ascent and takes from the descent. With
    // the axis 4 up, a gap of 1.92 and parts 15 high, the ascent is 20.92 and the descent 12.92.
    return Box{width, origin.y() - axis + gap + a.ascent + a.descent, axis - origin.y() + gap + b.ascent + b.descent};
}

// A whole line: the name, " = ", then the exact form's parts.
Box Line(const AnswerKey::Entry& e, double pixels, QPainter* painter, QPointF origin) {
    Box line;
    const auto add = [&](const Box& b) {
        line.width += b.width;
        line.ascent = std::max(line.ascent, b.ascent);
        line.descent = std::max(line.descent, b.descent);
    };
    // Point names in italics, the words and brackets around them upright.
    const auto isPointPart = [](QChar c) {
        const char32_t u = c.unicode();
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (u >= kSubscriptZero && u <= kSubscriptZero + 9) ||
               c == QChar(0x2032);
    };
    // Cuts the name into runs of one style: angle(AC₁, ABCD) gives "angle(" upright, "AC₁" italic,
    // ", " upright, "ABCD" italic and ")" upright.
    for (int at = 0; at < e.name.size();) {
        const bool italic = isPointPart(e.name[at]);
        int end = at;
        while (end < e.name.size() && isPointPart(e.name[end]) == italic) ++end;
        const QString piece = e.name.mid(at, end - at);
        const QFont font = SerifAt(pixels, italic);
        const QFontMetricsF metrics(font);
        if (painter) {
            painter->setFont(font);
            painter->drawText(QPointF(origin.x() + line.width, origin.y()), piece);
        }
        add(Box{metrics.horizontalAdvance(piece), metrics.ascent(), metrics.descent()});
        at = end;
    }
    QStringList parts;
    if (e.exact.isEmpty())
        parts << QString::number(e.value, 'f', kDecimals);
    else
        parts = e.exact.split(QStringLiteral(" = "));
    // The joiner stands before each part, so the exact form cos θ = √6/3 prints two of them after
    // the name, and only its last part is stacked.
    const QString joiner = e.exact.isEmpty() ? QStringLiteral(" ≈ ") : QStringLiteral(" = ");
    for (const QString& part : parts) {
        add(Run(joiner, pixels, painter, QPointF(origin.x() + line.width, origin.y())));
        add(Part(part, pixels, painter, QPointF(origin.x() + line.width, origin.y())));
    }
    return line;
}
}  // namespace

AnswerKey AnswerKey::FromScriptKey(const std::string& json) {
    AnswerKey key;
    // Text that does not parse gives a null document, whose object and array are empty, so the key
    // comes out empty. A missing field reads as an empty string or 0.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    for (const QJsonValue& m : doc.object().value(QStringLiteral("measures")).toArray()) {
        const QJsonObject o = m.toObject();
        key.entries.push_back(Entry{NameOf(o.value(QStringLiteral("statement")).toString()),
                                    o.value(QStringLiteral("exact")).toString(),
                                    o.value(QStringLiteral("value")).toDouble()});
    }
    return key;
}

QString AnswerKey::NameOf(const QString& statement) {
    QString name = statement.trimmed();
    for (const QString& keyword : {QStringLiteral("measure"), QStringLiteral("度量")})
        if (name.startsWith(keyword)) name = name.mid(keyword.size()).trimmed();
    QString out;
    for (const QChar c : name) {
        // A subscript digit also lets the next digit follow it down: AC12 gives AC₁₂. A digit
        // after a lower-case Latin letter or a space stays as it is.
        const bool afterName = !out.isEmpty() && (out.back().isUpper() || out.back().unicode() >= kSubscriptZero);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && afterName)
            out += QChar(static_cast<char16_t>(kSubscriptZero + (c.unicode() - '0')));
        else
            out += c;
    }
    return out;
}

QSizeF AnswerKey::SizeAt(double magnify) const {
    if (entries.empty()) return QSizeF(0, 0);
    const double pixels = kFontPixels * magnify;
    double width = 0, height = kTopGap * magnify;
    for (const Entry& e : entries) {
        const Box b = Line(e, pixels, nullptr, QPointF(0, 0));
        width = std::max(width, b.width);
        height += b.ascent + b.descent + kLineGap * magnify;
    }
    return QSizeF(width, height);
}

void AnswerKey::Paint(QPainter& painter, QPointF topLeft, double magnify) const {
    const double pixels = kFontPixels * magnify;
    painter.save();
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, true);
    double y = topLeft.y() + kTopGap * magnify;
    for (const Entry& e : entries) {
        const Box b = Line(e, pixels, nullptr, QPointF(0, 0));
        // Run and Part leave the pen at the width of their last rule, so each line starts from a
        // plain black one.
        painter.setPen(Qt::black);
        Line(e, pixels, &painter, QPointF(topLeft.x(), y + b.ascent));
        y += b.ascent + b.descent + kLineGap * magnify;
    }
    painter.restore();
}
