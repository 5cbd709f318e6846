/*
 * Writes a caption as Code 39 between two asterisks, with an optional modulus 43 check character.
 * A character's position in `Code39Characters` is both its value in the sum and its row in
 * `Widths`.
 */
#include <kivaro/barcode/logic/BarElements.h>
#include <kivaro/barcode/logic/BarPatterns.h>

#include <array>

namespace Kivaro::Bars {

namespace {

// ISO/IEC 16388, in the order of `Code39Characters`: 1 narrow, 2 wide.
constexpr std::array<std::string_view, Code39Characters.size()> Widths{
    // clang-format off
    "111221211", "211211112", "112211112", "212211111", "111221112", "211221111", "112221111", "111211212",
    "211211211", "112211211", "211112112", "112112112", "212112111", "111122112", "211122111", "112122111",
    "111112212", "211112211", "112112211", "111122211", "211111122", "112111122", "212111121", "111121122",
    "211121121", "112121121", "111111222", "211111221", "112111221", "111121221", "221111112", "122111112",
    "222111111", "121121112", "221121111", "122121111", "121111212", "221111211", "122111211", "121212111",
    "121211121", "121112121", "111212121",
    // clang-format on
};
constexpr std::string_view Asterisk = "121121211";

} // namespace

Pattern Calc_CODE39(const Input& input)
{
    // The positions found below index `Widths` without a further test, so foreign characters must
    // be turned away here.
    if (!IsWrittenIn(Code39Characters, input.Caption))
        return {};

    Pattern pattern{Discrete(Asterisk), Form::TwoWidths, {}, {}};
    std::size_t sum = 0;
    for (const char character : input.Caption) {
        const std::size_t value = Code39Characters.find(character);
        pattern.Elements += Discrete(Widths[value]);
        sum += value;
    }
    if (input.CD) {
        // The sum has no weights: values 30 and 20 give 50 % 43 = 7. Swapped characters therefore
        // yield the same check character.
        pattern.CheckValue = static_cast<int>(sum % Widths.size());
        pattern.Elements += Discrete(Widths[pattern.CheckValue]);
        if (input.SymbolCdDisp)
            pattern.CheckText = Code39Characters[pattern.CheckValue];
    }
    pattern.Elements += Discrete(Asterisk);
    // `CheckText` is still empty unless the check character was both added and wanted in the text.
    pattern.Symbol = '*' + input.Caption + pattern.CheckText + '*';
    return pattern;
}

} // namespace Kivaro::Bars
