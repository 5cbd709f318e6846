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
/// The same, except where the painter's pixels are no whole number of device pixels (a screen at 125 % or
/// 150 %): there each ring is one device pixel, and the rings lie side by side, after the `rings` that were
/// drawn right outside `rect` before; `rings` counts the new ones too. Some device pixels between the rings
/// and what they enclose are then left to what was drawn before.
KIVARO_EXPORT void DrawThinBevelFrame(QPainter& painter, TRect& rect, const BevelColors& colors, int width,
                                      int& rings);

} // namespace Kivaro::Platform
