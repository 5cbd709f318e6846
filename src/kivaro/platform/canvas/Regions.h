#pragma once

#include <kivaro/Export.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QRegion>

class QPainter;

namespace Kivaro::Platform {

/// The pixels of `rect` with its corners rounded. `corner` is the diameter of the rounding; one as large
/// as the rectangle gives an ellipse, and 3 is the smallest that takes a pixel away.
KIVARO_EXPORT QRegion RoundRectRegion(const TRect& rect, int corner);

KIVARO_EXPORT void FillRegion(QPainter& painter, const QRegion& region, const QColor& color);

/// Paints the outermost pixels of `region`.
KIVARO_EXPORT void FrameRegion(QPainter& painter, const QRegion& region, const QColor& color);

} // namespace Kivaro::Platform
