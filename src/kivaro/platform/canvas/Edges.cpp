/*
 * Builds button borders from one-pixel bevel frames and fills the middle with the button colour.
 * Swapping the light and dark colours turns a raised border into a sunken one.
 */
#include <kivaro/platform/canvas/Edges.h>

#include <kivaro/platform/canvas/Bevels.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/canvas/Fills.h>

namespace Kivaro::Platform {

void DrawEdge(QPainter& painter, TRect rect, Relief relief, bool fillMiddle)
{
    DrawBevelFrame(painter, rect, PickBevelColors(relief == Relief::Raised ? bvRaised : bvLowered), 1);
    if (fillMiddle)
        FillRect(painter, rect, clBtnFace);
}

TRect DrawButtonFrame(QPainter& painter, TRect rect, Relief relief)
{
    // Taken first, because each DrawBevelFrame call shrinks rect: a 20 by 10 button leaves 16 by 6
    // inside.
    const TRect inside = rect.Inset(2);
    if (relief == Relief::Raised) {
        DrawBevelFrame(painter, rect, {clBtnHighlight, cl3DDkShadow}, 1);
        DrawBevelFrame(painter, rect, {cl3DLight, clBtnShadow}, 1);
    } else {
        DrawBevelFrame(painter, rect, {cl3DDkShadow, clBtnHighlight}, 1);
        DrawBevelFrame(painter, rect, {clBtnShadow, cl3DLight}, 1);
    }
    FillRect(painter, inside, clBtnFace);
    return inside;
}

} // namespace Kivaro::Platform
