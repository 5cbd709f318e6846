/*
 * Fills rectangles with a colour, a repeated pixmap or a gradient, and draws nothing for an empty
 * one. The gradient is computed as a strip one pixel thick, which the painter then stretches
 * across the rectangle.
 */
#include <kivaro/platform/canvas/Fills.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <span>

namespace Kivaro::Platform {

void FillRect(QPainter& painter, TRect rect, const QColor& color)
{
    if (!rect.IsEmpty())
        painter.fillRect(rect.ToQRect(), color);
}

void FillPattern(QPainter& painter, TRect rect, const QPixmap& pattern, const QColor& color)
{
    // The colour goes underneath only where it can show; an opaque pattern would cover it.
    if (pattern.isNull() || pattern.hasAlphaChannel())
        FillRect(painter, rect, color);
    if (!pattern.isNull() && !rect.IsEmpty())
        painter.fillRect(rect.ToQRect(), QBrush(pattern));
}

// A QLinearGradient would hit neither colour exactly, and build a table of 1024 colours for each new pair.
void GradientFillCanvas(QPainter& painter, const QColor& startColor, const QColor& endColor, TRect rect,
                        TGradientDirection direction)
{
    if (rect.IsEmpty())
        return;
    const QSize size = direction == gdHorizontal ? QSize(rect.Width(), 1) : QSize(1, rect.Height());
    const QRgb from = startColor.rgb();
    const QRgb to = endColor.rgb();

    QImage strip(size, QImage::Format_RGB32);
    // At four bytes a pixel the rows have no padding, so even a vertical strip is one run of
    // pixels.
    const std::span shades(reinterpret_cast<QRgb*>(strip.bits()), strip.sizeInBytes() / sizeof(QRgb));
    // At least 1, so that a single pixel does not divide by zero; it gets the start colour.
    const size_t last = std::max<size_t>(shades.size() - 1, 1);
    for (size_t i = 0; i < shades.size(); ++i) {
        // Adding half the divisor rounds to nearest: halfway from 0 to 255 gives 128.
        const auto mix = [&](int a, int b) { return int((a * (last - i) + b * i + last / 2) / last); };
        shades[i] =
            qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)));
    }
    painter.drawImage(rect.ToQRect(), strip);
}

} // namespace Kivaro::Platform
