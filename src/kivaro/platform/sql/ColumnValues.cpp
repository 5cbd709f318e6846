/*
 * Sorts the columns of a result into kinds once, on construction, and then reads a value of the
 * current row by its column's kind. Times are taken as text, truth values and ODBC's uuids are
 * rewritten, and the rest comes from the driver as it is. The query is held by reference, so it
 * has to outlive the object, and the caller moves it from row to row.
 */
#include <kivaro/platform/sql/ColumnValues.h>

#include <kivaro/platform/sql/ClientLibraries.h>

#include <QSqlDriver>
#include <QSqlField>

namespace Kivaro::Platform {

namespace {

/// What PostgreSQL's ODBC driver writes for 'infinity' and '-infinity', back in the server's words.
QString PostgresInfinity(const QByteArray& text)
{
    if (text == "9999-12-31 23:59:59")
        return QStringLiteral("infinity");
    return text == "9999-01-01 00:00:00 BC" ? QStringLiteral("-infinity") : QString::fromLatin1(text);
}

} // namespace

ColumnValues::ColumnValues(const QSqlDatabase& database, QSqlQuery& query)
    : FQuery(query),
      FIsOdbc(database.driverName() == u"QODBC"),
      FIsPostgres(database.driver()->dbmsType() == QSqlDriver::PostgreSQL)
{
    const QSqlRecord columns = query.record();
    constexpr int OdbcUuid = -11;
    for (int i = 0; i < columns.count(); ++i) {
        const QSqlField column = columns.field(i);
        const int type = column.metaType().id();
        // SQL Server's datetime2 has finer digits too, and its ODBC driver takes the same reading.
        const bool isTime = type == QMetaType::QDateTime ||
                            ((type == QMetaType::QTime || type == QMetaType::QDate) && FIsPostgres);
        // Without PostgreSQL, a date or a time of day is no time here and stays `Plain`.
        if (isTime && (FIsPostgres || FIsOdbc))
            FKinds.append(type == QMetaType::QDateTime ? Moment : type == QMetaType::QDate ? Day : Time);
        else if (!FIsPostgres)
            FKinds.append(Plain);
        else if (type == QMetaType::Bool)
            FKinds.append(Truth);
        else
            FKinds.append(FIsOdbc && column.typeID() == OdbcUuid ? Uuid : Plain);
    }
}

QVariant ColumnValues::Value(int column)
{
    switch (FKinds[column]) {
    case Time:
    case Day:
    case Moment:
        return TimeText(column);
    case Truth:
        // Null is tested first, since toBool() would make it false and so "0".
        return FQuery.isNull(column) ? QVariant()
                                     : QVariant(QString(FQuery.value(column).toBool() ? u'1' : u'0'));
    case Uuid:
        return FQuery.isNull(column) ? QVariant() : QVariant(FQuery.value(column).toString().toLower());
    default:
        return FQuery.value(column);
    }
}

QVariant ColumnValues::TimeText(int column)
{
    if (FIsOdbc) {
        if (!HasOdbcFunctions(FQuery))
            return FQuery.value(column);
        // The missing text tells of a null; asking the driver by isNull() first could use up the
        // value.
        const std::optional<QByteArray> text = OdbcText(FQuery, column);
        if (!text)
            return {};
        return FIsPostgres && FKinds[column] == Moment ? PostgresInfinity(*text) : QString::fromLatin1(*text);
    }
    if (FQuery.isNull(column))
        return {};
    const QByteArray text = PostgresText(FQuery, column);
    // Null is already ruled out here, so an empty text means that none could be had, and the
    // driver's reading stands in.
    return text.isEmpty() ? FQuery.value(column) : QVariant(QString::fromLatin1(text));
}

} // namespace Kivaro::Platform
