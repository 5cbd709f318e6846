#include <kivaro/barcode/logic/BarElements.h>
#include <kivaro/barcode/logic/BarPatterns.h>

#include <array>
#include <vector>

namespace Kivaro::Bars {

namespace {

/// The shift characters as a caption writes them. Their values follow those of `Code39Characters`.
constexpr std::array<std::string_view, 4> Shifts{"<$>", "<%>", "</>", "<+>"};

// AIM USS Code 93, by value.
constexpr std::array<std::string_view, Code39Characters.size() + Shifts.size()> Widths{
    // clang-format off
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211",
    // clang-format on
};
constexpr std::string_view Start = "111141";
constexpr std::string_view Stop = "1111411";

std::string_view TextOf(std::size_t value)
{
    const std::size_t plain = Code39Characters.size();
    return value < plain ? Code39Characters.substr(value, 1) : Shifts[value - plain];
}

/// Nothing when the caption holds anything else than the texts of the values.
std::vector<std::size_t> ReadValues(std::string_view caption)
{
    std::vector<std::size_t> values;
    while (!caption.empty()) {
        std::size_t value = 0;
        while (!caption.starts_with(TextOf(value))) {
            if (++value == Widths.size())
                return {};
        }
        values.push_back(value);
        caption.remove_prefix(TextOf(value).size());
    }
    return values;
}

/// The weights rise from 1 at the right end to `maxWeight`, and start again.
std::size_t CheckValue(const std::vector<std::size_t>& values, std::size_t maxWeight)
{
    std::size_t sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        sum += values[values.size() - 1 - i] * (i % maxWeight + 1);
    return sum % Widths.size();
}

} // namespace

Pattern Calc_CODE93(const Input& input)
{
    std::vector<std::size_t> values = ReadValues(input.Caption);
    if (values.empty())
        return {};

    Pattern pattern{FromWidths(Start), Form::Modules, input.Caption, {}};
    for (const std::size_t maxWeight : {20, 15}) {
        values.push_back(CheckValue(values, maxWeight));
        if (input.SymbolCdDisp)
            pattern.CheckText += TextOf(values.back());
    }
    for (const std::size_t value : values)
        pattern.Elements += FromWidths(Widths[value]);
    pattern.Elements += FromWidths(Stop);
    if (input.SymbolCdDisp)
        pattern.Symbol = '(' + input.Caption + pattern.CheckText + ')';
    return pattern;
}

} // namespace Kivaro::Bars
