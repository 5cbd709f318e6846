/*
 * Builds EAN and UPC symbols from a caption plus a computed check digit, and converts between the
 * long and the short UPC number. The elements are strings of 0 and 1, one module each, joined from
 * guard patterns and seven-module digits. Some digits are not drawn themselves but show in the
 * choice of sets for the others.
 */
#include <kivaro/barcode/logic/BarElements.h>
#include <kivaro/barcode/logic/BarPatterns.h>

#include <algorithm>
#include <array>

namespace Kivaro::Bars {

namespace {

using DigitTable = std::array<std::string_view, 10>;

// ISO/IEC 15420. Set C is set A inverted, and set B is set C read backwards.
constexpr DigitTable SetA{"0001101", "0011001", "0010011", "0111101", "0100011",
                          "0110001", "0101111", "0111011", "0110111", "0001011"};
/// The sets of the left half, by the leading digit that they stand for.
constexpr DigitTable Ean13Sets{"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                               "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
/// The sets of the six digits, by the check digit that they stand for.
constexpr DigitTable UpcESets{"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                              "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};

// `sets` needs a letter for each digit. Digit 0 is 0001101 in A, inverted 1110010 in C, and that
// reversed 0100111 in B.
std::string Modules(std::string_view digits, std::string_view sets)
{
    std::string result;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        std::string modules(SetA[digits[i] - '0']);
        if (sets[i] != 'A')
            std::ranges::transform(modules, modules.begin(), [](char m) { return m == '0' ? '1' : '0'; });
        if (sets[i] == 'B')
            std::ranges::reverse(modules);
        result += modules;
    }
    return result;
}

std::string TwoHalves(std::string_view digits, std::string_view leftSets = Ean13Sets[0])
{
    const std::size_t half = digits.size() / 2;
    return "101" + Modules(digits.substr(0, half), leftSets) + "01010" +
           Modules(digits.substr(half), "CCCCCC") + "1010";
}

// Leaves the elements empty for the caller to fill.
Pattern WithCheckDigit(const std::string& caption, int check)
{
    const std::string checkText(1, DigitCharacter(check));
    return {{}, Form::Modules, caption + checkText, checkText, check};
}

constexpr bool Between(char character, char first, char last)
{
    return character >= first && character <= last;
}

} // namespace

Pattern Calc_JAN(const Input& input)
{
    const std::string& caption = input.Caption;
    if ((caption.size() != 7 && caption.size() != 12) || !IsWrittenIn(Digits, caption))
        return {};

    Pattern pattern = WithCheckDigit(caption, Modulus10(caption));
    // A view into `pattern.Symbol`, which must stay unchanged while the elements are built.
    const std::string_view digits = pattern.Symbol;
    // For 4901234567894 the leading 4 selects ABAABB for 901234, and the other twelve digits are
    // drawn.
    pattern.Elements =
        caption.size() == 7 ? TwoHalves(digits) : TwoHalves(digits.substr(1), Ean13Sets[digits[0] - '0']);
    return pattern;
}

Pattern Calc_UPC(const Input& input)
{
    const std::string& caption = input.Caption;
    const bool isShort = caption.size() == 7;
    const std::string longForm = isShort ? UPCE2A(caption) : caption;
    // An empty long form, from a short number that cannot be expanded, fails the length test.
    if (longForm.size() != 11 || !IsWrittenIn(Digits, caption))
        return {};

    // The check digit comes from the long form but is appended to the short one: 0123456 expands
    // to 01234500006, whose check digit 5 gives 01234565.
    Pattern pattern = WithCheckDigit(caption, Modulus10(longForm));
    pattern.Elements = isShort ? "101" + Modules(caption.substr(1), UpcESets[pattern.CheckValue]) + "0101010"
                               : TwoHalves(pattern.Symbol);
    return pattern;
}

std::string UPCE2A(std::string_view value)
{
    if (value.size() != 7 || value[0] != '0')
        return {};

    // The last digit tells where the zeros were taken out.
    const std::string e(value);
    // The extra conditions here and below refuse a number that belongs to another ending, so that
    // a long number has one short form. With e[5] = '0' the zeros would run on, which is the case
    // of ending 4.
    if (Between(e[6], '5', '9') && e[5] != '0')
        return e.substr(0, 6) + "0000" + e[6];
    if (e[6] == '4' && e[4] != '0')
        return e.substr(0, 5) + "00000" + e[5];
    if (e[6] == '3' && Between(e[3], '3', '9'))
        return e.substr(0, 4) + "00000" + e.substr(4, 2);
    // The last digit returns to fourth place: 0120341 becomes 01210000034.
    if (Between(e[6], '0', '2'))
        return e.substr(0, 3) + e[6] + "0000" + e.substr(3, 3);
    return {};
}

// The conditions exclude one another through a[5], a[4] and a[3], so at most one applies. Only the
// length, the leading zero and the places tested are checked, not that the rest are digits.
std::string UPCA2E(std::string_view value)
{
    if (value.size() != 11 || value[0] != '0')
        return {};

    const std::string a(value);
    if (value.substr(6, 4) == "0000" && a[5] != '0' && Between(a[10], '5', '9'))
        return a.substr(0, 6) + a[10];
    if (value.substr(5, 5) == "00000" && a[4] != '0')
        return a.substr(0, 5) + a[10] + '4';
    if (value.substr(4, 5) == "00000" && Between(a[3], '3', '9'))
        return a.substr(0, 4) + a.substr(9, 2) + '3';
    if (value.substr(4, 4) == "0000" && Between(a[3], '0', '2'))
        return a.substr(0, 3) + a.substr(8, 3) + a[3];
    return {};
}

} // namespace Kivaro::Bars
