#pragma once

#include <kivaro/Export.h>

#include <QFont>

namespace Kivaro::Platform {

/// `font` in the fixed-pitch face "ＭＳ ゴシック", or in IPAGothic where that face is not installed.
KIVARO_EXPORT QFont InGothicFace(QFont font);

/// `font` at a font height. A negative height is the pixel size of the characters, a positive one that
/// of a whole line, and 0 leaves the font as it is.
KIVARO_EXPORT QFont WithFontHeight(QFont font, int height);
/// The negative font height of `font`.
KIVARO_EXPORT int FontHeightOf(const QFont& font);

/// Converts between a size in points and a font height, at the screen's resolution.
KIVARO_EXPORT int FontSizeToHeight(int size);
KIVARO_EXPORT int FontHeightToSize(int height);

} // namespace Kivaro::Platform
