// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportOptions.h"

#include <QSettings>

#include "ExportFormat.h"

namespace {

// Keeps the export options in QSettings between runs and answers format questions through the
// ExportFormat table. Load and Save share these keys, so changing one makes values already stored
// under it read as the default. The requested size is neither saved nor loaded; Load leaves it as
// it was.
const char* const kScaleKey = "Export/scale";
const char* const kLineWidthKey = "Export/lineWidth";
const char* const kTransparentKey = "Export/transparent";
const char* const kAxesKey = "Export/axes";
const char* const kMarkersKey = "Export/markers";

// Both bounds are allowed, and a value outside them is replaced, not clamped: a stored scale of 20
// becomes 1.0, not 16. NaN fails both comparisons and also gives the fallback.
double InRange(double value, double low, double high, double fallback) {
    return value >= low && value <= high ? value : fallback;
}

}  // namespace

ExportOptions::Format ExportOptions::FormatOf(const QString& path) {
    const ExportFormat* row = ExportFormat::ForPath(path);
    return row ? row->format : Format::kNone;
}

QString ExportOptions::SuffixOf(Format format) {
    const ExportFormat* row = ExportFormat::Of(format);
    return row ? QLatin1String(row->suffix) : QString();
}

void ExportOptions::Load(const QSettings& settings) {
    const ExportOptions defaults;
    scale = InRange(settings.value(QLatin1String(kScaleKey), defaults.scale).toDouble(), kMinScale,
                    kMaxScale, defaults.scale);
    lineWidth = InRange(settings.value(QLatin1String(kLineWidthKey), defaults.lineWidth).toDouble(),
                        kMinLineWidth, kMaxLineWidth, defaults.lineWidth);
    transparent = settings.value(QLatin1String(kTransparentKey), defaults.transparent).toBool();
    // Axes are stored as the enumerator's number, so reordering the enum would change what saved
    // settings mean. The range is checked before the cast: 0 to 2 pass, 3 gives the default.
    const int axesValue = settings.value(QLatin1String(kAxesKey), int(defaults.axes)).toInt();
    axes = axesValue >= int(Axes::kAsShown) && axesValue <= int(Axes::kOff) ? Axes(axesValue)
                                                                            : defaults.axes;
    markers = settings.value(QLatin1String(kMarkersKey), defaults.markers).toBool();
}

void ExportOptions::Save(QSettings& settings) const {
    settings.setValue(QLatin1String(kScaleKey), scale);
    settings.setValue(QLatin1String(kLineWidthKey), lineWidth);
    settings.setValue(QLatin1String(kTransparentKey), transparent);
    settings.setValue(QLatin1String(kAxesKey), int(axes));
    settings.setValue(QLatin1String(kMarkersKey), markers);
}
