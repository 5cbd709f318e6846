#pragma once

#include <kivaro/Export.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QColor>
#include <QTransform>

class QPainter;

namespace Kivaro::Platform {

/// Lines of whole device pixels on a painter whose pixels are not: a screen at 125 % or 150 %, where a
/// line one pixel wide would come out one device pixel here and two there.
///
///     const ThinLines lines(painter);
///     if (lines.Needed())
///         lines.FillRight(painter, {x, top, x + 1, bottom}, Qt::gray);
///
/// A line takes its width times the scale, rounded down and at least one, in device pixels, along one edge
/// of its rectangle. What the rectangle holds beside it must be filled by something else.
class KIVARO_EXPORT ThinLines
{
public:
    explicit ThinLines(const QPainter& painter);

    /// Whether the painter's scale is no whole number, so that lines must be drawn here to be even.
    bool Needed() const { return FNeeded; }

    /// A vertical line along the right edge of `rect`, as wide as `rect`.
    void FillRight(QPainter& painter, TRect rect, const QColor& color) const;
    /// A horizontal line along the bottom edge of `rect`, as high as `rect`.
    void FillBottom(QPainter& painter, TRect rect, const QColor& color) const;
    /// The same along the left and the top edge.
    void FillLeft(QPainter& painter, TRect rect, const QColor& color) const;
    void FillTop(QPainter& painter, TRect rect, const QColor& color) const;
    /// The ring `ring` device pixels inside the edge of `rect`, one device pixel thin: its top and left side
    /// in `topLeft`, its bottom and right side over them in `bottomRight`. Rings 0, 1, 2 ... lie side by
    /// side.
    void FillRing(QPainter& painter, TRect rect, int ring, const QColor& topLeft,
                  const QColor& bottomRight) const;

private:
    /// The device pixels of `rect` as the painter fills them.
    QRect OnDevice(TRect rect) const;
    int Thickness(int width) const;
    void FillOnDevice(QPainter& painter, const QRect& pixels, const QColor& color) const;

    QTransform FDevice;
    qreal FScale = 1;
    bool FNeeded = false;
};

} // namespace Kivaro::Platform
