#pragma once

#include <kivaro/barcode/logic/QRTables.h>

#include <cstdint>
#include <string_view>

/// \file
/// The four ways in which a QR code packs characters into bits.
namespace Kivaro::QR {

enum Mode : std::uint8_t { Numeral, Alphabet, EightBit, Kanji };

inline constexpr int ModeIndicatorBits = 4;

/// The value of each byte in alphanumeric mode, or -1.
inline constexpr auto AlphabetValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    std::int8_t next = 0;
    for (const char character : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:"))
        values[static_cast<std::uint8_t>(character)] = next++;
    return values;
}();

constexpr bool IsNumeralData(std::uint8_t byte)
{
    return byte >= '0' && byte <= '9';
}

constexpr bool IsAlphabetData(std::uint8_t byte)
{
    return AlphabetValues[byte] >= 0;
}

/// Whether two bytes are a Shift-JIS code that Kanji mode can hold.
constexpr bool IsKanjiData(std::uint8_t first, std::uint8_t second)
{
    const int code = first << 8 | second;
    return second >= 0x40 && ((code >= 0x8140 && code <= 0x9FFC) || (code >= 0xE040 && code <= 0xEBBF));
}

constexpr unsigned AlphabetToBinaly(std::uint8_t byte)
{
    return static_cast<std::uint8_t>(AlphabetValues[byte]);
}

constexpr unsigned KanjiToBinaly(unsigned code)
{
    const unsigned offset = code - (code <= 0x9FFC ? 0x8140 : 0xC140);
    return (offset >> 8) * 0xC0 + (offset & 0xFF);
}

/// The bits of a run's character count. `group` is 0, 1 or 2 for the versions 1-9, 10-26 and 27-40.
constexpr int CountIndicatorBits(Mode mode, int group)
{
    switch (mode) {
    case Numeral:
        return nIndicatorLenNumeral[group];
    case Alphabet:
        return nIndicatorLenAlphabet[group];
    case EightBit:
        return nIndicatorLen8Bit[group];
    default:
        return nIndicatorLenKanji[group];
    }
}

/// The bits that a run of `length` bytes costs, with its header.
constexpr int GetBitLength(Mode mode, int length, int group)
{
    const int header = ModeIndicatorBits + CountIndicatorBits(mode, group);
    switch (mode) {
    case Numeral:
        return header + (10 * length + 2) / 3;
    case Alphabet:
        return header + (11 * length + 1) / 2;
    case EightBit:
        return header + 8 * length;
    default:
        return header + 13 * (length / 2);
    }
}

} // namespace Kivaro::QR
