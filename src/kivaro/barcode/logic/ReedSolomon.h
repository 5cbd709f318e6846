#pragma once

#include <array>
#include <cstdint>
#include <span>

/// \file
/// The error correction of QR codes: arithmetic in GF(256) modulo x^8 + x^4 + x^3 + x^2 + 1.
namespace Kivaro {

/// The powers of the generator 2.
inline constexpr auto byExpToInt = [] {
    std::array<std::uint8_t, 256> powers{};
    unsigned power = 1;
    for (std::uint8_t& entry : powers) {
        entry = static_cast<std::uint8_t>(power);
        power = power << 1 ^ (power & 0x80 ? 0x11D : 0);
    }
    return powers;
}();

/// The logarithms. Zero has none.
inline constexpr auto byIntToExp = [] {
    std::array<std::uint8_t, 256> logarithms{};
    for (int exponent = 0; exponent < 255; ++exponent)
        logarithms[byExpToInt[exponent]] = static_cast<std::uint8_t>(exponent);
    return logarithms;
}();

namespace QR {

/// The logarithms of the coefficients of (x - 2^0) ... (x - 2^(Degree-1)), from the second highest down.
template <int Degree>
constexpr std::array<std::uint8_t, Degree> GeneratorExponents()
{
    std::array<std::uint8_t, Degree + 1> product{1};
    for (int root = 0; root < Degree; ++root) {
        for (int i = root + 1; i > 0; --i) {
            if (product[i - 1] != 0)
                product[i] ^= byExpToInt[(byIntToExp[product[i - 1]] + root) % 255];
        }
    }
    std::array<std::uint8_t, Degree> exponents{};
    for (int i = 0; i < Degree; ++i)
        exponents[i] = byIntToExp[product[i + 1]];
    return exponents;
}

/// Divides a block by its generator polynomial, in place. `work` holds the data code words and then one
/// zero for each error correction code word; those code words take the place of the zeros.
void GetRSCodeWord(std::span<std::uint8_t> work, int dataWords, int correctionWords);

} // namespace QR

inline constexpr auto byRSExp7 = QR::GeneratorExponents<7>();
inline constexpr auto byRSExp10 = QR::GeneratorExponents<10>();
inline constexpr auto byRSExp13 = QR::GeneratorExponents<13>();
inline constexpr auto byRSExp15 = QR::GeneratorExponents<15>();
inline constexpr auto byRSExp16 = QR::GeneratorExponents<16>();
inline constexpr auto byRSExp17 = QR::GeneratorExponents<17>();
inline constexpr auto byRSExp18 = QR::GeneratorExponents<18>();
inline constexpr auto byRSExp20 = QR::GeneratorExponents<20>();
inline constexpr auto byRSExp22 = QR::GeneratorExponents<22>();
inline constexpr auto byRSExp24 = QR::GeneratorExponents<24>();
inline constexpr auto byRSExp26 = QR::GeneratorExponents<26>();
inline constexpr auto byRSExp28 = QR::GeneratorExponents<28>();
inline constexpr auto byRSExp30 = QR::GeneratorExponents<30>();
inline constexpr auto byRSExp32 = QR::GeneratorExponents<32>();
inline constexpr auto byRSExp34 = QR::GeneratorExponents<34>();
inline constexpr auto byRSExp36 = QR::GeneratorExponents<36>();
inline constexpr auto byRSExp38 = QR::GeneratorExponents<38>();
inline constexpr auto byRSExp40 = QR::GeneratorExponents<40>();
inline constexpr auto byRSExp42 = QR::GeneratorExponents<42>();
inline constexpr auto byRSExp44 = QR::GeneratorExponents<44>();
inline constexpr auto byRSExp46 = QR::GeneratorExponents<46>();
inline constexpr auto byRSExp48 = QR::GeneratorExponents<48>();
inline constexpr auto byRSExp50 = QR::GeneratorExponents<50>();
inline constexpr auto byRSExp52 = QR::GeneratorExponents<52>();
inline constexpr auto byRSExp54 = QR::GeneratorExponents<54>();
inline constexpr auto byRSExp56 = QR::GeneratorExponents<56>();
inline constexpr auto byRSExp58 = QR::GeneratorExponents<58>();
inline constexpr auto byRSExp60 = QR::GeneratorExponents<60>();
inline constexpr auto byRSExp62 = QR::GeneratorExponents<62>();
inline constexpr auto byRSExp64 = QR::GeneratorExponents<64>();
inline constexpr auto byRSExp66 = QR::GeneratorExponents<66>();
inline constexpr auto byRSExp68 = QR::GeneratorExponents<68>();

/// The generator polynomials by their degree; null where the standard has none.
inline constexpr auto byRSExp = [] {
    std::array<const std::uint8_t*, 69> byDegree{};
    [&](const auto&... generator) {
        ((byDegree[generator.size()] = generator.data()), ...);
    }(byRSExp7, byRSExp10, byRSExp13, byRSExp15, byRSExp16, byRSExp17, byRSExp18, byRSExp20, byRSExp22,
      byRSExp24, byRSExp26, byRSExp28, byRSExp30, byRSExp32, byRSExp34, byRSExp36, byRSExp38, byRSExp40,
      byRSExp42, byRSExp44, byRSExp46, byRSExp48, byRSExp50, byRSExp52, byRSExp54, byRSExp56, byRSExp58,
      byRSExp60, byRSExp62, byRSExp64, byRSExp66, byRSExp68);
    return byDegree;
}();

} // namespace Kivaro
