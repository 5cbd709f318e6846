#pragma once

#include <kivaro/Export.h>

#include <QFont>

namespace Kivaro::Platform {

/// `font` in the fixed-pitch face "ＭＳ ゴシック", or in IPAGothic where that face is not installed.
KIVARO_EXPORT QFont InGothicFace(QFont font);

} // namespace Kivaro::Platform
