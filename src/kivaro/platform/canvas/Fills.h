#pragma once

#include <kivaro/platform/Enums.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QColor>

class QPainter;
class QPixmap;

/// Ways to fill a rectangle. None touches its right and bottom edge, or the painter's pen and brush.
namespace Kivaro::Platform {

KIVARO_EXPORT void FillRect(QPainter& painter, TRect rect, const QColor& color);

/// Fills with `pattern`, repeated from the painter's origin, or with `color` when there is no pattern.
KIVARO_EXPORT void FillPattern(QPainter& painter, TRect rect, const QPixmap& pattern, const QColor& color);

/// Shades evenly from `startColor` in the first column or row to `endColor` in the last.
KIVARO_EXPORT void GradientFillCanvas(QPainter& painter, const QColor& startColor, const QColor& endColor,
                                      TRect rect, TGradientDirection direction);

} // namespace Kivaro::Platform
