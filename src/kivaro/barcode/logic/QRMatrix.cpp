/*
 * Places the modules of a QR symbol and applies a mask to them. The constructor draws the fixed
 * patterns first and then threads the code words through the modules left free, which `FFunction`
 * tells apart. `FUnmasked` stays as it is from then on, while each call of `Masked` rebuilds
 * `FMasked` from it. `BestMask` tries the masks that way and leaves the last one tried in
 * `FMasked`, so the chosen one has to be requested again.
 */
#include <kivaro/barcode/logic/QRMatrix.h>

#include <kivaro/barcode/logic/QRPenalty.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace Kivaro::QR {

namespace {

using Word = BitPlane::Word;

constexpr int TimingLine = 6;
constexpr int FormatLine = 8;

constexpr bool MaskInverts(int mask, int x, int y)
{
    switch (mask) {
    case 0:
        return (x + y) % 2 == 0;
    case 1:
        return y % 2 == 0;
    case 2:
        return x % 3 == 0;
    case 3:
        return (x + y) % 3 == 0;
    case 4:
        return (y / 2 + x / 3) % 2 == 0;
    case 5:
        return x * y % 2 + x * y % 3 == 0;
    case 6:
        return (x * y % 2 + x * y % 3) % 2 == 0;
    default:
        return (x * y % 3 + (x + y) % 2) % 2 == 0;
    }
}

/// Every mask repeats after so many rows or columns.
constexpr int MaskPeriod = 12;
using MaskLines = std::array<std::array<Word, MaskPeriod>, BitPlane::MaxStrips>;

// Packs each mask into words, so that a whole strip of a line is inverted at once. Only twelve
// lines are kept: y / 2 repeats its parity after 4, x / 3 after 6 and the products after 6, and 12
// is a multiple of them all.
constexpr std::array<MaskLines, MaskCount> MakeMasks(bool byRows)
{
    std::array<MaskLines, MaskCount> masks{};
    for (int mask = 0; mask < MaskCount; ++mask) {
        for (int line = 0; line < MaskPeriod; ++line) {
            for (int at = 0; at < BitPlane::MaxLines; ++at) {
                const bool inverts = byRows ? MaskInverts(mask, at, line) : MaskInverts(mask, line, at);
                masks[mask][at / BitPlane::WordBits][line] |= Word{inverts} << at % BitPlane::WordBits;
            }
        }
    }
    return masks;
}

// Not constexpr: the work is beyond what some compilers allow a constant expression.
const auto& RowMasks()
{
    static const auto masks = MakeMasks(true);
    return masks;
}

const auto& ColumnMasks()
{
    static const auto masks = MakeMasks(false);
    return masks;
}

void ApplyMask(BitPlane& result, const BitPlane& unmasked, const BitPlane& function, const MaskLines& mask,
               int size)
{
    for (int strip = 0; strip < BitPlane::StripCount(size); ++strip) {
        const Word inside = BitPlane::BitsWithin(strip, size);
        for (int line = 0; line < size; ++line) {
            // Inverts only modules that lie inside the symbol and carry data; function modules
            // keep their colour.
            const Word inverted = mask[strip][line % MaskPeriod] & inside & ~function.Strip(strip)[line];
            result.Strip(strip)[line] = unmasked.Strip(strip)[line] ^ inverted;
        }
    }
}

/// `data` followed by its remainder after division by the polynomial `generator`.
constexpr unsigned WithBchCode(unsigned data, unsigned generator)
{
    // For data 7 and generator 0x1F25 the degree is 12. 0x7000 ^ (0x1F25 << 2) leaves 0xC94, which
    // is short enough, so the result is 0x7C94.
    const auto degree = std::bit_width(generator) - 1;
    unsigned remainder = data << degree;
    while (std::bit_width(remainder) > degree)
        remainder ^= generator << (std::bit_width(remainder) - 1 - degree);
    return data << degree | remainder;
}

constexpr bool BitOf(unsigned word, int bit)
{
    return (word >> bit & 1) != 0;
}

} // namespace

Matrix::Matrix(int version, int level, std::span<const std::uint8_t> codeWords)
    : FSize(SymbolSize(version)), FLevel(level)
{
    // The function modules must be marked before the code words, which flow around them.
    SetFunctionModule(QR_VersonInfo[version]);
    SetCodeWordPattern(codeWords);
}

int Matrix::BestMask()
{
    int best = 0;
    int lowest = std::numeric_limits<int>::max();
    for (int mask = 0; mask < MaskCount; ++mask) {
        const int penalty = CountPenalty(Masked(mask));
        // On a tie the lower mask number wins.
        if (penalty < lowest) {
            best = mask;
            lowest = penalty;
        }
    }
    return best;
}

// The reference is to a member that the next call overwrites. The format bits come second because
// masking rewrites the whole symbol.
const ModuleGrid& Matrix::Masked(int mask)
{
    SetMaskingPattern(mask);
    SetFormatInfoPattern(mask);
    return FMasked;
}

void Matrix::SetFunction(int x, int y, bool dark)
{
    FFunction.Mark(x, y);
    FUnmasked.Mark(x, y, dark);
}

void Matrix::SetFunctionModule(const tagQR_VERSIONINFO& version)
{
    SetFinderPattern(0, 0);
    SetFinderPattern(FSize - 7, 0);
    SetFinderPattern(0, FSize - 7);

    // Only reserves the format modules, to keep data out; their bits depend on the mask and are
    // set later. The last position in the column, `FSize - 8`, is the module that is always dark.
    for (int i = 0; i < 8; ++i) {
        for (const int at : {i, FSize - 1 - i}) {
            FFunction.Mark(at, FormatLine);
            FFunction.Mark(FormatLine, at);
        }
    }
    FFunction.Mark(FormatLine, FormatLine);
    SetVersionPattern(version.nVersionNo);

    const auto centres = std::span(version.nAlignPoint).first(version.ncAlignPoint);
    for (const int x : centres) {
        SetAlignmentPattern(x, TimingLine);
        SetAlignmentPattern(TimingLine, x);
        for (const int y : centres)
            SetAlignmentPattern(x, y);
    }

    // Comes after the alignment patterns: those centred on a timing line would otherwise find it
    // occupied and be left out. Where they cross, both ask for the same colours.
    for (int at = 8; at < FSize - 8; ++at) {
        SetFunction(at, TimingLine, at % 2 == 0);
        SetFunction(TimingLine, at, at % 2 == 0);
    }
}

/// Three nested squares, and the light separator around them as far as it lies inside the symbol.
void Matrix::SetFinderPattern(int left, int top)
{
    for (int y = std::max(top - 1, 0); y < std::min(top + 8, FSize); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(left + 8, FSize); ++x) {
            // The distance from the centre: 0, 1 and 3 are dark, 2 is the light ring and 4 the
            // separator.
            const int ring = std::max(std::abs(x - left - 3), std::abs(y - top - 3));
            SetFunction(x, y, ring != 2 && ring != 4);
        }
    }
}

void Matrix::SetAlignmentPattern(int x, int y)
{
    // A centre already taken belongs to a finder pattern, so the finders have to be drawn first.
    if (FFunction.Test(x, y))
        return;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            SetFunction(x + dx, y + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
    }
}

void Matrix::SetVersionPattern(int version)
{
    if (version < 7)
        return;
    const unsigned word = WithBchCode(version, 0x1F25);
    // 18 bits fill a block of 3 by 6 beside the top right finder, and its mirror image above the
    // bottom left one.
    for (int bit = 0; bit < 18; ++bit) {
        const int along = bit / 3;
        const int across = FSize - 11 + bit % 3;
        SetFunction(across, along, BitOf(word, bit));
        SetFunction(along, across, BitOf(word, bit));
    }
}

/// Snakes up and down through pairs of columns, from the bottom right corner.
void Matrix::SetCodeWordPattern(std::span<const std::uint8_t> codeWords)
{
    const std::size_t bitCount = 8 * codeWords.size();
    std::size_t next = 0;
    bool upward = true;
    for (int right = FSize - 1; right > 0; right -= 2, upward = !upward) {
        // The vertical timing line has no data, so the pairs left of it are 5 and 4, 3 and 2, 1
        // and 0.
        if (right == TimingLine)
            --right;
        for (int step = 0; step < FSize; ++step) {
            const int y = upward ? FSize - 1 - step : step;
            for (const int x : {right, right - 1}) {
                // A function module is passed over without using up a bit. Modules left when the
                // bits run out stay light, but are masked like data.
                if (FFunction.Test(x, y) || next == bitCount)
                    continue;
                // The highest bit of each code word goes first.
                FUnmasked.Mark(x, y, BitOf(codeWords[next / 8], static_cast<int>(7 - next % 8)));
                ++next;
            }
        }
    }
}

void Matrix::SetMaskingPattern(int mask)
{
    // The symbol is held by rows and by columns, and both planes must get the same mask.
    ApplyMask(FMasked.Rows, FUnmasked.Rows, FFunction.Rows, RowMasks()[mask], FSize);
    ApplyMask(FMasked.Columns, FUnmasked.Columns, FFunction.Columns, ColumnMasks()[mask], FSize);
}

void Matrix::SetFormatInfoPattern(int mask)
{
    constexpr std::array<unsigned, LevelCount> levelBits{0b01, 0b00, 0b11, 0b10};
    // For `FLevel` 0 and mask 0 the code is 0x23D6 and the word 0x77C4. Without the final XOR,
    // `FLevel` 1 with mask 0 would give fifteen light modules.
    const unsigned word = WithBchCode(levelBits[FLevel] << 3 | mask, 0x537) ^ 0x5412;

    // Both copies together fill the format row and the format column, stepping over the timing patterns.
    for (int bit = 0; bit < 15; ++bit) {
        // Going down the column, bits 0 to 5 take rows 0 to 5, bits 6 and 7 rows 7 and 8, and bits
        // 8 to 14 the last seven rows. The row is filled from the right, with bit 8 at 7 and bits
        // 9 to 14 at 5 to 0.
        const int y = bit < 6 ? bit : bit < 8 ? bit + 1 : FSize - 15 + bit;
        const int x = bit < 8 ? FSize - 1 - bit : bit == 8 ? 7 : 14 - bit;
        FMasked.Mark(FormatLine, y, BitOf(word, bit));
        FMasked.Mark(x, FormatLine, BitOf(word, bit));
    }
    FMasked.Mark(FormatLine, FSize - 8);
}

} // namespace Kivaro::QR
