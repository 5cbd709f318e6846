#pragma once

#include <kivaro/input/logic/ValueType.h>
#include <kivaro/platform/conversions/Dates.h>
#include <kivaro/platform/conversions/Decimal.h>

#include <optional>

/// \file
/// Between the text of an edit and the numbers, dates and strings that a program exchanges with it.
namespace Kivaro::SEdit {

/// What the date readers answer for a type that is no date or time.
inline constexpr Platform::TDateTime NotADate = -1.0;

/// The number in a numeric edit: four decimals, and every digit of a code too long for Currency.
Platform::Decimal ReadValue(QStringView text);

enum class Rounding { Nearest, Up, TowardsZero };
/// The number in a numeric edit as an integer. Halves go up, also below zero.
qint64 ReadRounded(QStringView text, Rounding rounding);

Platform::Extended ReadFloat(const ValueType& type, const QString& text);
Platform::Currency ReadCurrency(const ValueType& type, const QString& text);
qint64 ReadInteger(const ValueType& type, const QString& text);
/// An empty date is 1900-01-01, an unreadable one 1899-12-31, and an empty or unreadable time midnight.
Platform::TDateTime ReadDateTime(const ValueType& type, const QString& text);
/// The form in which a valid, formatted text is handed to the program.
QString ExchangeText(const ValueType& type, const QString& text, int maxLength);

/// What writing a value does to an edit.
struct Written {
    enum { Ignore, Clear, Set } Action = Ignore;
    QString Text = {};
};

Written WriteNumber(const ValueType& type, const Platform::Decimal& value);
Written WriteInteger(const ValueType& type, qint64 value);
Written WriteDateTime(const ValueType& type, Platform::TDateTime value);
/// `value`, with the slashes put into a date that is exchanged as digits.
QString WriteString(const ValueType& type, const QString& value);

} // namespace Kivaro::SEdit
