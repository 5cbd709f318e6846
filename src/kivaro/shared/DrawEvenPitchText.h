#pragma once

#include <kivaro/Export.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QString>

class QPainter;

namespace Kivaro {

/// Spreads `text` along the top of `rect`, in the painter's font and pen colour: the first character
/// `margin` from the left edge, the last `margin` from the right edge, and the others at equal steps.
/// A single character is centred. An "&" leaves its place blank.
KIVARO_EXPORT void DrawEvenPitchText(QPainter& painter, const QString& text, Platform::TRect rect,
                                     int margin);

} // namespace Kivaro
