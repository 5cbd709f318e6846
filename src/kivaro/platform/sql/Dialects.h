#pragma once

#include <QString>

/// \file
/// What SQLite and PostgreSQL do not know of SQL Server's dialect, said their way. Literals and comments are
/// left alone.
namespace Kivaro::Platform {

///     N'text'                            'text'
///     0x0AFF                             X'0AFF'
///     GETDATE()                          the local time as '2012/04/05 13:05:09.123'
///     from DB.dbo.T, from DB..T          from T (also after into, update, join and table)
///     set fmtonly on ... set fmtonly off the statement between them, without its rows
QString AdaptToSqlite(QStringView statement);

/// The same, but a binary literal becomes decode('0AFF', 'hex'), GETDATE() the statement's local time as a
/// timestamp, and a table's name keeps its qualifiers. PostgreSQL takes N'...' for a fixed-length text, which
/// drops its trailing blanks; a plain literal keeps them. Its own E'...' and $tag$...$tag$ are literals too.
QString AdaptToPostgres(QStringView statement);

/// Whether a table's or column's name can stand in a statement without quotes: letters, digits and
/// underscores, no digit first. Whether the engine reads it in the case in which it is written is another
/// matter.
bool IsPlainName(QStringView name);

/// The engines whose own words `IsReservedWord` knows.
enum class SqlEngine { Sqlite, Postgres, SqlServer };

/// Whether the engine takes the name, in any case, for one of its own words, such as "order" or "user", so
/// that a table or column of that name has to be quoted.
bool IsReservedWord(QStringView name, SqlEngine engine);

/// The name between the quotes of SQL, which SQLite, PostgreSQL and SQL Server take, or SQL Server's own
/// brackets.
QString QuotedName(QStringView name, bool brackets = false);

} // namespace Kivaro::Platform
