#pragma once

#include <kivaro/platform/Enums.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QColor>

class QPainter;

namespace Kivaro::Platform {

struct BevelColors {
    /// Of the top and left side.
    QColor Top;
    /// Of the bottom and right side, and of the two corners where the colours meet.
    QColor Bottom;
};

KIVARO_EXPORT BevelColors PickBevelColors(TBevelCut bevel);

/// Draws `width` rings just inside `rect`, and shrinks `rect` to what they enclose.
KIVARO_EXPORT void DrawBevelFrame(QPainter& painter, TRect& rect, const BevelColors& colors, int width);

} // namespace Kivaro::Platform
