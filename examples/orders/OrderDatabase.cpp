#include "OrderDatabase.h"

#include <kivaro/platform/data/TField.h>
#include <kivaro/platform/sql/TSqlConnection.h>

#include <QUuid>

namespace {

// The columns have SQL Server's types, from which the fields take their classes.
const char* const Schema[] = {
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

} // namespace

OrderDatabase::OrderDatabase(const QString& path) : FRegistration{QUuid::createUuid().toString()}
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", FRegistration.Name);
    database.setDatabaseName(path);
    Kivaro::Platform::TADOConnection connection(database);
    for (const char* statement : Schema)
        connection.Execute(statement);
}
