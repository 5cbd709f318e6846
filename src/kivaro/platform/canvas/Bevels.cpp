/*
 * Draws bevels as nested rings one unit wide, each made of four filled strips. Both frame
 * functions shrink the caller's rectangle ring by ring and stop early once it is empty, so
 * successive calls nest.
 */
#include <kivaro/platform/canvas/Bevels.h>

#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/canvas/Fills.h>
#include <kivaro/platform/canvas/ThinLines.h>

namespace Kivaro::Platform {

namespace {

void DrawBevelRect(QPainter& painter, TRect ring, const BevelColors& colors)
{
    FillRect(painter, {ring.Left, ring.Top, ring.Left + 1, ring.Bottom}, colors.Top);
    FillRect(painter, {ring.Left, ring.Top, ring.Right, ring.Top + 1}, colors.Top);
    // Painted after the top colour, so the top right and bottom left corners take the bottom
    // colour.
    FillRect(painter, {ring.Right - 1, ring.Top, ring.Right, ring.Bottom}, colors.Bottom);
    FillRect(painter, {ring.Left, ring.Bottom - 1, ring.Right, ring.Bottom}, colors.Bottom);
}

} // namespace

BevelColors PickBevelColors(TBevelCut bevel)
{
    // Every cut other than bvLowered gets the raised colours, bvNone and bvSpace included.
    if (bevel == bvLowered)
        return {clBtnShadow, clBtnHighlight};
    return {clBtnHighlight, clBtnShadow};
}

void DrawBevelFrame(QPainter& painter, TRect& rect, const BevelColors& colors, int width)
{
    for (int ring = 0; ring < width && !rect.IsEmpty(); ++ring) {
        DrawBevelRect(painter, rect, colors);
        rect = rect.Inset(1);
    }
}

void DrawThinBevelFrame(QPainter& painter, TRect& rect, const BevelColors& colors, int width, int& rings)
{
    const ThinLines thin(painter);
    // Undoes the insets of earlier calls: with two rings drawn, a rectangle from 2 to 8 gives 0 to
    // 10 again, the common origin for counting rings.
    const TRect outer = rect.Inset(-rings);
    for (int ring = 0; ring < width && !rect.IsEmpty(); ++ring, ++rings) {
        if (thin.Needed())
            thin.FillRing(painter, outer, rings, colors.Top, colors.Bottom);
        else
            DrawBevelRect(painter, rect, colors);
        rect = rect.Inset(1);
    }
}

} // namespace Kivaro::Platform
