#include <kivaro/platform/sql/ClientLibraries.h>

#include <QSqlResult>

#include <dlfcn.h>

namespace Kivaro::Platform {

namespace {

/// A function of a client library that a driver's plugin has loaded.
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
using SQLColAttribute = short(void* statement, unsigned short column, unsigned short field, void* text,
                              short size, short* length, long* number);

} // namespace

/// Qt's PostgreSQL driver keeps the current row alone, or all of them.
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

namespace {

SQLGetData* OdbcGetData()
{
    static SQLGetData* const getData = LoadedFunction<SQLGetData>("libodbc.so.2", "SQLGetData");
    return getData;
}

SQLColAttribute* OdbcColAttribute()
{
    static SQLColAttribute* const colAttribute =
        LoadedFunction<SQLColAttribute>("libodbc.so.2", "SQLColAttribute");
    return colAttribute;
}

void* OdbcStatement(const QSqlQuery& query)
{
    return *static_cast<void* const*>(query.result()->handle().constData());
}

} // namespace

bool HasOdbcFunctions(const QSqlQuery& query)
{
    return OdbcGetData() && OdbcColAttribute() && IsHandle(query.result()->handle(), "void*");
}

std::optional<QByteArray> OdbcText(const QSqlQuery& query, int column)
{
    constexpr short CharType = 1;
    constexpr long Null = -1;
    char buffer[128];
    long length = 0;
    const short result = OdbcGetData()(OdbcStatement(query), static_cast<unsigned short>(column + 1),
                                       CharType, buffer, sizeof buffer, &length);
    if ((result != 0 && result != 1) || length == Null)
        return std::nullopt;
    return QByteArray(buffer, qBound<long>(0, length, sizeof buffer - 1));
}

QByteArray OdbcTypeName(const QSqlQuery& query, int column)
{
    constexpr unsigned short TypeName = 14;
    char buffer[64];
    short length = 0;
    const short result = OdbcColAttribute()(OdbcStatement(query), static_cast<unsigned short>(column + 1),
                                            TypeName, buffer, sizeof buffer, &length, nullptr);
    return result == 0 ? QByteArray(buffer, qBound<short>(0, length, sizeof buffer - 1)) : QByteArray();
}

} // namespace Kivaro::Platform
