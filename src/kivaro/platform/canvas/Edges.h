#pragma once

#include <kivaro/Export.h>
#include <kivaro/platform/canvas/TRect.h>

class QPainter;

/// The three-dimensional borders of buttons, lit from the top left.
namespace Kivaro::Platform {

enum class Relief { Raised, Sunken };

/// A border of one pixel along the inside of `rect`. With `fillMiddle`, `clBtnFace` fills the rest.
KIVARO_EXPORT void DrawEdge(QPainter& painter, TRect rect, Relief relief, bool fillMiddle);

/// A push button: a border of two pixels around `clBtnFace`. Returns the area inside the border.
KIVARO_EXPORT TRect DrawButtonFrame(QPainter& painter, TRect rect, Relief relief);

} // namespace Kivaro::Platform
