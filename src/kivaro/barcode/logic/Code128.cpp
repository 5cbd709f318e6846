/*
 * Encodes a caption as Code 128, one token at a time. Each token is cut off the caption, looked up
 * in the code set then in force, added to the weighted check sum and to the elements, and last
 * handed to the tracker, which settles the set for the next one. A token that the current set
 * lacks makes the whole result empty; the code never changes sets by itself.
 */
#include <kivaro/barcode/logic/BarElements.h>
#include <kivaro/barcode/logic/BarPatterns.h>

#include <algorithm>
#include <array>

namespace Kivaro::Bars {

namespace {

// The numeric values matter: they index `Starts` and `SpecialNames`, seed the check sum and equal
// the letter minus 'A'.
enum CodeSet { SetA, SetB, SetC };

// Also the modulus of the check sum, so a check value always has a row in `Widths`.
constexpr int ValueCount = 103;

// ISO/IEC 15417, by value.
constexpr std::array<std::string_view, ValueCount> Widths{
    // clang-format off
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131",
    // clang-format on
};
constexpr std::array<std::string_view, 3> Starts{"211412", "211214", "211232"};
// Seven widths instead of six, because the symbol must end with a bar.
constexpr std::string_view Stop = "2331112";

/// Set A from value 64 on. Captions know the character ENQ as "ENO".
constexpr std::array<std::string_view, 32> ControlNames{
    "NUL", "SOH", "STX", "ETX", "EOT", "ENO", "ACK", "BEL", "BS",  "HT",  "LF",
    "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
/// Each set from value 96 on.
constexpr std::array<std::array<std::string_view, 7>, 3> SpecialNames{{
    {"FNC3", "FNC2", "SHIFT", "CODEC", "CODEB", "FNC4", "FNC1"},
    {"FNC3", "FNC2", "SHIFT", "CODEC", "FNC4", "CODEA", "FNC1"},
    {"96", "97", "98", "99", "CODEB", "CODEA", "FNC1"},
}};

/// The token that stands for a value in a set.
std::string TextOf(CodeSet set, int value)
{
    // The special names come first, since set C also spells 96 to 99 as plain numbers there.
    if (value >= 96)
        return std::string(SpecialNames[set][value - 96]);
    if (set == SetC)
        return {DigitCharacter(value / 10), DigitCharacter(value % 10)};
    if (set == SetA && value >= 64)
        return std::string(ControlNames[value - 64]);
    // Set A gets here with 0 to 63 and set B with 0 to 95, so 33 is 'A' in both and 65 is 'a' in
    // set B.
    return value == 95 ? "DEL" : std::string{static_cast<char>(' ' + value)};
}

/// The value of a token in a set, or -1.
int IndexCODE128(CodeSet set, std::string_view token)
{
    // Searching through `TextOf` keeps reading and writing of tokens in step. A single digit is
    // not found in set C, whose tokens have two digits.
    for (int value = 0; value < ValueCount; ++value) {
        if (TextOf(set, value) == token)
            return value;
    }
    return -1;
}

/// Takes the first token off a caption. A bracket at the very end gives an empty one, which no set has.
std::string TakeToken(std::string_view& caption)
{
    const auto take = [&caption](std::size_t from, std::size_t length, std::size_t consumed) {
        std::string token(caption.substr(from, length));
        caption.remove_prefix(std::min(consumed, caption.size()));
        return token;
    };
    if (caption.starts_with('>') || caption.starts_with("<<"))
        return take(1, 1, 2);
    if (!caption.starts_with('<'))
        return take(0, 1, 1);

    // The search starts at 2 so that a name has at least one character. For `<FNC1>` the closing
    // bracket is at 5, which takes 4 characters and consumes 6. Without a closing bracket the rest
    // of the caption is the name.
    const std::size_t close = std::min(caption.find('>', 2), caption.size());
    std::string name = take(1, close - 1, close + 1);
    std::ranges::transform(name, name.begin(), UpperCase);
    return name;
}

/// A token as a caption would write it.
std::string Written(const std::string& token)
{
    if (token == "<" || token == ">")
        return token + token;
    return token.size() > 1 ? '<' + token + '>' : token;
}

/// Follows the changes of code set along a caption.
class SetTracker
{
public:
    explicit SetTracker(CodeSet start) : FCurrent(start) {}

    CodeSet Current() const { return FCurrent; }

    void Pass(std::string_view token)
    {
        if (token == "SHIFT") {
            // A shift lasts for one token, so the set to return to is kept. Set C has no SHIFT,
            // which leaves A and B to swap.
            FShiftedFrom = FCurrent;
            FShifted = true;
            FCurrent = FCurrent == SetA ? SetB : SetA;
        } else if (token.starts_with("CODE")) {
            // CODEA, CODEB and CODEC differ in the last letter.
            FCurrent = static_cast<CodeSet>(token.back() - 'A');
        } else if (FShifted) {
            FCurrent = FShiftedFrom;
            FShifted = false;
        }
    }

private:
    CodeSet FCurrent;
    CodeSet FShiftedFrom = SetA;
    bool FShifted = false;
};

} // namespace

Pattern Calc_CODE128(Input& input)
{
    if (input.Caption.empty())
        return {};
    if (input.StartChar < 'A' || input.StartChar > 'C')
        input.StartChar = 'A';

    SetTracker set(static_cast<CodeSet>(input.StartChar - 'A'));
    Pattern pattern{FromWidths(Starts[set.Current()]), Form::Modules, input.Caption, {}};
    // Modulo 103 those values are 0 to 2, which is what `CodeSet` holds.
    int check = set.Current(); // The start characters have the values 103 to 105.
    int weight = 0;
    for (std::string_view rest = input.Caption; !rest.empty();) {
        const std::string token = TakeToken(rest);
        const int value = IndexCODE128(set.Current(), token);
        if (value < 0)
            return {};
        // Reducing the weight does not change the remainder and keeps the product small for a
        // caption of any length. Starting in set A, "AB" gives 1 * 33 + 2 * 34 = 101.
        weight = (weight + 1) % ValueCount;
        check = (check + weight * value) % ValueCount;
        pattern.Elements += FromWidths(Widths[value]);
        // Only after the lookup, because a token that changes the set is itself encoded in the old
        // one.
        set.Pass(token);
    }
    pattern.Elements += FromWidths(Widths[check]) + FromWidths(Stop);

    if (input.SymbolCdDisp) {
        // The check value is read in the set in force at the end: 101 in set A is shown as
        // `<FNC4>`.
        pattern.CheckText = Written(TextOf(set.Current(), check));
        pattern.Symbol = input.StartChar + input.Caption + pattern.CheckText;
    }
    return pattern;
}

} // namespace Kivaro::Bars
