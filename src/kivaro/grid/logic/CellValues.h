#pragma once

#include <kivaro/grid/logic/ColumnFormat.h>
#include <kivaro/grid/logic/EraTable.h>

/// \file
/// Between the text of a cell and its value, by the rules of its column.
namespace Kivaro::SDBGrid {

/// How the typed accessors report a failure.
inline const QString InvalidRow = QStringLiteral("Invalid Row");
inline const QString InvalidFieldName = QStringLiteral("Invalid Field Name");
inline const QString InvalidIndex = QStringLiteral("Invalid Index");
inline const QString InvalidValueField = QStringLiteral("Invalid Value Field");
inline const QString InvalidFormat = QStringLiteral("Invalid Format");
inline const QString NotDateField = QStringLiteral("Not Date Field");
inline const QString InvalidDateFormat = QStringLiteral("Invalid Date Format");
inline const QString InvalidTimeFormat = QStringLiteral("Invalid Time Format");

/// What an empty date cell reads as: 1900/01/01.
inline constexpr Platform::TDateTime EmptyDate = 2;

/// The `FormatDateTime` pattern of a date or time type; empty for the others.
QStringView PatternOf(TSNumericType type);

/// A date or time in the column's own form; nothing when `text` is none, or the column has another type.
std::optional<QString> CanonicalDateTime(const ColumnFormat& format, const QString& text);

/// Checks what the user has entered and, when it passes, puts `text` into the column's form.
TSErrorType FormatEntry(const ColumnFormat& format, QString& text);

/// The cell text for a number, regardless of the limits; nothing unless the column is numeric.
std::optional<QString> TextOfNumber(const ColumnFormat& format, const Platform::Decimal& value);
/// The cell text for a text of the program; nothing for a date or time that cannot be read.
std::optional<QString> TextOfText(const ColumnFormat& format, const QString& value);

/// A value, and either its text or why there is none.
template <class T>
struct Reading {
    T Value{};
    QString Report;
};

/// A number without separators; any other text as it is.
QString ReadText(const ColumnFormat& format, const QString& cell);
Reading<Platform::Extended> ReadFloat(const ColumnFormat& format, const QString& cell);
Reading<Platform::Currency> ReadCurrency(const ColumnFormat& format, const QString& cell);
/// `rounding` is "ROUNDUP", "TRUNC", or anything else for the nearest. A date gives its day number.
Reading<qint64> ReadInteger(const ColumnFormat& format, const QString& cell, QStringView rounding);
/// -1 for a cell that holds no date. `mask` is the pattern of an era date's report.
Reading<Platform::TDateTime> ReadDate(const ColumnFormat& format, const QString& cell, const EraTable& eras,
                                      QStringView mask);

/// What a data cell shows through the column's `mask`, which may be empty.
QString MaskedText(const ColumnFormat& format, const QString& cell, const EraTable& eras, QStringView mask);

} // namespace Kivaro::SDBGrid
