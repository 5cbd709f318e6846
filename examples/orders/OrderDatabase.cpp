/*
 * Opens the connection through which the orders are read and written, and makes the tables and the
 * trigger where they are missing. The constructor registers a Qt connection under a name of its
 * own, connects, and then runs the schema that fits the server it has reached. Connection() finds
 * the same connection again by that name. The destructor removes it, so an object that uses the
 * connection has to be gone by then.
 */
#include "OrderDatabase.h"

#include <kivaro/platform/data/TField.h>
#include <kivaro/platform/sql/TSqlConnection.h>

#include <QSqlDriver>
#include <QUuid>

namespace {

// The columns have SQL Server's types, from which the fields take their classes.
const char* const SqliteSchema[] = {
    R"(create table if not exists ORDERS (
           ORDER_NO   int primary key,
           ORDER_DATE datetime,
           PAYMENT    int,
           CUSTOMER   nvarchar(40),
           KANA       nvarchar(40),
           PHONE      varchar(14),
           REMARKS    nvarchar(60),
           TOTAL      numeric(18,4),
           UPDATED    datetime,
           VERSION    int not null default 1))",

    R"(create table if not exists ORDER_LINES (
           ORDER_NO int,
           LINE_NO  int,
           CODE     varchar(8),
           NAME     nvarchar(40),
           QUANTITY int,
           PRICE    numeric(18,4),
           DUE      varchar(7),
           VERSION  int not null default 1,
           primary key (ORDER_NO, LINE_NO)))",

    // The lock field has to change with every write. That is how a second clerk learns of the first.
    R"(create trigger if not exists ADVANCE_VERSION after update on ORDERS
       begin update ORDERS set VERSION = old.VERSION + 1 where ORDER_NO = new.ORDER_NO; end)",
};

// The same in PostgreSQL's types.
const char* const PostgresSchema[] = {
    R"(create table if not exists ORDERS (
           ORDER_NO   int primary key,
           ORDER_DATE timestamp,
           PAYMENT    int,
           CUSTOMER   varchar(40),
           KANA       varchar(40),
           PHONE      varchar(14),
           REMARKS    varchar(60),
           TOTAL      numeric(18,4),
           UPDATED    timestamp,
           VERSION    int not null default 1))",

    R"(create table if not exists ORDER_LINES (
           ORDER_NO int,
           LINE_NO  int,
           CODE     varchar(8),
           NAME     varchar(40),
           QUANTITY int,
           PRICE    numeric(18,4),
           DUE      varchar(7),
           VERSION  int not null default 1,
           primary key (ORDER_NO, LINE_NO)))",

    R"(create or replace function ADVANCE_VERSION() returns trigger language plpgsql as
       'begin new.VERSION := old.VERSION + 1; return new; end')",

    R"(create or replace trigger ADVANCE_VERSION before update on ORDERS
       for each row execute function ADVANCE_VERSION())",
};

} // namespace

// A fresh UUID keeps two of these objects apart, as Qt replaces a connection when its name is used
// again. The registration is complete before the body runs, so its destructor removes the name
// even when something below throws.
OrderDatabase::OrderDatabase(const QString& path, const QString& server)
    : FRegistration{QUuid::createUuid().toString()}
{
    // "QPSQL:orders" gives the driver QPSQL and the database orders. Only the first colon divides:
    // what follows it is passed on whole, further colons included.
    const QString driver = server.isEmpty() ? "QSQLITE" : server.section(':', 0, 0);
    QSqlDatabase database = QSqlDatabase::addDatabase(driver, FRegistration.Name);
    // Qt returns an invalid connection, and does not throw, when it has no such driver.
    if (!database.isValid())
        throw Kivaro::Platform::EDatabaseError("There is no Qt SQL driver " + driver + ".");
    database.setDatabaseName(server.isEmpty() ? path : server.section(':', 1));
    Kivaro::Platform::TADOConnection connection(database);
    // Through ODBC, which server it is can only be known once connected.
    connection.SetConnected(true);
    if (database.driver()->dbmsType() == QSqlDriver::PostgreSQL) {
        // The order counts: the tables come before the trigger on them, and the function before
        // the trigger that calls it. Each statement leaves stored orders alone, so all of them can
        // run at every start.
        for (const char* statement : PostgresSchema)
            connection.Execute(statement);
    } else {
        // SQLite accepts type names it does not know, so nvarchar and datetime pass here.
        for (const char* statement : SqliteSchema)
            connection.Execute(statement);
    }
}
