#pragma once

#include <algorithm>
#include <cmath>

namespace Kivaro {

/// The whole device pixels that a module of `pixels` pixels takes where a pixel is `scale` device pixels:
/// the product rounded down, and at least one. Rounded down, a symbol never outgrows the room that it has
/// at a scale of 1, and every module of one width keeps the same width.
inline int ModulePixels(int pixels, double scale)
{
    // A scale such as 1.1 is not exact in binary; 10 x 1.1 must still give 11.
    constexpr double slack = 1e-9;
    return std::max(1, static_cast<int>(std::floor(pixels * scale + slack)));
}

} // namespace Kivaro
