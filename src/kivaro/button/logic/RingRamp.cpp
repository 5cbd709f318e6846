/*
 * Derives the number of rings from the shorter side of the face, then gives each ring its share of
 * the way from the outer channel value to the inner one.
 */
#include <kivaro/button/logic/RingRamp.h>

#include <algorithm>
#include <cmath>

namespace Kivaro {

// lrint rounds a half to the even neighbour.
RingRamp::RingRamp(QSize face, int ratio)
    : FLastRing(static_cast<int>(std::lrint(std::min(face.width(), face.height()) / 2.0 + 0.5))),
      FRatio(ratio)
{
}

int RingRamp::Channel(int ring, int from, int to) const
{
    if (ring == 0)
        return from;
    const auto step = static_cast<float>(static_cast<double>(to - from) / FLastRing * FRatio);
    const double value = std::trunc(static_cast<float>(ring) * step) + static_cast<double>(from);
    // From 0 to 60 over 6 rings, ratio 1 gives ring 3 the value 30; with ratio 7 ring 1 would get
    // 70, so it stays at 60.
    return static_cast<int>(std::clamp<double>(value, std::min(from, to), std::max(from, to)));
}

} // namespace Kivaro
