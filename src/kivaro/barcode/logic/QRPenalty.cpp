#include <kivaro/barcode/logic/QRPenalty.h>

#include <cstdlib>

namespace Kivaro::QR {

namespace {

using Word = BitPlane::Word;

constexpr int BlockPenalty = 3;
constexpr int FinderPenalty = 40;
constexpr int ImbalancePenalty = 10;

// In a build for any x86-64, std::popcount is a library call. This stays inline and can be vectorised.
constexpr Word CountBits(Word bits)
{
    bits -= bits >> 1 & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + (bits >> 2 & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    bits += bits >> 8;
    bits += bits >> 16;
    return (bits + (bits >> 32)) & 0x7F;
}

/// Runs of five or more modules of one colour, across the lines of a strip. A run of n costs n - 2: one for
/// each of its n - 4 stretches of five, and two for having a beginning.
int RunPenalty(const Word* line, int size, Word inside)
{
    const auto fiveAlike = [=](int i) {
        const Word first = line[i];
        return inside & ~((first ^ line[i + 1]) | (first ^ line[i + 2]) | (first ^ line[i + 3]) |
                          (first ^ line[i + 4]));
    };
    Word penalty = 3 * CountBits(fiveAlike(0));
    for (int i = 1; i + 5 <= size; ++i) {
        const Word stretches = fiveAlike(i);
        penalty += CountBits(stretches) + 2 * CountBits(stretches & (line[i - 1] ^ line[i]));
    }
    return static_cast<int>(penalty);
}

/// Look-alikes of the finder pattern across the lines of a strip: 1:1:3:1:1 between light modules, four of
/// them on at least one side. The plane's margin supplies the light modules outside the symbol.
int FinderLikeCount(const Word* line, int size)
{
    Word count = 0;
    for (int i = 0; i + 7 <= size; ++i) {
        const Word dark = line[i] & line[i + 2] & line[i + 3] & line[i + 4] & line[i + 6];
        const Word light = ~(line[i - 1] | line[i + 1] | line[i + 5] | line[i + 7]);
        const Word clearBefore = ~(line[i - 4] | line[i - 3] | line[i - 2]);
        const Word clearAfter = ~(line[i + 8] | line[i + 9] | line[i + 10]);
        count += CountBits(dark & light & (clearBefore | clearAfter));
    }
    return static_cast<int>(count);
}

/// The 2 x 2 blocks of one colour whose first module lies in a strip.
int BlockCountIn(const BitPlane& plane, int strip, int size)
{
    const Word* line = plane.Strip(strip);
    // The last strip has no neighbour, and `inside` drops the bit that would come from one.
    const Word* beside = strip + 1 < BitPlane::StripCount(size) ? plane.Strip(strip + 1) : line;
    const Word inside = BitPlane::BitsWithin(strip, size - 1);
    const auto shifted = [=](int i) { return line[i] >> 1 | beside[i] << (BitPlane::WordBits - 1); };

    Word count = 0;
    for (int i = 0; i + 1 < size; ++i)
        count += CountBits(inside &
                           ~((line[i] ^ line[i + 1]) | (line[i] ^ shifted(i)) | (line[i] ^ shifted(i + 1))));
    return static_cast<int>(count);
}

int DarkCount(const Word* line, int size)
{
    Word count = 0;
    for (int i = 0; i < size; ++i)
        count += CountBits(line[i]);
    return static_cast<int>(count);
}

} // namespace

int CountPenalty(const ModuleGrid& dark)
{
    const int size = dark.Size;
    int penalty = 0;
    int lightModules = size * size;
    for (int strip = 0; strip < BitPlane::StripCount(size); ++strip) {
        for (const BitPlane* plane : {&dark.Rows, &dark.Columns}) {
            penalty += RunPenalty(plane->Strip(strip), size, BitPlane::BitsWithin(strip, size));
            penalty += FinderPenalty * FinderLikeCount(plane->Strip(strip), size);
        }
        penalty += BlockPenalty * BlockCountIn(dark.Rows, strip, size);
        lightModules -= DarkCount(dark.Rows.Strip(strip), size);
    }
    const int lightPercent = 100 * lightModules / (size * size);
    return penalty + ImbalancePenalty * (std::abs(50 - lightPercent) / 5);
}

} // namespace Kivaro::QR
