#pragma once

#include <kivaro/platform/data/TFieldDef.h>

class QSqlDatabase;
class QSqlQuery;

namespace Kivaro::Platform {

/// The field definitions for the columns of a result, by the types that the database declares for them.
/// Ask before the query is finished.
///
/// Every character type gives a string field and a bit an integer field, so that controls can be bound to
/// them; PostgreSQL's boolean, which takes no number, gives a string field, and so does its money, whose text
/// follows the server's locale ("$1,234.50", "￥1,235") and goes back as it came. SQLite declares no type for
/// an expression or a renamed column; there the first row decides.
TFieldDefs FieldDefsOf(const QSqlDatabase& database, const QSqlQuery& query);

} // namespace Kivaro::Platform
