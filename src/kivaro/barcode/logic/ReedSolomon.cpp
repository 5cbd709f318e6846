#include <kivaro/barcode/logic/ReedSolomon.h>

#include <cassert>

namespace Kivaro::QR {

namespace {

// The powers twice over, so that a sum of two logarithms needs no reduction.
constexpr auto Powers = [] {
    std::array<std::uint8_t, 510> powers{};
    for (std::size_t i = 0; i < powers.size(); ++i)
        powers[i] = byExpToInt[i % 255];
    return powers;
}();

} // namespace

void GetRSCodeWord(std::span<std::uint8_t> work, int dataWords, int correctionWords)
{
    const std::uint8_t* generator = byRSExp[correctionWords];
    assert(generator && dataWords + correctionWords <= std::ssize(work));

    for (int i = 0; i < dataWords; ++i) {
        if (work[i] == 0)
            continue;
        const int factor = byIntToExp[work[i]];
        for (int j = 0; j < correctionWords; ++j)
            work[i + 1 + j] ^= Powers[generator[j] + factor];
    }
}

} // namespace Kivaro::QR
