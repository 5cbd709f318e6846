#pragma once

#include <QSqlQuery>

#include <optional>

/// What the client libraries under Qt's drivers know and the drivers do not pass on. Nothing here loads a
/// library: each is there exactly when its driver is in use, and a query of another driver gets nothing.
namespace Kivaro::Platform {

/// The text of a value in the current row of a result of Qt's PostgreSQL driver; empty when there is none.
QByteArray PostgresText(const QSqlQuery& query, int column);

/// Whether the query is one of Qt's ODBC driver, and the functions below can be reached.
bool HasOdbcFunctions(const QSqlQuery& query);
/// The text of a value in the current row, or nothing for null. ODBC hands each value over once, so this has
/// to come before the driver's own reading, which then gets nothing.
std::optional<QByteArray> OdbcText(const QSqlQuery& query, int column);
/// The name that ODBC's driver gives the type of a column of the result, such as "money".
QByteArray OdbcTypeName(const QSqlQuery& query, int column);

} // namespace Kivaro::Platform
