#pragma once

#include <kivaro/platform/conversions/Currency.h>

#include <array>
#include <concepts>
#include <string_view>

namespace Kivaro::Platform {

using Extended = long double;

/// A number as its decimal digits: what the formatters take, and what the readers of numbers produce.
///
/// Integers and amounts convert to it exactly. A floating-point value gives the digits that it was written
/// with rather than those of its binary expansion, so 0.1 is 0.1 and 2.675 rounds to 2.68.
class KIVARO_EXPORT Decimal
{
public:
    enum Ties { TiesAwayFromZero, TiesToEven };

    Decimal() = default;
    Decimal(Currency value) { SetScaled(value.Scaled(), Currency::Decimals); }
    Decimal(std::signed_integral auto value) { SetScaled(value, 0); }
    Decimal(std::floating_point auto value) { SetFloat(value); }

    /// Reads "-12.5", ".5" or "1E3", with blanks around it or not. Forty significant digits are kept.
    static std::optional<Decimal> Parse(QStringView text);

    bool IsFinite() const { return FKind == Finite; }
    bool IsNaN() const { return FKind == NaN; }
    bool IsZero() const { return IsFinite() && FCount == 0; }
    bool IsNegative() const { return FNegative; }

    /// The significant digits, without zeros at either end.
    std::string_view Digits() const { return {FDigits.data(), static_cast<size_t>(FCount)}; }
    /// Where the point stands among them: 3 for 123.4, 0 for 0.5 and for zero, -1 for 0.05.
    int Point() const { return FPoint; }
    /// The digit at `index` of `Digits()`, and '0' on either side of them.
    char DigitAt(int index) const { return index >= 0 && index < FCount ? FDigits[index] : '0'; }
    /// How many decimals it takes to write the number in full.
    int Decimals() const { return qMax(0, FCount - FPoint); }

    Decimal Rounded(int decimals, Ties ties = TiesAwayFromZero) const;
    /// The number times ten to the power of `places`.
    Decimal Shifted(int places) const;

    /// The nearest floating-point value; infinite when the number is too large for one.
    Extended ToFloat() const;
    /// The nearest integer or amount, ties to even; nothing when it does not fit.
    std::optional<qint64> ToInt64() const;
    std::optional<Currency> ToCurrency() const;

    friend bool operator==(const Decimal& a, const Decimal& b)
    {
        return a.FKind == b.FKind && a.FNegative == b.FNegative && a.FPoint == b.FPoint &&
               a.Digits() == b.Digits();
    }

private:
    enum Kind : quint8 { Finite, Infinite, NaN };
    static constexpr int Capacity = 40;

    void SetScaled(qint64 scaled, int decimals);
    void SetMagnitude(quint64 scaled, int decimals);
    void SetFloat(Extended value);
    bool SetIfAmount(Extended magnitude);
    void SetShortest(Extended magnitude);
    bool ReadDigits(QStringView& text);
    bool RoundsUp(int kept, Ties ties) const;
    quint64 LeadingDigits(int count) const;
    void Normalize();

    std::array<char, Capacity> FDigits{};
    int FCount = 0;
    int FPoint = 0;
    bool FNegative = false;
    Kind FKind = Finite;
};

} // namespace Kivaro::Platform
