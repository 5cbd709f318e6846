#pragma once

#include <kivaro/Export.h>
#include <kivaro/shared/logic/Resample.h>

#include <QImage>

namespace Kivaro {

/// A 24-bit copy of `source` at a new size, by area-weighted bilinear interpolation. At the same size
/// that is a light blur. A side below 1, old or new, gives a null image.
KIVARO_EXPORT QImage SmoothResample(const QImage& source, int newWidth, int newHeight,
                                    TSumPrecision precision = TSumPrecision::Single);

} // namespace Kivaro
