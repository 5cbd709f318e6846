#pragma once

#include <QSqlQuery>
#include <QSqlRecord>

namespace Kivaro::Platform {

/// Reads the values of a result's rows, and puts back what Qt's drivers lose of a server's values.
///
/// The drivers cut a time to the millisecond, and for PostgreSQL's time of day the ODBC one drops the
/// fraction altogether; so a time's text is taken as the server sent it: through ODBC from any server, and
/// from PostgreSQL through either driver, in the session's time zone and with the zone's offset where the
/// server writes one. PostgreSQL's ODBC driver drops that offset, and writes 'infinity' as the last second of
/// 9999, which is read as the 'infinity' that it stands for; a date's infinity it writes as 0000-00-00. From
/// PostgreSQL, a truth value becomes "1" or "0", and ODBC's upper-case uuid is written in the server's lower
/// case. Both of its drivers thus give the same values, but for the offset.
class ColumnValues
{
public:
    ColumnValues(const QSqlDatabase& database, QSqlQuery& query);

    /// The value in a column of the current row. Read the columns of each row in order.
    QVariant Value(int column);

private:
    /// A `Moment` has a date and a time of day, a `Day` only the date, a `Time` only the time.
    enum Kind { Plain, Time, Day, Moment, Truth, Uuid };

    QVariant TimeText(int column);

    QSqlQuery& FQuery;
    QList<Kind> FKinds;
    bool FIsOdbc;
    bool FIsPostgres;
};

} // namespace Kivaro::Platform
