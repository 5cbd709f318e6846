#include <kivaro/platform/canvas/Edges.h>

#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/canvas/Fills.h>

namespace Kivaro::Platform {

namespace {

/// The two corners where the colours meet go to `bottomRight`.
void DrawBorder(QPainter& painter, const TRect& rect, const QColor& topLeft, const QColor& bottomRight)
{
    if (rect.IsEmpty())
        return;
    FillRect(painter, {rect.Left, rect.Top, rect.Right, rect.Top + 1}, topLeft);
    FillRect(painter, {rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, topLeft);
    FillRect(painter, {rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
    FillRect(painter, {rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, bottomRight);
}

} // namespace

void DrawEdge(QPainter& painter, const TRect& rect, Relief relief, bool fillMiddle)
{
    if (relief == Relief::Raised)
        DrawBorder(painter, rect, clBtnHighlight, clBtnShadow);
    else
        DrawBorder(painter, rect, clBtnShadow, clBtnHighlight);
    if (fillMiddle)
        FillRect(painter, rect.Inset(1), clBtnFace);
}

TRect DrawButtonFrame(QPainter& painter, const TRect& rect, Relief relief)
{
    if (relief == Relief::Raised) {
        DrawBorder(painter, rect, clBtnHighlight, cl3DDkShadow);
        DrawBorder(painter, rect.Inset(1), cl3DLight, clBtnShadow);
    } else {
        DrawBorder(painter, rect, cl3DDkShadow, clBtnHighlight);
        DrawBorder(painter, rect.Inset(1), clBtnShadow, cl3DLight);
    }
    const TRect inside = rect.Inset(2);
    FillRect(painter, inside, clBtnFace);
    return inside;
}

} // namespace Kivaro::Platform
