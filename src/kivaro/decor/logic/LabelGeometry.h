#pragma once

#include <kivaro/platform/Enums.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QList>
#include <QPoint>
#include <QSize>

#include <functional>

/// \file
/// Where the labels put their text.
namespace Kivaro::LabelGeometry {

struct ShadowedRects {
    Platform::TRect Text;
    Platform::TRect Shadow;
};

/// Parts `rect` into one for a text and one for its shadow, which falls `offset` away. Whichever of the
/// two is nearer to the edge that the text is aligned with stays there, so that neither is cut off.
ShadowedRects MoveApart(Platform::TRect rect, QPoint offset, Platform::TAlignment alignment,
                        Platform::TTextLayout layout);

/// Shares `room` out among characters in proportion to their `widths`, and gives the left edge of each
/// when it is centred in its share. Characters that have no width between them give an empty list.
QList<int> ProportionalPositions(const QList<int>& widths, int room);

/// The (negative) font height, found by steps from `height`, at which a text is as wide as `room` allows.
/// A font stops growing once its line is higher than `room`, and stops shrinking at -1.
int FitFontHeight(int height, QSize room, const std::function<QSize(int height)>& measure);

/// Where the top left corner of a line of size `text` goes when the line is turned about that corner,
/// counter-clockwise. `alignment` places the line along its own direction, `layout` across it.
QPoint RotatedOrigin(QSize room, QSize text, int quarterTurns, Platform::TAlignment alignment,
                     Platform::TTextLayout layout);

} // namespace Kivaro::LabelGeometry
