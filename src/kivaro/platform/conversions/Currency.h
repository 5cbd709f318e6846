#pragma once

#include <kivaro/Export.h>

#include <QMetaType>
#include <QStringView>

#include <compare>
#include <optional>

namespace Kivaro::Platform {

/// An amount with exactly four decimals, held as a 64-bit count of ten-thousandths.
///
/// ```cpp
/// const Currency price = Currency::FromText(u"1234.5").value_or(Currency());
/// price.Scaled();     // 12345000
/// price.ToFloat();    // 1234.5
/// ```
///
/// The named constructors round to four decimals, ties to even, and give nothing for a value beyond
/// the range of about ±922 trillion.
class KIVARO_EXPORT Currency
{
public:
    static constexpr int Decimals = 4;
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency FromScaled(qint64 scaled)
    {
        Currency amount;
        amount.FScaled = scaled;
        return amount;
    }
    static std::optional<Currency> FromFloat(long double value);
    /// Reads the digits themselves, without a detour through floating point.
    static std::optional<Currency> FromText(QStringView text);

    constexpr qint64 Scaled() const { return FScaled; }
    constexpr long double ToFloat() const { return static_cast<long double>(FScaled) / Scale; }

    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    qint64 FScaled = 0;
};

} // namespace Kivaro::Platform

Q_DECLARE_METATYPE(Kivaro::Platform::Currency)
