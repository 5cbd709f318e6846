#pragma once

#include <array>
#include <cstdint>

/// \file
/// The constants of QR Code Model 2 (ISO/IEC 18004). Wherever an array has four entries, they belong to
/// the error correction levels L, M, Q and H. What follows from a formula is computed by the compiler.
namespace Kivaro {

/// A group of equally long Reed-Solomon blocks; all zero for a group that does not exist.
struct tagRS_BLOCKINFO {
    int ncRSBlock = 0;      ///< Blocks in the group.
    int ncAllCodeWord = 0;  ///< Code words in each block.
    int ncDataCodeWord = 0; ///< How many of those carry data.
};
using LPRS_BLOCKINFO = const tagRS_BLOCKINFO*;

/// What one version of the symbol holds, and where its alignment patterns are.
struct tagQR_VERSIONINFO {
    int nVersionNo = 0;
    int ncAllCodeWord = 0;
    std::array<int, 4> ncDataCodeWord{};
    int ncAlignPoint = 0;
    /// Centre coordinates, ascending, without the 6 that every version has.
    std::array<int, 6> nAlignPoint{};
    std::array<tagRS_BLOCKINFO, 4> RS_BlockInfo1{};
    /// These blocks carry one data code word more than those of the first group.
    std::array<tagRS_BLOCKINFO, 4> RS_BlockInfo2{};
};
using LPQR_VERSIONINFO = const tagQR_VERSIONINFO*;

namespace QR {

inline constexpr int LevelCount = 4;
inline constexpr int MaskCount = 8;
inline constexpr int MaxVersion = 40;

constexpr int SymbolSize(int version)
{
    return 4 * version + 17;
}

// ISO/IEC 18004 table 9, by level and then by version from 1.
// clang-format off
inline constexpr int CorrectionWordsPerBlock[LevelCount][MaxVersion] = {
    { 7, 10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};
inline constexpr int BlockCount[LevelCount][MaxVersion] = {
    { 1,  1,  1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
      8,  9,  9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    { 1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9, 10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    { 1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8, 10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    { 1,  1,  2,  4,  4,  4,  5,  6,  8,  8, 11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};
// clang-format on

/// The alignment centres are evenly spaced, counted back from the far edge (annex E).
constexpr void PlaceAlignmentPoints(tagQR_VERSIONINFO& info)
{
    const int version = info.nVersionNo;
    if (version == 1)
        return;
    const int count = version / 7 + 1;
    const int last = SymbolSize(version) - 7;
    const int evenStep = (last - 6 + 2 * count - 1) / (2 * count) * 2;
    const int step = version == 32 ? 26 : evenStep; // The one version that the standard rounds down.
    info.ncAlignPoint = count;
    for (int i = 0; i < count; ++i)
        info.nAlignPoint[i] = last - (count - 1 - i) * step;
}

/// The modules that the function patterns leave over.
constexpr int DataModuleCount(const tagQR_VERSIONINFO& info)
{
    const int size = SymbolSize(info.nVersionNo);
    const int points = info.ncAlignPoint;
    const int findersAndFormat = 3 * 64 + 31;
    const int timing = 2 * (size - 16);
    // Those on a timing pattern share five modules with it.
    const int alignment = points == 0 ? 0 : 25 * points * points + 20 * 2 * (points - 1);
    const int versionBlocks = info.nVersionNo >= 7 ? 36 : 0;
    return size * size - findersAndFormat - timing - alignment - versionBlocks;
}

constexpr tagQR_VERSIONINFO DescribeVersion(int version)
{
    tagQR_VERSIONINFO info{.nVersionNo = version};
    PlaceAlignmentPoints(info);
    info.ncAllCodeWord = DataModuleCount(info) / 8;
    for (int level = 0; level < LevelCount; ++level) {
        const int blocks = BlockCount[level][version - 1];
        const int correction = CorrectionWordsPerBlock[level][version - 1];
        const int length = info.ncAllCodeWord / blocks;
        const int longBlocks = info.ncAllCodeWord % blocks;
        info.ncDataCodeWord[level] = info.ncAllCodeWord - blocks * correction;
        info.RS_BlockInfo1[level] = {blocks - longBlocks, length, length - correction};
        if (longBlocks > 0)
            info.RS_BlockInfo2[level] = {longBlocks, length + 1, length + 1 - correction};
    }
    return info;
}

} // namespace QR

/// Indexed by version; entry 0 is all zero.
inline constexpr auto QR_VersonInfo = [] {
    std::array<tagQR_VERSIONINFO, QR::MaxVersion + 1> versions{};
    for (int version = 1; version <= QR::MaxVersion; ++version)
        versions[version] = QR::DescribeVersion(version);
    return versions;
}();

/// The bits of a run's character count in the versions 1-9, 10-26 and 27-40 (table 3).
inline constexpr std::array nIndicatorLenNumeral{10, 12, 14};
inline constexpr std::array nIndicatorLenAlphabet{9, 11, 13};
inline constexpr std::array nIndicatorLen8Bit{8, 16, 16};
inline constexpr std::array nIndicatorLenKanji{8, 10, 12};

} // namespace Kivaro
