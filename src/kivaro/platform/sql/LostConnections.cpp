#include <kivaro/platform/sql/LostConnections.h>

#include <QSqlDriver>
#include <QVariant>

#include <dlfcn.h>

namespace Kivaro::Platform {

namespace {

/// What ODBC's driver manager says of a connection: dead or not. Qt's ODBC plugin has loaded the manager,
/// and asking it needs none of its headers at build time. Where it is not loaded, no connection is ODBC's.
bool IsDeadOdbcConnection(const QSqlDatabase& database)
{
    // From ODBC's sql.h and sqlext.h, in unixODBC's sizes.
    using SqlReturn = short;
    using SqlGetConnectAttr =
        SqlReturn (*)(void* connection, int attribute, void* value, int bufferLength, int* stringLength);
    constexpr int SqlAttrConnectionDead = 1209;
    constexpr unsigned SqlCdTrue = 1;

    const QVariant handle = database.driver()->handle();
    // The connection's SQLHDBC.
    if (handle.metaType() != QMetaType::fromType<void*>())
        return false;
    void* manager = dlopen("libodbc.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!manager)
        return false;
    const auto getAttribute = reinterpret_cast<SqlGetConnectAttr>(dlsym(manager, "SQLGetConnectAttr"));
    unsigned dead = 0;
    const SqlReturn result =
        getAttribute ? getAttribute(handle.value<void*>(), SqlAttrConnectionDead, &dead, 0, nullptr) : -1;
    dlclose(manager);
    // SQL_SUCCESS and SQL_SUCCESS_WITH_INFO.
    return (result == 0 || result == 1) && dead == SqlCdTrue;
}

} // namespace

bool IsLostConnection(const QSqlDatabase& database, const QSqlError& error)
{
    if (!error.isValid())
        return false;
    // Qt's own driver for PostgreSQL reads as closed once its connection is bad. ODBC's keeps the connection
    // open, and fails every later statement.
    if (!database.isOpen())
        return true;
    return database.driverName() == QLatin1String("QODBC") && IsDeadOdbcConnection(database);
}

} // namespace Kivaro::Platform
