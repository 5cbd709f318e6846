#include <kivaro/platform/sql/ColumnValues.h>

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlResult>

#include <dlfcn.h>

namespace Kivaro::Platform {

namespace {

/// The client libraries that the drivers' plugins have loaded. Nothing here loads one: each is there exactly
/// when its driver is in use.
template <class Function>
Function* LoadedFunction(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

/// Whether the driver's handle is one of the type that its client library takes (as Qt spells it: ODBC's
/// SQLHANDLE is a void*). Another driver's is of no use.
bool IsHandle(const QVariant& handle, const char* type)
{
    return handle.metaType().name() == QByteArrayView(type) && *static_cast<void* const*>(handle.constData());
}

using PQgetvalue = const char*(const void* result, int row, int column);
using PQntuples = int(const void* result);
using SQLGetData = short(void* statement, unsigned short column, short type, void* buffer, long size,
                         long* length);

/// The text of a value of a result of Qt's PostgreSQL driver, which keeps the current row alone, or all of
/// them.
QByteArray PostgresText(const QSqlQuery& query, int column)
{
    const QVariant handle = query.result()->handle();
    if (!IsHandle(handle, "pg_result*"))
        return {};
    // Looked up once the driver is known to have loaded its library.
    static PQgetvalue* const getValue = LoadedFunction<PQgetvalue>("libpq.so.5", "PQgetvalue");
    static PQntuples* const rowCount = LoadedFunction<PQntuples>("libpq.so.5", "PQntuples");
    if (!getValue || !rowCount)
        return {};
    const void* result = *static_cast<const void* const*>(handle.constData());
    return getValue(result, rowCount(result) > 1 ? query.at() : 0, column);
}

SQLGetData* OdbcGetData()
{
    static SQLGetData* const getData = LoadedFunction<SQLGetData>("libodbc.so.2", "SQLGetData");
    return getData;
}

/// The text of a value of an ODBC result, or nothing for null. ODBC hands each value over once, so this has
/// to come before the driver's own reading, which then gets nothing.
std::optional<QByteArray> OdbcText(const QSqlQuery& query, int column)
{
    constexpr short CharType = 1;
    constexpr long Null = -1;
    const QVariant handle = query.result()->handle();
    char buffer[128];
    long length = 0;
    const short result =
        OdbcGetData()(*static_cast<void* const*>(handle.constData()), static_cast<unsigned short>(column + 1),
                      CharType, buffer, sizeof buffer, &length);
    if ((result != 0 && result != 1) || length == Null)
        return std::nullopt;
    return QByteArray(buffer, qBound<long>(0, length, sizeof buffer - 1));
}

/// "2012-01-06 13:05:09.123456+09" without "+09".
QString WithoutZone(const QByteArray& text)
{
    static const QRegularExpression zoned(QStringLiteral(R"(^(.*:\d\d(?:\.\d+)?)[+-]\d\d(?::?\d\d){0,2}$)"));
    const QString written = QString::fromLatin1(text);
    const QRegularExpressionMatch match = zoned.match(written);
    return match.hasMatch() ? match.captured(1) : written;
}

} // namespace

ColumnValues::ColumnValues(const QSqlDatabase& database, QSqlQuery& query)
    : FQuery(query), FIsOdbc(database.driverName() == u"QODBC")
{
    const bool isPostgres = database.driver()->dbmsType() == QSqlDriver::PostgreSQL;
    const QSqlRecord columns = query.record();
    constexpr int OdbcUuid = -11;
    for (int i = 0; i < columns.count(); ++i) {
        const QSqlField column = columns.field(i);
        const int type = column.metaType().id();
        // SQL Server's datetime2 has finer digits too, and its ODBC driver takes the same reading.
        const bool isTime = type == QMetaType::QDateTime || (type == QMetaType::QTime && isPostgres);
        if (isTime && (isPostgres || FIsOdbc))
            FKinds.append(Time);
        else if (!isPostgres)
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
        return TimeText(column);
    case Truth:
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
        if (!OdbcGetData() || !IsHandle(FQuery.result()->handle(), "void*"))
            return FQuery.value(column);
        const std::optional<QByteArray> text = OdbcText(FQuery, column);
        return text ? QVariant(WithoutZone(*text)) : QVariant();
    }
    if (FQuery.isNull(column))
        return {};
    const QByteArray text = PostgresText(FQuery, column);
    return text.isEmpty() ? FQuery.value(column) : QVariant(WithoutZone(text));
}

} // namespace Kivaro::Platform
