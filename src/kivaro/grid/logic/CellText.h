#pragma once

#include <kivaro/platform/conversions/Dates.h>
#include <kivaro/platform/conversions/Decimal.h>

#include <QString>

/// \file
/// Numbers as the grid's cells hold them. Thousands separators are ignored wherever they stand, and a
/// text that is no number counts as 0.
namespace Kivaro::SDBGrid {

Platform::Extended UnformatToFloat(const QString& text);
int UnformatToInt(const QString& text);
/// `text` without its separators and otherwise as it is, or "0".
QString UnformatNumber(const QString& text);

/// Drops the fraction, towards zero.
Platform::Extended TruncFraction(Platform::Extended value);

/// Empty for a value before 1902-09-26, which is taken to mean "no date".
QString FormatDateTimeIfValid(QStringView pattern, Platform::TDateTime value);

/// Turns each `separator` outside double quotes into a line break.
QString BreakLines(const QString& text, QChar separator);
/// `text` with another sub-value at `index`; nothing when there is no such sub-value.
std::optional<QString> WithSubValue(const QString& text, QChar separator, int index, const QString& value);

} // namespace Kivaro::SDBGrid
