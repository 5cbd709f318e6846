#pragma once

#include <kivaro/Export.h>

#include <string>
#include <string_view>

/// \file
/// The calculators of the twelve symbologies. They turn a caption in code page 932 into a pattern and need
/// neither Qt nor a widget:
///
///     const Bars::Pattern ean = Bars::Calc_JAN({.Caption = "490123456789"}); // ean.Symbol: 4901234567894
///
/// None of them throws: a caption that does not fit its symbology gives an empty `Pattern`.
namespace Kivaro::Bars {

/// What is to be encoded; the members are the properties of `TCBarImage` of the same names.
struct Input {
    std::string Caption;
    bool CD = false;
    bool SymbolCdDisp = false;
    char StartChar = 'a';
    char StopChar = 'a';
    bool LowerCaseLetters = true;
};

/// How the digits of a pattern are read.
enum class Form {
    /// An odd digit d is a bar and an even one a space, d / 2 + 1 modules wide.
    Modules,
    /// The same with 0 to 3 only; the ratio of wide to narrow is left to the drawing.
    TwoWidths,
    /// Each digit is a column of one module: 4 fills its upper third, 2 the middle and 1 the lower.
    FourState,
};

struct Pattern {
    /// One digit an element, from the left, without quiet zones.
    std::string Elements;
    Form Reading = Form::Modules;
    /// The human-readable line.
    std::string Symbol;
    /// The check characters as far as `Symbol` shows them.
    std::string CheckText;
    /// The check character's value; -1 without one, and for Code 128, Code 93 and the postal code.
    int CheckValue = -1;
};

/// EAN-8 for 7 digits, EAN-13 for 12; the check digit is added.
KIVARO_EXPORT Pattern Calc_JAN(const Input& input);
/// UPC-A for 11 digits, UPC-E for 7; the check digit is added.
KIVARO_EXPORT Pattern Calc_UPC(const Input& input);
/// The 11 characters of UPC-A for the 7 of UPC-E, or nothing. Neither has a check digit.
KIVARO_EXPORT std::string UPCE2A(std::string_view value);
/// The reverse; nothing when the number has no short form.
KIVARO_EXPORT std::string UPCA2E(std::string_view value);

/// Interleaved 2 of 5. A leading zero makes the number of digits even.
KIVARO_EXPORT Pattern Calc_ITF(const Input& input);
/// Industrial 2 of 5.
KIVARO_EXPORT Pattern Calc_CTF(const Input& input);
/// IATA 2 of 5, always with a check digit.
KIVARO_EXPORT Pattern Calc_IATA(const Input& input);
KIVARO_EXPORT Pattern Calc_MATRIX(const Input& input);
KIVARO_EXPORT Pattern Calc_NEC(const Input& input);

KIVARO_EXPORT Pattern Calc_CODE39(const Input& input);
/// Codabar. On success the start and stop letters of `input` are left in the case it asks for.
KIVARO_EXPORT Pattern Calc_NW7(Input& input);
/// A start or stop letter as it is kept: A to D, otherwise A, and in the wanted case.
KIVARO_EXPORT char StartStopLetter(char letter, bool lowerCase);

/// `StartChar` 'A', 'B' or 'C' is the first code set; any other is replaced by 'A'. Special symbols and digit
/// pairs are written in angle brackets (`<FNC1>`, `<CODEC><12>`), the brackets themselves twice.
KIVARO_EXPORT Pattern Calc_CODE128(Input& input);
/// The four shift characters are written `<$>`, `<%>`, `</>` and `<+>`.
KIVARO_EXPORT Pattern Calc_CODE93(const Input& input);

/// The customer barcode of Japan Post. Characters that it lacks are skipped, so it never fails.
KIVARO_EXPORT Pattern Calc_CUSTOMER(const Input& input);

} // namespace Kivaro::Bars
