#pragma once

#include <kivaro/barcode/logic/QRModuleGrid.h>

#include <span>

namespace Kivaro::QR {

/// The modules of one symbol: its function patterns and code words, ready to be masked.
class Matrix
{
public:
    Matrix(int version, int level, std::span<const std::uint8_t> codeWords);

    /// The mask with the lowest penalty; of equals, the first.
    int BestMask();
    /// The dark modules of the finished symbol. They are valid until the next call.
    const ModuleGrid& Masked(int mask);

private:
    void SetFunctionModule(const tagQR_VERSIONINFO& version);
    void SetFinderPattern(int left, int top);
    void SetAlignmentPattern(int x, int y);
    void SetVersionPattern(int version);
    void SetCodeWordPattern(std::span<const std::uint8_t> codeWords);
    void SetMaskingPattern(int mask);
    void SetFormatInfoPattern(int mask);
    void SetFunction(int x, int y, bool dark);

    int FSize;
    int FLevel;
    /// The modules that carry no data and that no mask touches.
    ModuleGrid FFunction{FSize};
    /// The dark modules, without a mask and without the format information.
    ModuleGrid FUnmasked{FSize};
    ModuleGrid FMasked{FSize};
};

} // namespace Kivaro::QR
