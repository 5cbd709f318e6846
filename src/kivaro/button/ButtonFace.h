#pragma once

#include <kivaro/button/TButtonState.h>
#include <kivaro/platform/Enums.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/canvas/TRect.h>
#include <kivaro/shared/KvTypeDef.h>

class QPainter;

namespace Kivaro {

/// The properties of `TSBtn` that decide what lies behind its glyph and texts.
struct ButtonFace {
    static constexpr QColor DualEndColor{0xFF, 0xF8, 0xE6};

    bool Flat = false;
    bool ThinBevel = false;
    bool Transparent = true;

    bool Gradient = true;
    TGradientType GradientType = gtDual;
    Platform::TGradientDirection GradientDirection = Platform::gdVertical;
    QColor GradientStartColor = Platform::clBtnShadow;
    QColor GradientEndColor = DualEndColor;
    bool InvertGradient = false;
    int GradientRatio = 7;
    int Curve = 3;

    bool UseDownColor = true;
    QColor DownColor = Platform::clWhite;

    bool HotTrack = true;
    QColor OnTrackColor{0xFF, 0xC6, 0x00};
    QColor OffTrackColor = Platform::clGray;
};

/// Paints the fill and border of a button of `size`, and returns the area for its glyph and texts.
/// A flat button shows its border only while it is `awake`.
Platform::TRect PaintFace(QPainter& painter, QSize size, const ButtonFace& face, TButtonState state,
                          bool awake);

/// Paints the line around a button that lights up while the mouse is on it.
void PaintTrackFrame(QPainter& painter, QSize size, const ButtonFace& face, bool lit);

} // namespace Kivaro
