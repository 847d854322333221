// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixraStyle.h"

#include <QString>
#include <QStringList>

namespace {

// Screen labels: a face that covers Chinese, then the generic fallback.
const char* const kScreenLabelFamily = "Noto Sans CJK SC";
constexpr int kScreenLabelPixelSize = 14;
// Textbook labels: Latin names in an italic serif, with a CJK serif (then
// sans) face for Chinese names.
const char* const kTextbookFamilies[] = {"DejaVu Serif", "Noto Serif CJK SC", "Noto Sans CJK SC"};
constexpr qreal kTextbookLabelPixelSize = 15.0;
constexpr qreal kTextbookMarkerRadius = 1.6;
// Even dashes a little longer than the gaps, in line widths.
constexpr qreal kTextbookDash = 5.0;
constexpr qreal kTextbookGap = 3.5;

// The last code point of the Latin blocks (Basic Latin to Latin Extended-B).
constexpr char16_t kLastLatin = 0x024F;

// Whether the style sets any label upright: only an italic one may.
bool MayStandUpright(const PixraStyle& style) { return style.uprightNonLatin && style.labelFont.italic(); }

}  // namespace

bool PixraStyle::UprightLabel(const std::string& utf8) const {
    return MayStandUpright(*this) && UprightLabel(QString::fromUtf8(utf8.c_str()));
}

bool PixraStyle::UprightLabel(const QString& text) const {
    if (!MayStandUpright(*this)) return false;
    for (const QChar ch : text)
        if (ch.isLetter() && ch.unicode() > kLastLatin) return true;
    return false;
}

QFont PixraStyle::LabelFontFor(const QString& text) const {
    if (!UprightLabel(text)) return labelFont;
    QFont upright = labelFont;
    upright.setItalic(false);
    return upright;
}

PixraStyle PixraStyle::Screen() {
    PixraStyle style;
    style.labelFont = QFont(QString::fromLatin1(kScreenLabelFamily));
    style.labelFont.setStyleHint(QFont::SansSerif);
    style.labelFont.setPixelSize(kScreenLabelPixelSize);
    return style;
}

PixraStyle PixraStyle::Textbook(int fineScale, qreal magnify, qreal sizes, qreal lineWidth,
                                bool markers) {
    PixraStyle style;
    style.scale = magnify / fineScale;
    style.lineCentre = 0.0;
    style.lineWidth = lineWidth * sizes;
    style.dashPattern = {kTextbookDash, kTextbookGap};
    style.fitDashes = true;
    style.joinDashedRuns = true;
    style.markerRadius = markers ? kTextbookMarkerRadius * sizes : 0.0;
    QStringList families;
    for (const char* family : kTextbookFamilies) families << QString::fromLatin1(family);
    style.labelFont.setFamilies(families);
    style.labelFont.setStyleHint(QFont::Serif);
    style.labelFont.setItalic(true);
    style.uprightNonLatin = true;
    style.labelFont.setPixelSize(qMax(1, qRound(kTextbookLabelPixelSize * sizes)));
    return style;
}
