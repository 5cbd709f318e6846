#pragma once

#include <kivaro/Export.h>

#include <QDateTime>
#include <QString>

#include <optional>

/// \file
/// Dates and times as numbers, and as texts of the form "2012/04/05 13:05:09.123" in every locale.
namespace Kivaro::Platform {

/// The whole part counts days since 1899-12-30, and the fraction is the time of day. Before that day the
/// two are still read apart: -1.25 is six in the morning of 1899-12-29.
using TDateTime = double;

/// Whether the calendar has that day, in the years 1 to 9999.
KIVARO_EXPORT bool IsValidDate(int year, int month, int day);
/// Throws `EConvertError` for a day that is not valid.
KIVARO_EXPORT TDateTime EncodeDate(int year, int month, int day);
/// The day of `value`; an invalid date outside the years 1 to 9999.
KIVARO_EXPORT QDate DecodeDate(TDateTime value);
/// The time of day of `value`, to the millisecond.
KIVARO_EXPORT QTime DecodeTime(TDateTime value);

/// The date and clock time as they stand, whatever the time zone. An invalid date counts as day 0.
KIVARO_EXPORT TDateTime FromQDateTime(QDate date, QTime time = {});
KIVARO_EXPORT TDateTime FromQDateTime(const QDateTime& value);
KIVARO_EXPORT QDateTime ToQDateTime(TDateTime value);

/// Reads a date, a time, or both with blanks between them.
///
/// A date is "y/m/d", or "m/d" in the current year; a year of one or two digits is the nearest that ends in
/// them. A time is "h:n", "h:n:s" or "h:n:s.fraction".
KIVARO_EXPORT std::optional<TDateTime> TryStrToDateTime(QStringView text);
KIVARO_EXPORT TDateTime StrToDateTimeDef(QStringView text, TDateTime fallback);
/// Reads a date alone, or throws `EConvertError`.
KIVARO_EXPORT TDateTime StrToDate(QStringView text);

/// Formats by a pattern such as "yyyy/mm/dd hh:nn:ss.zzz", whose letters may be of either case.
///
///     yy yyyy   year                     h hh     hour               am/pm    twelve-hour clock
///     m mm      month; minute after h    n nn     minute             'x' "x"  literal text, as is every
///     d dd      day                      s ss     second                      other character
///     ddd dddd  木, 木曜日               z zzz    millisecond
///
/// A value outside the years 1 to 9999 gives the empty text.
KIVARO_EXPORT QString FormatDateTime(QStringView pattern, TDateTime value);

} // namespace Kivaro::Platform
