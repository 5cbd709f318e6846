#include <kivaro/platform/canvas/Regions.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Kivaro::Platform {

namespace {

/// How many pixels the rounding takes from each end of a row; row 0 is the top or the bottom one.
int CornerInset(int row, QSize ellipse)
{
    // A pixel stays when its centre lies this far inside the curve, which keeps small corners round.
    constexpr double clearance = 0.25;
    const double radiusX = ellipse.width() / 2.0;
    const double radiusY = ellipse.height() / 2.0;
    const double rise = std::max(0.0, radiusY - (row + 0.5)) / (radiusY - clearance);
    const double reach = (radiusX - clearance) * std::sqrt(1 - rise * rise);
    const int inset = static_cast<int>(std::ceil(radiusX - reach - 0.5));
    return std::min(inset, (ellipse.width() - 1) / 2);
}

} // namespace

// QRegion's own ellipse is lopsided at the few pixels that a corner usually has.
QRegion RoundRectRegion(const TRect& rect, int corner)
{
    if (rect.IsEmpty())
        return {};
    if (corner < 1)
        return rect.ToQRect();

    const QSize ellipse(std::min(corner, rect.Width()), std::min(corner, rect.Height()));
    QList<QRect> bands;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        const int inset = CornerInset(std::min(y - rect.Top, rect.Bottom - 1 - y), ellipse);
        if (!bands.isEmpty() && bands.last().left() == rect.Left + inset)
            bands.last().setBottom(y);
        else
            bands.append({rect.Left + inset, y, rect.Width() - 2 * inset, 1});
    }

    QRegion region;
    region.setRects(bands.constData(), static_cast<int>(bands.size()));
    return region;
}

void FillRegion(QPainter& painter, const QRegion& region, const QColor& color)
{
    for (const QRect& band : region)
        painter.fillRect(band, color);
}

void FrameRegion(QPainter& painter, const QRegion& region, const QColor& color)
{
    const QRegion inside = region.translated(1, 0) & region.translated(-1, 0) & region.translated(0, 1) &
                           region.translated(0, -1);
    FillRegion(painter, region - inside, color);
}

} // namespace Kivaro::Platform
