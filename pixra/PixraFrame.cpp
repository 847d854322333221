#include "PixraFrame.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <QVector>

namespace {

// Lines are drawn through pixel centres so that a 1-pixel line on integer
// coordinates covers one row of pixels instead of smearing over two.
constexpr qreal kPixelCentre = 0.5;
constexpr qreal kLineWidth = 1.0;
// Dash pattern in units of the line width: 4 on, 3 off.
const QVector<qreal> kDashPattern{4.0, 3.0};
// Label font: a face that covers Chinese, then the generic fallback.
const char* const kLabelFamily = "Noto Sans CJK SC";
constexpr int kLabelPixelSize = 14;
// Generous bounds for a label; text is anchored at its top-left corner.
constexpr int kTextBoxWidth = 1000;
constexpr int kTextBoxHeight = 100;

QColor ToColour(int colour) { return QColor::fromRgb(PixraRgb(colour)); }

QFont LabelFont() {
    QFont font(QString::fromLatin1(kLabelFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kLabelPixelSize);
    return font;
}

}  // namespace

unsigned PixraRgb(int colour) { return static_cast<unsigned>(colour) & 0xFFFFFFu; }

bool PixraCommand::operator==(const PixraCommand& o) const {
    return kind == o.kind && a == o.a && b == o.b && c == o.c && d == o.d &&
           colour == o.colour && style == o.style && text == o.text;
}

void PixraFrame::Clear(int colour) {
    commands.push_back({PixraCommand::kClear, 0, 0, 0, 0, colour, 0, {}});
}

void PixraFrame::Line(int x0, int y0, int x1, int y1, int colour, int style) {
    commands.push_back({PixraCommand::kLine, x0, y0, x1, y1, colour, style, {}});
}

void PixraFrame::Text(int x, int y, const char* text, int colour) {
    commands.push_back({PixraCommand::kText, x, y, 0, 0, colour, 0, text ? text : ""});
}

void PixraFrame::Marker(int left, int top, int right, int bottom, int colour) {
    commands.push_back({PixraCommand::kMarker, left, top, right, bottom, colour, 0, {}});
}

void PixraFrame::PaintOn(QPainter& painter) const {
    const QFont font = LabelFont();
    for (const PixraCommand& cmd : commands) {
        switch (cmd.kind) {
        case PixraCommand::kClear: {
            painter.save();
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(painter.window(), ToColour(cmd.colour));
            painter.restore();
            break;
        }
        case PixraCommand::kLine: {
            QPen pen(ToColour(cmd.colour), kLineWidth);
            pen.setCapStyle(Qt::FlatCap);
            if (cmd.style == 1) pen.setDashPattern(kDashPattern);
            painter.setPen(pen);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawLine(QPointF(cmd.a + kPixelCentre, cmd.b + kPixelCentre),
                             QPointF(cmd.c + kPixelCentre, cmd.d + kPixelCentre));
            break;
        }
        case PixraCommand::kText: {
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setFont(font);
            painter.setPen(ToColour(cmd.colour));
            painter.drawText(QRect(cmd.a, cmd.b, kTextBoxWidth, kTextBoxHeight),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             QString::fromUtf8(cmd.text.c_str()));
            break;
        }
        case PixraCommand::kMarker: {
            // Both corners belong to the square: a marker of radius r around
            // (x, y) covers x-r..x+r and is centred on its pixel.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(QRect(QPoint(cmd.a, cmd.b), QPoint(cmd.c, cmd.d)),
                             ToColour(cmd.colour));
            break;
        }
        }
    }
}
