#pragma once

#include <kivaro/Export.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QSize>

namespace Kivaro {

/// The sizes of what a button shows. Each is 0 x 0 when the button has none.
struct ButtonParts {
    QSize Glyph{0, 0};
    QSize Caption{0, 0};
    QSize Guide{0, 0};
};

/// The settings that place the parts.
struct ButtonArrangement {
    Qt::Edge GlyphEdge = Qt::LeftEdge;
    /// -1 centres glyph and caption together.
    int Margin = 2;
    /// -1 makes the gaps before, between and behind them equal.
    int Spacing = 4;
    int VerticalMargin = 2;
    bool GuideVisible = true;
};

/// Where the parts of a button go. Both texts hang from the top of their rectangles.
struct ButtonLayout {
    QPoint Glyph;
    Platform::TRect Caption;
    Platform::TRect Guide;
};

/// Arranges the parts in `client`, the area inside the button's border.
KIVARO_EXPORT ButtonLayout CalcLayout(const Platform::TRect& client, const ButtonParts& parts,
                                      ButtonArrangement arrangement);

/// A client size in which the parts neither overlap nor are cut.
KIVARO_EXPORT QSize NeededClientSize(const ButtonParts& parts, ButtonArrangement arrangement);

} // namespace Kivaro
