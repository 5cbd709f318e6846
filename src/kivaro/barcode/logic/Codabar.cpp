/*
 * Turns a caption into Codabar elements, framed by a start and a stop letter and optionally given
 * a modulus 16 check character. The position of a character in `Characters` serves both as its
 * value in the check sum and as its row in `Widths`, so the two lists must keep one order.
 */
#include <kivaro/barcode/logic/BarElements.h>
#include <kivaro/barcode/logic/BarPatterns.h>

#include <array>

namespace Kivaro::Bars {

namespace {

constexpr std::string_view Characters = "0123456789-$:/.+ABCD";
constexpr std::size_t CheckModulus = 16;

// EN 798, in the order of `Characters`: 1 narrow, 2 wide.
constexpr std::array<std::string_view, Characters.size()> Widths{
    // clang-format off
    "1111122", "1111221", "1112112", "2211111", "1121121", "2111121", "1211112", "1211211",
    "1221111", "2112111", "1112211", "1122111", "2111212", "2121112", "2121211", "1121212",
    "1122121", "1212112", "1112122", "1112221",
    // clang-format on
};

} // namespace

char StartStopLetter(char letter, bool lowerCase)
{
    const char upper = UpperCase(letter);
    const int index = upper >= 'A' && upper <= 'D' ? upper - 'A' : 0;
    return static_cast<char>((lowerCase ? 'a' : 'A') + index);
}

Pattern Calc_NW7(Input& input)
{
    // Tested before the letters are normalised, so a rejected caption leaves `input` unchanged.
    if (!IsWrittenIn(Characters, input.Caption))
        return {};

    input.StartChar = StartStopLetter(input.StartChar, input.LowerCaseLetters);
    input.StopChar = StartStopLetter(input.StopChar, input.LowerCaseLetters);
    // The table knows capitals only; the human-readable line below takes the letters in the case
    // asked for.
    std::string text = UpperCase(input.StartChar) + input.Caption + UpperCase(input.StopChar);

    Pattern pattern{{}, Form::TwoWidths, {}, {}};
    if (input.CD) {
        std::size_t sum = 0;
        for (const char character : text)
            sum += Characters.find(character);
        // The start and stop letters count too. For A123A the sum is 16+1+2+3+16 = 38, so 38 % 16
        // = 6 and the check value is 10, the hyphen. The outer modulus turns 16 into 0.
        pattern.CheckValue = static_cast<int>((CheckModulus - sum % CheckModulus) % CheckModulus);
        // The check character goes before the stop letter.
        text.insert(text.end() - 1, Characters[pattern.CheckValue]);
        if (input.SymbolCdDisp)
            pattern.CheckText = Characters[pattern.CheckValue];
    }
    for (const char character : text)
        pattern.Elements += Discrete(Widths[Characters.find(character)]);
    pattern.Symbol = input.StartChar + input.Caption + pattern.CheckText + input.StopChar;
    return pattern;
}

} // namespace Kivaro::Bars
