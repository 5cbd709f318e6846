#pragma once

#include <kivaro/Export.h>
#include <kivaro/barcode/logic/QRModes.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kivaro {

/// Encodes bytes as a QR code (Model 2, ISO/IEC 18004), without Qt and without allocating.
///
///     TCQRCode code;
///     if (code.EncodeData(1, 0, true, -1, "01234567"))
///         for (int y = 0; y < code.m_nSymbleSize; ++y)
///             for (int x = 0; x < code.m_nSymbleSize; ++x)
///                 Plot(x, y, code.m_byModuleData[x][y]);
///
/// Digits, capitals and Shift-JIS pairs are packed in their own modes wherever that is shorter.
class KIVARO_EXPORT TCQRCode
{
public:
    /// The longest text that any symbol holds: digits in version 40 at level L.
    static constexpr int MaxSourceLength = 7089;

    /// Builds the symbol for the first `ncSource` bytes of `lpsSource`, or for all when that is 0 or less.
    ///
    /// `nLevel` is 0 to 3 for the error correction levels L, M, Q, H. `nVersion` is 1 to 40, or 0 for the
    /// smallest that fits; with `bAutoExpand` it grows when the text needs that. `nMaskingNo` is 0 to 7, or
    /// -1 for the mask that scans best.
    ///
    /// False for an empty text, one that does not fit, or an argument out of range. The last symbol
    /// then stays in `m_byModuleData`.
    bool EncodeData(int nLevel, int nVersion, bool bAutoExpand, int nMaskingNo, std::string_view lpsSource,
                    int ncSource = 0);

    int m_nLevel = 0;
    int m_nVersion = 0;
    /// The mask that was applied.
    int m_nMaskingNo = 0;
    /// Modules on each side.
    int m_nSymbleSize = 0;
    /// `[x][y]` is 1 for a dark module and 0 for a light one.
    std::array<std::array<std::uint8_t, 178>, 178> m_byModuleData{};

    /// The data bit stream and its length; -1 when the text fits no version.
    int m_ncDataCodeWordBit = 0;
    std::array<std::uint8_t, 2957> m_byDataCodeWord{};

    /// The runs of the text: their number, modes and lengths in bytes.
    int m_ncDataBlock = 0;
    std::array<QR::Mode, MaxSourceLength> m_byBlockMode{};
    std::array<int, MaxSourceLength> m_nBlockLength{};

    /// The data and error correction code words in the order in which they are placed.
    int m_ncAllCodeWord = 0;
    std::array<std::uint8_t, 3707> m_byAllCodeWord{};
    std::array<std::uint8_t, 154> m_byRSWork{};

private:
    using Bytes = std::span<const std::uint8_t>;

    int GetEncodeVersion(int requested, Bytes source);
    void EncodeSourceData(Bytes source, int group);
    void EncodeRun(QR::Mode mode, Bytes run, int group);
    void SetBitStream(unsigned value, int bits);
    void PadDataCodeWords();
    void InterleaveBlocks();
    void FormatModule();
};

} // namespace Kivaro
