/*
 * Paints the parts that FigureOf lists, in their order, after turning the ink of each into a
 * colour. The setters for colour, style and width each rebuild the pen from the new value and the
 * two parts that stay, then go through SetPen, so all of them trigger the relayout that sizeHint
 * may need.
 */
#include <kivaro/decor/TKvShape.h>

#include <kivaro/decor/ShapeFigures.h>
#include <kivaro/platform/canvas/Figures.h>

#include <QPainter>

namespace Kivaro {

using namespace Platform;

namespace {

constexpr QSize DefaultSize(65, 65);

void Draw(QPainter& painter, const FigurePart& part)
{
    switch (part.Kind) {
    case FigurePart::Line:
        return Line(painter, part.From, part.To);
    case FigurePart::Arc:
        return Arc(painter, part.Box, part.From, part.To);
    case FigurePart::Rectangle:
        return Rectangle(painter, part.Box);
    case FigurePart::RoundRect:
        return RoundRect(painter, part.Box, part.Corner);
    case FigurePart::Ellipse:
        return Ellipse(painter, part.Box);
    }
}

} // namespace

TKvShape::TKvShape(QWidget* parent) : TGraphicControl(parent)
{
    resize(DefaultSize);
}

void TKvShape::SetPenColor(const QColor& value)
{
    SetPen(QPen(value, FPen.widthF(), FPen.style()));
}

void TKvShape::SetPenStyle(Qt::PenStyle value)
{
    SetPen(QPen(FPen.brush(), FPen.widthF(), value));
}

void TKvShape::SetPenWidth(int value)
{
    SetPen(QPen(FPen.brush(), std::max(value, 0), FPen.style()));
}

// A single rule asks a layout for no more than its thickness.
QSize TKvShape::sizeHint() const
{
    // A pen width of 0 still counts as one pixel here, or a layout could leave the rule no room at
    // all.
    const int thickness = std::max(ClampToCanvas(PenWidth()), 1);
    if (FShape == stkHorLine || FShape == stkTopLine || FShape == stkBottomLine)
        return {DefaultSize.width(), thickness};
    if (FShape == stkVertLine || FShape == stkLeftLine || FShape == stkRightLine)
        return {thickness, DefaultSize.height()};
    return DefaultSize;
}

void TKvShape::Paint(QPainter& painter)
{
    const int penWidth = ClampToCanvas(PenWidth());
    const auto colorOf = [this](FigurePart::TInk ink) {
        if (ink == FigurePart::PenInk)
            return PenColor();
        // Comparing with FInvert3D swaps the colours: the upper left half is dark while it is
        // false and light while it is true, and the lower right half is the reverse.
        return (ink == FigurePart::UpperLeftInk) != FInvert3D ? FPen3DDarkColor : FPen3DLightColor;
    };

    painter.setBrush(FBrush);
    // The geometry and the pen below use the same clamped width; if they differed, the inset made
    // for the outline would no longer match the line drawn.
    for (const FigurePart& part : FigureOf(FShape, size(), penWidth, ClampToCanvas(FRoundCurve))) {
        painter.setPen(QPen(colorOf(part.Ink), penWidth, PenStyle()));
        Draw(painter, part);
    }
}

} // namespace Kivaro

#include "moc_TKvShape.cpp"
