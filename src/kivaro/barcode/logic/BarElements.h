#pragma once

#include <string>
#include <string_view>

/// \file
/// What the calculators have in common.
namespace Kivaro::Bars {

inline constexpr std::string_view Digits = "0123456789";
/// The characters of Code 39 in the order of their values. Code 93 begins with the same.
inline constexpr std::string_view Code39Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

/// Whether a text is not empty and has only characters of `alphabet`.
inline bool IsWrittenIn(std::string_view alphabet, std::string_view text)
{
    return !text.empty() && text.find_first_not_of(alphabet) == std::string_view::npos;
}

/// ASCII only, whatever the locale.
constexpr char UpperCase(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

constexpr char DigitCharacter(int value)
{
    return static_cast<char>('0' + value);
}

/// The check digit for weights of 3 and 1 in turn, from the right.
inline int Modulus10(std::string_view digits)
{
    int sum = 0;
    int weight = digits.size() % 2 == 0 ? 1 : 3;
    for (const char digit : digits) {
        sum = (sum + weight * (digit - '0')) % 10;
        weight = 4 - weight;
    }
    return (10 - sum) % 10;
}

/// The pattern digits for widths as the standards print them: in modules, bar and space in turn.
inline std::string FromWidths(std::string_view widths)
{
    std::string elements;
    bool bar = true;
    for (const char width : widths) {
        elements += DigitCharacter(2 * (width - '1') + (bar ? 1 : 0));
        bar = !bar;
    }
    return elements;
}

/// A character that stands alone: its elements and then the narrow space before the next.
inline std::string Discrete(std::string_view widths)
{
    return FromWidths(widths) + '0';
}

} // namespace Kivaro::Bars
