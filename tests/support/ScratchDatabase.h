#pragma once

#include <kivaro/platform/sql/TSqlQuery.h>

#include <QUuid>

/// A connection of its own to a database, by default an SQLite one in memory.
class ScratchDatabase
{
    Q_DISABLE_COPY_MOVE(ScratchDatabase)

    /// Declared first, so that it removes the connection after its last user has gone.
    struct Registration {
        QString Name = QUuid::createUuid().toString();
        ~Registration() { QSqlDatabase::removeDatabase(Name); }
    } FRegistration;

public:
    explicit ScratchDatabase(const QString& name = ":memory:", const QString& driver = "QSQLITE")
        : Connection([&] {
              QSqlDatabase database = QSqlDatabase::addDatabase(driver, FRegistration.Name);
              database.setDatabaseName(name);
              return database;
          }())
    {
        Query.SetConnection(&Connection);
    }

    void Run(const QString& statement) { Connection.Execute(statement); }

    /// Opens `Query`.
    Kivaro::Platform::TDataSet& Select(const QString& statement)
    {
        Query.SQL() = {statement};
        Query.Open();
        return Query;
    }

    /// The first value that the statement selects, as the driver gives it. Null is "null".
    QString Value(const QString& statement)
    {
        QSqlQuery result = Connection.Execute(statement);
        return result.next() && !result.isNull(0) ? result.value(0).toString() : "null";
    }

    Kivaro::Platform::TADOConnection Connection;
    Kivaro::Platform::TADOQuery Query;
};
