/*
 * Fills lines in device pixels, so that a line comes out equally thick wherever it falls. The
 * constructor takes the painter's transform and scale once. The fill methods then place a
 * rectangle with `OnDevice`, and `FillOnDevice` undoes the painter's transform for a single fill.
 * An object therefore fits only the transform the painter had at construction, and a later change
 * of it calls for a new object.
 */
#include <kivaro/platform/canvas/ThinLines.h>

#include <QPainter>

#include <cmath>

namespace Kivaro::Platform {

namespace {

// A scale such as 1.1 is not exact in binary; 10 x 1.1 must still give 11.
constexpr qreal Slack = 1e-9;

/// Qt fills the device pixels from the rounded left edge to the rounded right one.
int Edge(qreal position)
{
    // Halves go up for negative positions too: 2.5 gives 3 and -0.5 gives 0, where `std::round`
    // would give -1.
    return static_cast<int>(std::floor(position + 0.5));
}

} // namespace

ThinLines::ThinLines(const QPainter& painter) : FDevice(painter.deviceTransform()), FScale(FDevice.m11())
{
    // Rotated, sheared, mirrored or unevenly scaled painters are left out, because a single factor
    // cannot give their thickness.
    const bool evenScale =
        FDevice.type() <= QTransform::TxScale && FScale > 0 && qFuzzyCompare(FScale, FDevice.m22());
    FNeeded = evenScale && std::abs(FScale - std::round(FScale)) > Slack;
}

QRect ThinLines::OnDevice(TRect rect) const
{
    const QPointF from = FDevice.map(QPointF(rect.Left, rect.Top));
    const QPointF to = FDevice.map(QPointF(rect.Right, rect.Bottom));
    // A `QRect` made of two points includes both, hence the -1. At scale 1.25, Left 1 and Right 2
    // give the edges 1 and 3, so pixels 1 and 2. Neighbours share a rounded edge and neither
    // overlap nor leave a gap.
    return QRect(QPoint(Edge(from.x()), Edge(from.y())), QPoint(Edge(to.x()) - 1, Edge(to.y()) - 1));
}

int ThinLines::Thickness(int width) const
{
    return std::max(1, static_cast<int>(std::floor(width * FScale + Slack)));
}

void ThinLines::FillRight(QPainter& painter, TRect rect, const QColor& color) const
{
    QRect pixels = OnDevice(rect);
    // `right()` is the last pixel inside, so a thickness of 1 puts the left edge on that same
    // pixel.
    pixels.setLeft(pixels.right() + 1 - Thickness(rect.Width()));
    FillOnDevice(painter, pixels, color);
}

void ThinLines::FillBottom(QPainter& painter, TRect rect, const QColor& color) const
{
    QRect pixels = OnDevice(rect);
    pixels.setTop(pixels.bottom() + 1 - Thickness(rect.Height()));
    FillOnDevice(painter, pixels, color);
}

void ThinLines::FillLeft(QPainter& painter, TRect rect, const QColor& color) const
{
    QRect pixels = OnDevice(rect);
    pixels.setWidth(Thickness(rect.Width()));
    FillOnDevice(painter, pixels, color);
}

void ThinLines::FillTop(QPainter& painter, TRect rect, const QColor& color) const
{
    QRect pixels = OnDevice(rect);
    pixels.setHeight(Thickness(rect.Height()));
    FillOnDevice(painter, pixels, color);
}

void ThinLines::FillRing(QPainter& painter, TRect rect, int ring, const QColor& topLeft,
                         const QColor& bottomRight) const
{
    const QRect pixels = OnDevice(rect).adjusted(ring, ring, -ring, -ring);
    // A ring too deep for the rectangle vanishes: 4 by 4 pixels hold rings 0 and 1, but not ring
    // 2.
    if (pixels.isEmpty())
        return;
    FillOnDevice(painter, {pixels.left(), pixels.top(), 1, pixels.height()}, topLeft);
    FillOnDevice(painter, {pixels.left(), pixels.top(), pixels.width(), 1}, topLeft);
    FillOnDevice(painter, {pixels.right(), pixels.top(), 1, pixels.height()}, bottomRight);
    FillOnDevice(painter, {pixels.left(), pixels.bottom(), pixels.width(), 1}, bottomRight);
}

void ThinLines::FillOnDevice(QPainter& painter, const QRect& pixels, const QColor& color) const
{
    if (pixels.isEmpty())
        return;
    painter.save();
    // The world transform that leaves the painter's coordinates the device's.
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    // With world transform W followed by the remaining mapping V, the inverse of WV times W is the
    // inverse of V, which V then cancels.
    painter.fillRect(pixels, color);
    painter.restore();
}

} // namespace Kivaro::Platform
