/*
 * Turns a text of digits into bar and space elements for the 2-of-5 family. Each Calc function
 * hands Encode a Variant, which holds the start and stop elements and the function that draws one
 * character. Encode checks the text, adds the check digit, pads where characters hold more than
 * one digit, and then joins start, characters and stop. The two width tables are indexed by digit
 * value, so the check for digits has to come first.
 */
#include <kivaro/barcode/logic/BarElements.h>
#include <kivaro/barcode/logic/BarPatterns.h>

#include <array>

namespace Kivaro::Bars {

namespace {

/// The five elements of each digit: 1 narrow, 2 wide.
using DigitWidths = std::array<std::string_view, 10>;

// ISO/IEC 16390.
constexpr DigitWidths Standard{"11221", "21112", "12112", "22111", "11212",
                               "21211", "12211", "11122", "21121", "12121"};
constexpr DigitWidths Nec{"22111", "11122", "11212", "11221", "12112",
                          "12121", "12211", "21112", "21121", "21211"};

// Takes one width from each text in turn: bars "11221" with spaces "21112" give "1211212112". The
// loop runs over `bars`, so `spaces` must be at least as long.
std::string Interleave(std::string_view bars, std::string_view spaces)
{
    std::string widths;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        widths += bars[i];
        widths += spaces[i];
    }
    return FromWidths(widths);
}

/// Only the bars carry the digit.
std::string BarsOnly(std::string_view digit)
{
    return Interleave(Standard[digit[0] - '0'], "11111");
}

/// One digit in the bars, the next in the spaces between them.
std::string InterleavedPair(std::string_view digits)
{
    return Interleave(Standard[digits[0] - '0'], Standard[digits[1] - '0']);
}

std::string MatrixDigit(std::string_view digit)
{
    return Discrete(Standard[digit[0] - '0']);
}

std::string NecDigit(std::string_view digit)
{
    return Discrete(Nec[digit[0] - '0']);
}

struct Variant {
    std::string_view Start;
    std::string (*Character)(std::string_view digits);
    std::string_view Stop;
    std::size_t DigitsPerCharacter = 1;
};

Pattern Encode(const Variant& variant, const std::string& caption, bool withCheckDigit)
{
    // The character functions subtract '0' and index a table of ten without a check of their own.
    if (!IsWrittenIn(Digits, caption))
        return {};

    Pattern pattern{std::string(variant.Start), Form::TwoWidths, caption, {}};
    if (withCheckDigit) {
        pattern.CheckValue = Modulus10(caption);
        pattern.CheckText = DigitCharacter(pattern.CheckValue);
        pattern.Symbol += pattern.CheckText;
    }
    // This comes after the check digit, which counts towards the length. For two digits per
    // character, "123" becomes "0123" and is drawn as "01" and "23".
    if (pattern.Symbol.size() % variant.DigitsPerCharacter != 0)
        pattern.Symbol.insert(pattern.Symbol.begin(), '0');

    const std::string_view digits = pattern.Symbol;
    // The character function receives the whole remaining text and reads only its first one or two
    // digits.
    for (std::size_t at = 0; at < digits.size(); at += variant.DigitsPerCharacter)
        pattern.Elements += variant.Character(digits.substr(at));
    pattern.Elements += variant.Stop;
    return pattern;
}

} // namespace

Pattern Calc_ITF(const Input& input)
{
    return Encode({"1010", InterleavedPair, "301", 2}, input.Caption, input.CD);
}

Pattern Calc_CTF(const Input& input)
{
    return Encode({"303010", BarsOnly, "30103"}, input.Caption, input.CD);
}

Pattern Calc_IATA(const Input& input)
{
    // The check digit is added here whatever `input.CD` says.
    return Encode({"1010", BarsOnly, "301"}, input.Caption, true);
}

Pattern Calc_MATRIX(const Input& input)
{
    return Encode({"301010", MatrixDigit, "30101"}, input.Caption, input.CD);
}

Pattern Calc_NEC(const Input& input)
{
    return Encode({"3030", NecDigit, "123"}, input.Caption, input.CD);
}

} // namespace Kivaro::Bars
