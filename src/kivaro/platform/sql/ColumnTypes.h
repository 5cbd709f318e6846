#pragma once

#include <kivaro/platform/data/TFieldDef.h>

class QSqlDatabase;
class QSqlRecord;

namespace Kivaro::Platform {

/// The field definitions for the columns of a result, by the types that the database declares for them.
///
/// Every character type gives a string field and a bit an integer field, so that controls can be bound to
/// them; PostgreSQL's boolean, which takes no number, gives a string field. SQLite declares no type for an
/// expression or a renamed column; there the first row decides.
TFieldDefs FieldDefsOf(const QSqlDatabase& database, const QSqlRecord& columns);

} // namespace Kivaro::Platform
