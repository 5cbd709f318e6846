#pragma once

#include <kivaro/platform/data/TDataSet.h>
#include <kivaro/platform/sql/TSqlConnection.h>

#include <QPointer>
#include <QStringList>

namespace Kivaro::Platform {

/// A statement, and the records that it selects. Create one of its two faces, below.
///
/// ```cpp
/// auto* orders = new TADOQuery(this);
/// orders->SetConnection(connection);
/// orders->SQL() = {"select * from ORDERS", "where NO = 7"};
/// orders->Open();
/// ```
///
/// Failures throw `EDatabaseError`.
class KIVARO_EXPORT TSqlQuery : public TDataSet
{
    Q_OBJECT

public:
    /// The lines of the statement.
    QStringList& SQL() { return FSQL; }
    const QStringList& SQL() const { return FSQL; }

    /// Runs the statement, afresh if the query is open, and reads all its records. No lock is held
    /// afterwards. The statement is one that only reads: on a connection that the server has dropped it
    /// may run again.
    void Open();
    /// Runs a statement that selects nothing.
    void ExecSQL();
    /// How many rows the last `ExecSQL` touched; negative when the engine does not know.
    int RowsAffected() const { return FRowsAffected; }

    /// The connection of either face, or null.
    TSqlConnection* SqlConnection() const { return FConnection; }

protected:
    explicit TSqlQuery(QObject* parent) : TDataSet(parent) {}

    void SetSqlConnection(TSqlConnection* connection);
    bool HasBeenOpened() const { return FHasBeenOpened; }

private:
    QSqlQuery Execute(TSqlConnection::TEffect effect);

    QPointer<TSqlConnection> FConnection;
    QStringList FSQL;
    int FRowsAffected = -1;
    bool FHasBeenOpened = false;
};

/// A query of the ADO family.
class KIVARO_EXPORT TADOQuery : public TSqlQuery
{
    Q_OBJECT

public:
    explicit TADOQuery(QObject* parent = nullptr) : TSqlQuery(parent) {}

    TADOConnection* Connection() const { return static_cast<TADOConnection*>(SqlConnection()); }
    void SetConnection(TADOConnection* connection) { SetSqlConnection(connection); }
};

/// A query of the BDE family.
class KIVARO_EXPORT TQuery : public TSqlQuery
{
    Q_OBJECT

public:
    explicit TQuery(QObject* parent = nullptr) : TSqlQuery(parent) {}

    /// Chooses the database that the query attaches itself to when it is opened.
    void UseDatabase(TDatabase* database) { SetSqlConnection(database); }
    /// That database, once the query has been opened on it; null before.
    TDatabase* Database() const
    {
        return HasBeenOpened() ? static_cast<TDatabase*>(SqlConnection()) : nullptr;
    }
};

} // namespace Kivaro::Platform
