#pragma once

#include <kivaro/Export.h>

#include <QStringList>

/// \file
/// The layout of statements for a human reader. Widths are in half-width units, so that columns line up in
/// a fixed-pitch Japanese font.
namespace Kivaro {

/// `text` without blanks, control characters and full-width spaces at either end; `text` itself when it has
/// none there.
KIVARO_EXPORT QString TrimFull(const QString& text);

/// The trimmed text, padded to `width`. A wider text is never cut.
KIVARO_EXPORT QString AlignLeftText(QStringView text, int width, QChar pad = u' ');
KIVARO_EXPORT QString AlignCenterText(QStringView text, int width, QChar pad = u' ');
KIVARO_EXPORT QString AlignRightText(QStringView text, int width, QChar pad = u' ');

/// Lays out lines of the form "column=literal" as an INSERT or as an UPDATE without its condition:
///
///     insert into T                    update T set
///           (CODE , NAME ,QTY)         CODE='001',NAME=N'abc',QTY=5
///     values('001',N'abc',  5)
///
/// A line ends with the cell that reaches `width`, and the following ones start with `indent`. Each ends in
/// CR LF. Without any column the result is empty.
KIVARO_EXPORT QString FormatSQLText(const QStringList& list, bool isInsert, const QString& tableName,
                                    int width, const QString& indent);

} // namespace Kivaro
