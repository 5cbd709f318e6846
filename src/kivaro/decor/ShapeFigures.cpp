/*
 * Turns a shape type, a size and a pen width into a list of drawing parts and paints nothing
 * itself. FigureOf picks the case: a closed figure becomes one part, rules and diagonals become
 * one or two lines, and helpers put sectors and bevels together. Coordinates count from the
 * control's left top corner, and a part may reach beyond the control. Bevel parts carry an ink
 * instead of a colour, which TKvShape::Paint looks up when it draws them.
 */
#include <kivaro/decor/ShapeFigures.h>

namespace Kivaro {

using Platform::TRect;
using enum TKvShape::TKvShapeType;

namespace {

FigurePart Line(QPoint from, QPoint to)
{
    return {.Kind = FigurePart::Line, .From = from, .To = to};
}

// Left at their defaults, the two points coincide, which stands for the whole ellipse that Sector
// needs. RoundBevel passes distinct points to get a piece of a corner.
FigurePart Arc(TRect box, QPoint from = {}, QPoint to = {})
{
    return {.Kind = FigurePart::Arc, .Box = box, .From = from, .To = to};
}

// The figure is taken by value, so the loop marks this copy and the caller's list stays as it was.
Figure Inked(FigurePart::TInk ink, Figure figure)
{
    for (FigurePart& part : figure)
        part.Ink = ink;
    return figure;
}

FigurePart ClosedFigure(TKvShape::TKvShapeType shape, QSize size, int pen, int roundCurve)
{
    // The outline runs so far inside that the whole pen shows.
    const int lost = std::max(pen - 1, 0);
    // With a pen of 5 and a size of 65 x 41, 4 pixels are lost and the box is 61 x 37 at (2, 2). A
    // square then takes the side 37 and moves to (14, 2), the middle of that box. Pens of 0 and 1
    // lose nothing.
    QRect box(pen / 2, pen / 2, size.width() - lost, size.height() - lost);
    const int side = std::min(box.width(), box.height());
    if (shape == stkSquare || shape == stkRoundSquare || shape == stkCircle)
        box = {box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side, side};

    if (shape == stkRoundRect || shape == stkRoundSquare)
        return {.Kind = FigurePart::RoundRect,
                .Box = TRect::From(box),
                .Corner = roundCurve != 0 ? roundCurve : side / 4};
    const bool round = shape == stkEllipse || shape == stkCircle;
    return {.Kind = round ? FigurePart::Ellipse : FigurePart::Rectangle, .Box = TRect::From(box)};
}

/// A whole ellipse of twice the size, of which the control shows one quarter.
Figure Sector(TKvShape::TKvShapeType shape, int w, int h, int pen)
{
    // The right and bottom radii move in by the pen width: with a width of 65 and a pen of 1 they
    // stand at x = 64, the last column.
    const QPoint leftTop(0, 0);
    const QPoint rightTop(w - pen, 0);
    const QPoint leftBottom(0, h - pen);
    const QPoint rightBottom(w - pen, h - pen);

    Figure figure;
    // The box is shifted so that the wanted quarter falls on the control. For the left top sector
    // the centre of the ellipse is (w, h), the control's right bottom corner; for the right bottom
    // sector it is (0, 0).
    if (shape == stkLTSector || shape == stkLTCSector)
        figure = {Arc({0, 0, 2 * w, 2 * h}), Line(leftBottom, rightBottom), Line(rightBottom, rightTop)};
    else if (shape == stkLBSector || shape == stkLBCSector)
        figure = {Arc({0, -h, 2 * w, h}), Line(leftTop, rightTop), Line(rightTop, rightBottom)};
    else if (shape == stkRTSector || shape == stkRTCSector)
        figure = {Arc({-w, 0, w, 2 * h}), Line(leftTop, leftBottom), Line(leftBottom, rightBottom)};
    else
        figure = {Arc({-w, -h, w, h}), Line(leftBottom, leftTop), Line(leftTop, rightTop)};
    // This relies on the enum listing the closed sectors after the open ones. The arc has to stay
    // first in each list above, because an open sector keeps just that part.
    const bool closed = shape >= stkLTCSector;
    return closed ? figure : figure.first(1);
}

Figure RectBevel(int w, int h)
{
    const Figure upperLeft{Line({0, 0}, {w - 1, 0}), Line({0, 0}, {0, h - 1})};
    const Figure lowerRight{Line({w - 1, h - 1}, {w - 1, 0}), Line({w + 1, h - 1}, {0, h - 1})};
    return Inked(FigurePart::UpperLeftInk, upperLeft) + Inked(FigurePart::LowerRightInk, lowerRight);
}

/// The colours meet in the middle of the bottom left and the top right corner.
Figure RoundBevel(int w, int h, int corner)
{
    // With a corner of 0 the boxes of the arcs are empty and the straight lines span the whole
    // edges. Unlike in ClosedFigure, 0 is not replaced by a quarter of the side.
    const int half = corner / 2;
    const int quarter = corner / 4;
    const TRect leftBottom{0, h - 1, corner, h - corner - 1};
    const TRect rightTop{w - corner - 1, 0, w - 1, corner};
    // The left bottom and right top corners are each drawn as two arcs over one box, one per ink,
    // that meet in this point. With a 65 x 65 control and a corner of 16 the points are (4, 60)
    // and (60, 4).
    const QPoint leftBottomMiddle(quarter, h - quarter - 1);
    const QPoint rightTopMiddle(w - quarter - 1, quarter);

    const Figure upperLeft{
        Arc({0, 0, corner, corner}, {half, 0}, {0, half + 1}),
        Arc(leftBottom, {0, h - half - 1}, leftBottomMiddle),
        Arc(rightTop, rightTopMiddle, {w - half - 1, 0}),
        Line({half, 0}, {w - half - 1, 0}),
        Line({0, half}, {0, h - half - 1}),
    };
    const Figure lowerRight{
        Arc({w - corner, h - corner, w, h}, {w - half, h}, {w, h - half}),
        Arc(leftBottom, leftBottomMiddle, {half + 1, h - 1}),
        Arc(rightTop, {w - 1, half}, rightTopMiddle),
        Line({w - 1, h - half - 1}, {w - 1, half}),
        Line({w - half, h - 1}, {half, h - 1}),
    };
    return Inked(FigurePart::UpperLeftInk, upperLeft) + Inked(FigurePart::LowerRightInk, lowerRight);
}

} // namespace

Figure FigureOf(TKvShape::TKvShapeType shape, QSize size, int penWidth, int roundCurve)
{
    const int w = size.width();
    const int h = size.height();
    // Both helpers run to w or h, one past the last pixel, so a rule reaches the edge even if its
    // end point is not drawn.
    const auto across = [w](int y) { return Line({0, y}, {w, y}); };
    const auto down = [h](int x) { return Line({x, 0}, {x, h}); };

    switch (shape) {
    case stkRectangle:
    case stkSquare:
    case stkRoundRect:
    case stkRoundSquare:
    case stkEllipse:
    case stkCircle:
        return {ClosedFigure(shape, size, penWidth, roundCurve)};
    case stkVertLine:
        return {down(w / 2)};
    case stkHorLine:
        return {across(h / 2)};
    case stkTopAndBottom:
        return {across(0), across(h - 1)};
    case stkRightAndLeft:
        return {down(0), down(w - 1)};
    case stkLeftTop:
        return {Line({0, 0}, {w, h})};
    case stkLeftBottom:
        return {Line({0, h}, {w, 0})};
    case stkLTSector:
    case stkLBSector:
    case stkRTSector:
    case stkRBSector:
    case stkLTCSector:
    case stkLBCSector:
    case stkRTCSector:
    case stkRBCSector:
        return Sector(shape, w, h, penWidth);
    case stkLeftLine:
        return {down(0)};
    case stkTopLine:
        return {across(0)};
    case stkRightLine:
        return {down(w - penWidth)};
    case stkBottomLine:
        return {across(h - penWidth)};
    case stkRectBevel:
        return RectBevel(w, h);
    case stkRoundBevel:
        return RoundBevel(w, h, roundCurve);
    }
    // Reached only with a value outside the enum, as each shape has a case above; the empty figure
    // draws nothing.
    return {};
}

} // namespace Kivaro
