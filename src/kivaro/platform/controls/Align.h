#pragma once

#include <kivaro/Export.h>

class QWidget;

namespace Kivaro::Platform {

/// The side of its parent that a control is stretched along.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

/// What the layout that holds `widget` amounts to. A vertical box gives `alTop`, a horizontal one
/// `alLeft`, except that the lowest or rightmost of several items is `alBottom` or `alRight`. A stack
/// gives `alClient`. A widget that is placed freely, or in a cell of a grid or form layout, is `alNone`.
KIVARO_EXPORT TAlign AlignOf(const QWidget* widget);

/// Whether a control so aligned gets its width, or its height, from its parent.
constexpr bool StretchesWidth(TAlign align)
{
    return align == alTop || align == alBottom || align == alClient;
}
constexpr bool StretchesHeight(TAlign align)
{
    return align == alLeft || align == alRight || align == alClient;
}

/// Whether a layout decides the geometry of `widget`.
KIVARO_EXPORT bool IsLaidOut(const QWidget* widget);

} // namespace Kivaro::Platform
