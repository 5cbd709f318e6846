/*
 * Both factories build a Decimal and leave the rounding and the range check to its ToCurrency,
 * whose empty result they pass on.
 */
#include <kivaro/platform/conversions/Currency.h>

#include <kivaro/platform/conversions/Decimal.h>

namespace Kivaro::Platform {

std::optional<Currency> Currency::FromFloat(long double value)
{
    return Decimal(value).ToCurrency();
}

std::optional<Currency> Currency::FromText(QStringView text)
{
    const std::optional<Decimal> number = Decimal::Parse(text);
    return number ? number->ToCurrency() : std::nullopt;
}

} // namespace Kivaro::Platform
