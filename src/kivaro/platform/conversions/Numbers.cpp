/*
 * Writes numbers as text and reads them back, with `Decimal` between the two so that digits are
 * laid out in decimal. The formatters settle special values and rounding first, then leave the
 * digits to one routine that neither rounds nor checks. The readers give an empty optional for
 * unusable text, and their `Def` forms put the caller's fallback in its place.
 */
#include <kivaro/platform/conversions/Numbers.h>

#include <QVarLengthArray>

#include <cmath>
#include <limits>
#include <utility>

namespace Kivaro::Platform {

namespace {

QString Positional(const Decimal& number, int wholeDigits, int decimals, bool grouped)
{
    QVarLengthArray<QChar, 64> text;
    if (number.IsNegative())
        text.append(u'-');
    // `Point()` counts the digits before the decimal point, so 1234.5 has 4 and its whole digits
    // are indexes 0 to 3. With a larger `wholeDigits` the indexes start below 0: -42 filled to
    // five digits begins at -3 and gives "-00042".
    for (int place = qMax(number.Point(), wholeDigits); place > 0; --place) {
        text.append(QLatin1Char(number.DigitAt(number.Point() - place)));
        // `place > 1` keeps a comma from following the units digit, since 1 % 3 is 1 too.
        if (grouped && place > 1 && place % 3 == 1)
            text.append(u',');
    }
    if (decimals > 0)
        text.append(u'.');
    for (int i = 0; i < decimals; ++i)
        text.append(QLatin1Char(number.DigitAt(number.Point() + i)));
    return QString(text.constData(), text.size());
}

} // namespace

QString FloatToStr(const Decimal& value)
{
    constexpr int mostPlaces = 20;
    if (value.IsNaN())
        return QStringLiteral("NAN");
    if (!value.IsFinite())
        return value.IsNegative() ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (qAbs(value.Point()) <= mostPlaces)
        return Positional(value, 1, value.Decimals(), false);
    // Shifting by the exponent leaves one whole digit, so the recursion ends in the branch above:
    // 1.5 × 10^25 has point 26 and becomes "1.5E25".
    const int exponent = value.Point() - 1;
    return FloatToStr(value.Shifted(-exponent)) + u'E' + QString::number(exponent);
}

QString FormatFixed(const Decimal& value, int decimals, bool grouped)
{
    if (!value.IsFinite())
        return FloatToStr(value);
    // `Positional` only copies digits, so rounding must come first: 9.996 at two decimals carries
    // over to "10.00". A negative count acts as 0.
    return Positional(value.Rounded(qMax(decimals, 0)), 1, decimals, grouped);
}

QString ZeroFilled(qint64 value, int digits)
{
    return Positional(value, qMax(digits, 1), 0, false);
}

std::optional<Extended> TryStrToFloat(QStringView text)
{
    const std::optional<Decimal> number = Decimal::Parse(text);
    if (!number)
        return std::nullopt;
    const Extended value = number->ToFloat();
    // An infinite result counts as unreadable, so `StrToFloatDef` answers it with its fallback.
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

Extended StrToFloatDef(QStringView text, Extended fallback)
{
    return TryStrToFloat(text).value_or(fallback);
}

std::optional<qint64> TryStrToInt64(QStringView text)
{
    // Refuses the notation, not the value: "1.0" and "1E3" are no integers here.
    const auto marksFloat = [](QChar c) { return c == u'.' || c == u'E' || c == u'e'; };
    if (std::ranges::any_of(text, marksFloat))
        return std::nullopt;
    const std::optional<Decimal> number = Decimal::Parse(text);
    return number ? number->ToInt64() : std::nullopt;
}

qint64 StrToInt64Def(QStringView text, qint64 fallback)
{
    return TryStrToInt64(text).value_or(fallback);
}

std::optional<int> TryStrToInt(QStringView text)
{
    const std::optional<qint64> value = TryStrToInt64(text);
    // 3000000000 fits a `qint64` but no `int`, and gives nothing rather than a wrapped number.
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

int StrToIntDef(QStringView text, int fallback)
{
    return TryStrToInt(text).value_or(fallback);
}

Currency StrToCurrDef(QStringView text, Currency fallback)
{
    return Currency::FromText(text).value_or(fallback);
}

qint64 Round(Extended value)
{
    return Trunc(std::rint(value));
}

qint64 Trunc(Extended value)
{
    using Limits = std::numeric_limits<qint64>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<Extended>(Limits::max()))
        return Limits::max();
    return value <= static_cast<Extended>(Limits::min()) ? Limits::min() : static_cast<qint64>(value);
}

} // namespace Kivaro::Platform
