#pragma once

#include <cstdint>
#include <vector>

/// \file
/// The arithmetic of `SmoothResample`.
namespace Kivaro {

/// One pixel of a 24-bit scan line.
struct TTriple {
    std::uint8_t B = 0;
    std::uint8_t G = 0;
    std::uint8_t R = 0;

    friend bool operator==(const TTriple&, const TTriple&) = default;
};

/// A 24-bit picture, row after row without padding.
struct Raster {
    int Width = 0;
    int Height = 0;
    std::vector<TTriple> Pixels;
};

/// How the area-weighted sums of a new pixel are kept. The labels keep them in single precision; the folder
/// tree scales its pictures in double, which rounds a few pixels of the result the other way.
enum class TSumPrecision { Single, Double };

/// Lays a bilinear surface through the pixels of `source` and gives each new pixel the mean of the part
/// that it covers. A side below 1, old or new, gives an empty picture.
Raster Resample(const Raster& source, int newWidth, int newHeight,
                TSumPrecision precision = TSumPrecision::Single);

} // namespace Kivaro
