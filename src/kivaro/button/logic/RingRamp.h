#pragma once

#include <kivaro/Export.h>

#include <QSize>

namespace Kivaro {

/// How a colour channel changes over the concentric rings of a button's face.
class KIVARO_EXPORT RingRamp
{
public:
    /// With a `ratio` of 1 the end colour is reached in the middle, with 7 after a seventh of the way.
    RingRamp(QSize face, int ratio);

    /// The number of the innermost ring; the outermost is 0.
    int LastRing() const { return FLastRing; }
    int Channel(int ring, int from, int to) const;

private:
    int FLastRing;
    int FRatio;
};

} // namespace Kivaro
