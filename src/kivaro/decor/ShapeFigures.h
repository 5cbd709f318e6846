#pragma once

#include <kivaro/decor/TKvShape.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QList>

/// \file
/// The geometry of the figures of `TKvShape`.
namespace Kivaro {

/// One call of a function of canvas/Figures.h.
struct FigurePart {
    enum TKind { Line, Arc, Rectangle, RoundRect, Ellipse };
    /// The colour of the pen, or of one half of a bevel.
    enum TInk { PenInk, UpperLeftInk, LowerRightInk };

    TKind Kind = Line;
    Platform::TRect Box{};
    QPoint From{};
    QPoint To{};
    int Corner = 0;
    TInk Ink = PenInk;

    friend bool operator==(const FigurePart&, const FigurePart&) = default;
};

/// The parts in the order of drawing.
using Figure = QList<FigurePart>;

KIVARO_EXPORT Figure FigureOf(TKvShape::TKvShapeType shape, QSize size, int penWidth, int roundCurve);

} // namespace Kivaro
