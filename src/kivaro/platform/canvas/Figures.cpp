#include <kivaro/platform/canvas/Figures.h>

#include <kivaro/platform/canvas/ThinLines.h>

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Kivaro::Platform {

namespace {

/// Qt puts caps on the dashes of a one-pixel pen that it fills, where they would nearly close the gaps.
void LeaveRoomForCaps(QPen& pen)
{
    // Qt drops a dash of no length.
    constexpr qreal cap = 0.999;
    QList<qreal> pattern = pen.dashPattern();
    for (qsizetype i = 0; i < pattern.size(); ++i)
        pattern[i] += i % 2 == 0 ? -cap : cap;
    pen.setDashPattern(pattern);
}

/// Whether a pen one pixel wide covers no more than one device pixel, so that Qt draws it as a thin line
/// rather than fills it. This is the painter's own scale, not the screen's: a widget may be painted into a
/// picture or onto a printer of another resolution.
bool DrawnThin(const QPainter& painter)
{
    return std::abs(painter.deviceTransform().determinant()) <= 1;
}

/// Whether a pen one pixel wide is to be one device pixel although the painter's pixels are more: on a
/// screen at 125 % to 175 %, where it would come out one device pixel here and two there.
bool KeptThin(const QPainter& painter)
{
    constexpr qreal twice = 4;
    return std::abs(painter.deviceTransform().determinant()) < twice && ThinLines(painter).Needed();
}

/// Sets a painter up, for as long as it lives, so that whole coordinates name the pixels a pen runs over.
class PixelPen
{
    Q_DISABLE_COPY_MOVE(PixelPen)

public:
    /// A `thin` line is drawn through the pixels that whole coordinates name, which is exact in every
    /// direction; moved to their middles, a line that rises would come out one row low.
    PixelPen(QPainter& painter, Qt::PenJoinStyle join, bool thinLine = false) : FPainter(painter)
    {
        QPen pen = painter.pen();
        pen.setWidth(std::max(pen.width(), 1));
        pen.setCapStyle(pen.width() == 1 ? Qt::SquareCap : Qt::RoundCap);
        pen.setJoinStyle(join);
        if (pen.width() == 1 && KeptThin(painter))
            pen.setCosmetic(true);
        if (pen.width() == 1 && pen.style() > Qt::SolidLine && !DrawnThin(painter) && !pen.isCosmetic())
            LeaveRoomForCaps(pen);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(pen);
        // An odd pen runs through the middles of pixels. Along their edges its curves would be lopsided.
        // Without a pen, the fill keeps to the edges of its pixels.
        if (pen.width() % 2 == 1 && pen.style() != Qt::NoPen && !(thinLine && DrawnThin(painter)))
            painter.translate(0.5, 0.5);
    }
    ~PixelPen() { FPainter.restore(); }

private:
    QPainter& FPainter;
};

/// The path through the outermost pixels of `rect`.
QRectF Outline(TRect rect)
{
    return QRectF(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1);
}

TRect Normalized(TRect rect)
{
    return {std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom), std::max(rect.Left, rect.Right),
            std::max(rect.Top, rect.Bottom)};
}

/// The pixel before `to` on the way from `from`.
QPoint LastPixel(QPoint from, QPoint to)
{
    const QPointF way = QPointF(to) - QPointF(from);
    return to - (way / std::max(std::abs(way.x()), std::abs(way.y()))).toPoint();
}

/// Where the ray through `point` meets the ellipse, in the sixteenths of a degree that Qt counts arcs in.
int ArcAngle(TRect rect, QPoint point)
{
    const QPointF ray = QPointF(point) - QRectF(rect.ToQRect()).center();
    return qRound(16 * qRadiansToDegrees(std::atan2(-ray.y() / rect.Height(), ray.x() / rect.Width())));
}

} // namespace

void Line(QPainter& painter, QPoint from, QPoint to)
{
    if (from == to)
        return;
    const QPoint last = painter.pen().width() <= 1 ? LastPixel(from, to) : to;
    if (last == from) {
        if (painter.pen().style() != Qt::NoPen)
            painter.fillRect(QRect(from, QSize(1, 1)), painter.pen().brush());
        return;
    }
    const PixelPen pen(painter, Qt::RoundJoin, painter.pen().width() <= 1);
    painter.drawLine(from, last);
}

void Rectangle(QPainter& painter, TRect rect)
{
    rect = Normalized(rect);
    if (rect.IsEmpty())
        return;
    const PixelPen pen(painter, Qt::MiterJoin);
    painter.drawRect(Outline(rect));
}

void RoundRect(QPainter& painter, TRect rect, int corner)
{
    rect = Normalized(rect);
    if (rect.IsEmpty())
        return;
    const PixelPen pen(painter, Qt::MiterJoin);
    const double radius = std::abs(corner / 2.0);
    painter.drawRoundedRect(Outline(rect), radius, radius);
}

void Ellipse(QPainter& painter, TRect rect)
{
    rect = Normalized(rect);
    if (rect.IsEmpty())
        return;
    const PixelPen pen(painter, Qt::RoundJoin);
    if (painter.pen().style() != Qt::NoPen) {
        painter.drawEllipse(Outline(rect));
        return;
    }
    // Qt's own filling of an ellipse leaves out its top row; that of a path does not.
    QPainterPath path;
    path.addEllipse(Outline(rect));
    painter.drawPath(path);
}

void Arc(QPainter& painter, TRect rect, QPoint start, QPoint end)
{
    constexpr int fullTurn = 360 * 16;
    rect = Normalized(rect);
    if (rect.IsEmpty())
        return;
    const int from = ArcAngle(rect, start);
    const int span = (ArcAngle(rect, end) - from + fullTurn) % fullTurn;

    const PixelPen pen(painter, Qt::RoundJoin);
    painter.setBrush(Qt::NoBrush);
    if (span == 0)
        painter.drawEllipse(Outline(rect));
    else
        painter.drawArc(Outline(rect), from, span);
}

} // namespace Kivaro::Platform
