#include <kivaro/shared/logic/Resample.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Kivaro {

namespace {

/// Along one axis, what a new pixel covers of the stretch between two neighbouring source pixels.
struct Overlap {
    int Before;
    int After;
    double Length;
    /// The middle of the covered part: 0 at `Before`, 1 at `After`.
    double Centre;
};

using Footprint = std::vector<Overlap>;

/// The footprint of each new column, or of each new row. Source pixel i has its centre at i.
std::vector<Footprint> Footprints(int oldSize, int newSize)
{
    // Keeps a footprint that ends on a pixel's centre out of the stretch that begins there.
    constexpr double shortOfHalf = 0.500001;
    const double scale = double(oldSize) / newSize;

    std::vector<Footprint> footprints(newSize);
    for (int i = 0; i < newSize; ++i) {
        const double start = i * scale - 0.5;
        const double end = (i + 1) * scale - shortOfHalf;
        for (int cell = int(std::floor(start)); cell <= int(std::floor(end)); ++cell) {
            const double from = std::max(start - cell, 0.0);
            const double to = std::min(end - cell, 1.0);
            footprints[i].push_back(
                {std::max(cell, 0), std::min(cell + 1, oldSize - 1), to - from, (from + to) / 2});
        }
    }
    return footprints;
}

template <class Sum>
TTriple MeanOver(const Raster& source, const Footprint& columns, const Footprint& rows, double area)
{
    constexpr std::array channels{&TTriple::B, &TTriple::G, &TTriple::R};

    std::array<Sum, channels.size()> sums{};
    for (const Overlap& y : rows) {
        const TTriple* upper = &source.Pixels[size_t(y.Before) * source.Width];
        const TTriple* lower = &source.Pixels[size_t(y.After) * source.Width];
        for (const Overlap& x : columns) {
            for (size_t c = 0; c < channels.size(); ++c) {
                const int corner = upper[x.Before].*channels[c];
                const int slopeX = upper[x.After].*channels[c] - corner;
                const int slopeY = lower[x.Before].*channels[c] - corner;
                const int twist = lower[x.After].*channels[c] - corner - slopeX - slopeY;
                const double height =
                    slopeX * x.Centre + twist * (x.Centre * y.Centre) + slopeY * y.Centre + corner;
                sums[c] = Sum(sums[c] + height * (x.Length * y.Length));
            }
        }
    }

    TTriple mean;
    for (size_t c = 0; c < channels.size(); ++c)
        mean.*channels[c] = std::uint8_t(std::clamp(std::nearbyint(sums[c] / area), 0.0, 255.0));
    return mean;
}

} // namespace

Raster Resample(const Raster& source, int newWidth, int newHeight, TSumPrecision precision)
{
    if (std::min({source.Width, source.Height, newWidth, newHeight}) < 1)
        return {};
    const double area = double(source.Width) * source.Height / newWidth / newHeight;
    const std::vector<Footprint> allColumns = Footprints(source.Width, newWidth);
    const auto meanOver = precision == TSumPrecision::Single ? MeanOver<float> : MeanOver<double>;

    Raster result{newWidth, newHeight, {}};
    result.Pixels.reserve(size_t(newWidth) * newHeight);
    for (const Footprint& rows : Footprints(source.Height, newHeight)) {
        for (const Footprint& columns : allColumns)
            result.Pixels.push_back(meanOver(source, columns, rows, area));
    }
    return result;
}

} // namespace Kivaro
