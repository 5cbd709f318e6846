#pragma once

#include <kivaro/platform/conversions/Decimal.h>

#include <QString>

/// \file
/// Numbers to text and back, always with "." and "," whatever the locale of the process.
///
/// A `Decimal` argument takes an integer, a floating-point value or a `Currency`, and loses no digit of it.
/// The formatters round halves away from zero and never write a negative zero. The readers admit blanks
/// around a number but no thousands separators.
namespace Kivaro::Platform {

/// The shortest text that holds the value: "1234.5". Only beyond twenty places does it take an exponent.
KIVARO_EXPORT QString FloatToStr(const Decimal& value);

/// Exactly `decimals` decimals, with thousands separators when `grouped`: "1,234.50".
KIVARO_EXPORT QString FormatFixed(const Decimal& value, int decimals, bool grouped = false);

/// At least `digits` digits, after the sign: "-00042".
KIVARO_EXPORT QString ZeroFilled(qint64 value, int digits);

/// Formats by a mask such as "#,##0.00;(#,##0.00);-".
///
///     0        a digit                      #        a digit, unless it is a leading or trailing zero
///     .        the decimal point            ,        anywhere: separate the thousands
///     E+00     an exponent (E- omits +)     'x' "x"  literal text, as is every other character
///     ;        ends the section for positive values; those for negative values and zero may follow
///
/// An empty mask gives `FloatToStr`.
KIVARO_EXPORT QString FormatFloat(QStringView mask, const Decimal& value);

KIVARO_EXPORT std::optional<Extended> TryStrToFloat(QStringView text);
KIVARO_EXPORT Extended StrToFloatDef(QStringView text, Extended fallback);

KIVARO_EXPORT std::optional<qint64> TryStrToInt64(QStringView text);
KIVARO_EXPORT qint64 StrToInt64Def(QStringView text, qint64 fallback);
KIVARO_EXPORT std::optional<int> TryStrToInt(QStringView text);
KIVARO_EXPORT int StrToIntDef(QStringView text, int fallback);

KIVARO_EXPORT Currency StrToCurrDef(QStringView text, Currency fallback);

/// The nearest integer, ties to even. Like `Trunc`, it stops at the ends of the range, and gives 0 for NaN.
KIVARO_EXPORT qint64 Round(Extended value);
/// The value cut towards zero.
KIVARO_EXPORT qint64 Trunc(Extended value);

} // namespace Kivaro::Platform
