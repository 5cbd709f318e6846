#include <kivaro/barcode/logic/BarElements.h>
#include <kivaro/barcode/logic/BarPatterns.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace Kivaro::Bars {

namespace {

constexpr std::size_t Places = 20;

/// The characters that stand for the values 0 to 10. The control codes CC1 to CC8 follow them.
constexpr std::string_view PlainCharacters = "0123456789-";
constexpr int CC1 = 11;
constexpr int CC4 = 14;

// Japan Post's customer barcode, by value: 7 long, 6 upper, 3 lower, 2 timing bar.
constexpr std::array<std::string_view, 19> BarsOfValue{"722", "772", "736", "376", "763", "727", "367",
                                                       "673", "637", "277", "272", "362", "326", "632",
                                                       "236", "623", "263", "227", "777"};

constexpr bool IsLeadByte(char character)
{
    const auto byte = static_cast<unsigned char>(character);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

/// Always `Places` values, filled up with CC4.
std::vector<int> ReadValues(std::string_view text)
{
    std::vector<int> values;
    for (std::size_t at = 0; at < text.size() && values.size() < Places; ++at) {
        const char character = text[at];
        if (const std::size_t value = PlainCharacters.find(character); value != std::string_view::npos) {
            values.push_back(static_cast<int>(value));
        } else if (character >= 'A' && character <= 'Z' && values.size() + 2 <= Places) {
            values.push_back(CC1 + (character - 'A') / 10);
            values.push_back((character - 'A') % 10);
        } else if (character == ' ' || (character >= 'A' && character <= 'Z')) {
            values.push_back(CC4);
        } else if (IsLeadByte(character)) {
            ++at; // The second byte of a Japanese character may look like a capital.
        }
    }
    values.resize(Places, CC4);
    return values;
}

} // namespace

Pattern Calc_CUSTOMER(const Input& input)
{
    std::string text = input.Caption;
    text.resize(std::max(text.size(), Places), ' ');

    std::vector<int> values = ReadValues(std::string_view(text).substr(0, Places));
    const int modulus = static_cast<int>(BarsOfValue.size());
    const int check = (modulus - std::accumulate(values.begin(), values.end(), 0) % modulus) % modulus;
    values.push_back(check);

    std::string elements = "007030";
    for (const int value : values) {
        for (const char bar : BarsOfValue[value])
            elements += {bar, '0'};
    }
    const std::string checkText(1, check < CC1 ? PlainCharacters[check] : ' ');
    return {elements + "307000", Form::FourState, text + checkText, checkText};
}

} // namespace Kivaro::Bars
