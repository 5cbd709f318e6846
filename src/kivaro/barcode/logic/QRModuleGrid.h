#pragma once

#include <kivaro/barcode/logic/QRTables.h>

#include <array>
#include <cstdint>

namespace Kivaro::QR {

/// The lines of a symbol, either its rows or its columns, at one bit a module.
///
/// The lines are cut into strips of 64 modules, so one operation on a word treats 64 modules at once.
class BitPlane
{
public:
    using Word = std::uint64_t;

    static constexpr int WordBits = 64;
    static constexpr int MaxLines = SymbolSize(MaxVersion);
    static constexpr int MaxStrips = (MaxLines + WordBits - 1) / WordBits;
    /// So many empty lines can be read before the first line and after the last.
    static constexpr int Margin = 4;

    static constexpr int StripCount(int size) { return (size + WordBits - 1) / WordBits; }
    /// The bits of a strip that belong to the first `length` modules of a line.
    static constexpr Word BitsWithin(int strip, int length)
    {
        const int bits = length - strip * WordBits;
        return bits >= WordBits ? ~Word{0} : (Word{1} << bits) - 1;
    }

    /// One word for each line.
    Word* Strip(int strip) { return FStrips[strip].data() + Margin; }
    const Word* Strip(int strip) const { return FStrips[strip].data() + Margin; }

    bool Test(int line, unsigned at) const { return (Strip(StripOf(at))[line] >> at % WordBits & 1) != 0; }
    /// Sets a bit if `on`; never clears one.
    void Mark(int line, unsigned at, bool on) { Strip(StripOf(at))[line] |= Word{on} << at % WordBits; }

private:
    static constexpr int StripOf(unsigned at) { return static_cast<int>(at / WordBits); }

    std::array<std::array<Word, Margin + MaxLines + Margin>, MaxStrips> FStrips{};
};

/// A square of bits, kept both by rows and by columns: a rule that looks along the lines of one plane is
/// cheap to apply across the lines of the other.
struct ModuleGrid {
    explicit ModuleGrid(int size) : Size(size) {}

    bool Test(int x, int y) const { return Rows.Test(y, x); }
    void Mark(int x, int y, bool on = true)
    {
        Rows.Mark(y, x, on);
        Columns.Mark(x, y, on);
    }

    int Size;
    BitPlane Rows;
    BitPlane Columns;
};

} // namespace Kivaro::QR
