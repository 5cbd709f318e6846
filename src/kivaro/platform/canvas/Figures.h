#pragma once

#include <kivaro/Export.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QPoint>

class QPainter;

/// Lines and figures in whole pixels, drawn with the painter's pen and filled with its brush.
///
/// A figure leaves out the right and bottom edge of its rectangle, and a line its end point. A pen of
/// width 0 is one pixel wide; a wider pen spreads to both sides of that thin outline and has round ends.
namespace Kivaro::Platform {

KIVARO_EXPORT void Line(QPainter& painter, QPoint from, QPoint to);
KIVARO_EXPORT void Rectangle(QPainter& painter, TRect rect);
/// The corners are the quarters of a circle of diameter `corner`.
KIVARO_EXPORT void RoundRect(QPainter& painter, TRect rect, int corner);
KIVARO_EXPORT void Ellipse(QPainter& painter, TRect rect);
/// Part of the ellipse in `rect`, counter-clockwise from the ray through `start` to the ray through
/// `end`. Equal rays give the whole ellipse. It is never filled.
KIVARO_EXPORT void Arc(QPainter& painter, TRect rect, QPoint start, QPoint end);

} // namespace Kivaro::Platform
