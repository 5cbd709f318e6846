/*
 * Defines the palette as compile-time constants, which other headers and static initialisers can
 * use without depending on initialisation order.
 */
#pragma once

#include <QColor>

/// \file
/// Named colours. The system colours form one light scheme, whatever the desktop's theme.
namespace Kivaro::Platform {

inline constexpr QColor clBlack{0x00, 0x00, 0x00};
inline constexpr QColor clGray{0x80, 0x80, 0x80};
inline constexpr QColor clWhite{0xFF, 0xFF, 0xFF};
inline constexpr QColor clFuchsia{0xFF, 0x00, 0xFF};

inline constexpr QColor clWindow{0xFF, 0xFF, 0xFF};
inline constexpr QColor clWindowText{0x00, 0x00, 0x00};
inline constexpr QColor clWindowFrame{0x64, 0x64, 0x64};
inline constexpr QColor clHighlight{0x33, 0x99, 0xFF};
inline constexpr QColor clHighlightText{0xFF, 0xFF, 0xFF};
// From light to dark the button shades run clBtnHighlight, clBtnFace, cl3DLight, clBtnShadow,
// cl3DDkShadow; borders rely on this order to look raised or sunken.
inline constexpr QColor clBtnFace{0xF0, 0xF0, 0xF0};
inline constexpr QColor clBtnShadow{0xA0, 0xA0, 0xA0};
inline constexpr QColor clBtnHighlight{0xFF, 0xFF, 0xFF};
inline constexpr QColor cl3DDkShadow{0x69, 0x69, 0x69};
inline constexpr QColor cl3DLight{0xE3, 0xE3, 0xE3};

} // namespace Kivaro::Platform
