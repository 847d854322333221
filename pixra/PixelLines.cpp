// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <QPainter>
#include <QPaintDevice>
#include <QTransform>

namespace {
// The dash pattern of the painted path, in pixels: 4 on, 3 off.
constexpr long kDashOn = 4;
constexpr long kDashPeriod = 7;
constexpr std::uint32_t kOpaque = 0xFF000000u;
}  // namespace

QImage* PixelLines::Target(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    if (!painter.deviceTransform().isIdentity() || painter.hasClipping()) return nullptr;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver) return nullptr;
    return image;
}

void PixelLines::Draw(QImage& image, int x0, int y0, int x1, int y1, unsigned rgb, bool dashed) {
    const long dx = static_cast<long>(x1) - x0, dy = static_cast<long>(y1) - y0;
    if (dx == 0 && dy == 0) return;
    const int width = image.width(), height = image.height();
    const std::uint32_t colour = kOpaque | rgb;
    // Step along the longer axis; the other coordinate is rounded from the
    // exact line. Only the steps inside the image along the longer axis are
    // taken: at most its width or height, whatever the ends.
    const bool alongX = std::labs(dx) >= std::labs(dy);
    const long major0 = alongX ? x0 : y0, major1 = alongX ? x1 : y1;
    const long minor0 = alongX ? y0 : x0;
    const double slope = static_cast<double>(alongX ? dy : dx) / static_cast<double>(alongX ? dx : dy);
    const long limit = (alongX ? width : height) - 1;
    const long from = std::max(std::min(major0, major1), 0L);
    const long to = std::min(std::max(major0, major1), limit);
    if (from > to) return;
    // The other coordinate at the first step; lines that stay off the image
    // across it (at most one pixel per step) are skipped before the
    // fixed-point stepping, which then never overflows.
    const double start = static_cast<double>(minor0) + static_cast<double>(from - major0) * slope;
    const double span = static_cast<double>(to - from) * std::fabs(slope);
    const long minorLimit = (alongX ? height : width) - 1;
    if (start + span < -1.0 || start - span > static_cast<double>(minorLimit) + 1.0) return;
    constexpr double kOne = 4294967296.0;  // 32 fraction bits
    std::int64_t minor = std::llround((start + 0.5) * kOne);
    const std::int64_t step = std::llround(slope * kOne);
    // Dash phase at the first step, then one step along per pixel: forward
    // when the line runs toward larger coordinates, backward otherwise.
    const long forward = major1 >= major0 ? 1 : -1;
    long phase = std::labs(from - major0) % kDashPeriod;
    uchar* const bits = image.bits();  // scanLine() would check for sharing on every pixel
    const long stride = image.bytesPerLine();
    for (long m = from; m <= to; ++m, minor += step) {
        const bool on = !dashed || phase < kDashOn;
        phase += forward;
        if (phase == kDashPeriod) phase = 0;
        if (phase < 0) phase = kDashPeriod - 1;
        if (!on) continue;
        const long n = static_cast<long>(minor >> 32);  // floor, also below zero
        const long x = alongX ? m : n, y = alongX ? n : m;
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        reinterpret_cast<std::uint32_t*>(bits + y * stride)[x] = colour;
    }
}
