#pragma once

#include <kivaro/platform/data/TField.h>

#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

namespace Kivaro::Platform {

/// A connection to a database, and its transaction. Create one of its two faces, below.
///
/// ```cpp
/// QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
/// database.setDatabaseName("orders.db");
/// auto* connection = new TADOConnection(database, this);
/// ```
///
/// The application configures the `QSqlDatabase`, open or not; no password passes through here. Begin and
/// end transactions through this object, because Qt cannot tell it of others. Failures throw
/// `EDatabaseError`.
///
/// A connection that the server has dropped, because it restarted or crashed, is closed, and the next
/// statement connects anew. The statement that found it dropped runs once more on the new connection when
/// nothing it did can have stayed: a statement that only reads, outside a transaction; or the first
/// statement of a transaction, which begins again. Otherwise it throws `EConnectionLost`. A new connection
/// is a new session: what `set` changed on the old one is gone.
class KIVARO_EXPORT TSqlConnection : public QObject
{
    Q_OBJECT

public:
    /// What a statement may do to the database.
    enum TEffect { efMayWrite, efOnlyReads };

    const QSqlDatabase& SqlDatabase() const { return FDatabase; }

    bool Connected() const { return FDatabase.isOpen(); }
    void SetConnected(bool connected);

    bool InTransaction() const { return FInTransaction && Connected(); }
    void StartTransaction();
    /// The transaction stays open when this fails, unless the connection has been lost.
    void Commit();
    /// Succeeds on a lost connection too, whose transaction the server has already dropped.
    void Rollback();

    /// Runs one statement of SQL Server's dialect, connecting first if need be. It is not prepared, so "?"
    /// and ":x" are no parameters. SQL Server gets it unchanged; for SQLite and PostgreSQL, see Dialects.h.
    QSqlQuery Execute(const QString& statement, TEffect effect = efMayWrite);
    /// A table's or column's name as a statement has to write it: as it is written where the engine reads it
    /// so, else quoted the engine's way. `spelling` is the name as the database spells it, where that is
    /// known; then a name is also quoted where the engine would read it in another case.
    QString NameInStatement(const QString& written, const QString& spelling = {}) const;
    /// What a condition compares with a literal of the field's value: `name`, the column as the statement
    /// writes it. A moment that arrived without its zone's offset is compared as the local time it stands
    /// for, since as a moment it may be the other one of the hour that the clocks repeat.
    static QString ComparedColumn(const QString& name, const TField& field);
    /// Throws when the field's column would take the literal but not keep its value. A server checks that
    /// itself; for SQLite, see SqliteValues.h.
    void CheckStorable(const TField& field, const QString& literal) const;

protected:
    TSqlConnection(const QSqlDatabase& database, QObject* parent);

private:
    bool IsSqlite() const;
    QString InDialect(const QString& statement) const;
    void Forget();
    void Attempt(bool mayRunAgain, const std::function<QSqlError()>& attempt,
                 const std::function<void()>& prepareAgain = {});

    QSqlDatabase FDatabase;
    bool FInTransaction = false;
    /// Whether a statement has been sent in the open transaction.
    bool FTransactionUsed = false;
};

/// The server dropped the connection while a statement ran, and took with it what was not committed. The
/// connection is closed, and the next statement connects anew.
class KIVARO_EXPORT EConnectionLost : public EDatabaseError
{
public:
    /// `reason` is why, in the server's words.
    explicit EConnectionLost(const QString& reason);
    EConnectionLost(const QString& message, QString reason);

    const QString& Reason() const { return FReason; }

private:
    QString FReason;
};

/// The connection of a `TADOQuery`.
class KIVARO_EXPORT TADOConnection : public TSqlConnection
{
    Q_OBJECT

public:
    explicit TADOConnection(const QSqlDatabase& database, QObject* parent = nullptr)
        : TSqlConnection(database, parent)
    {
    }

    void BeginTrans() { StartTransaction(); }
    void CommitTrans() { Commit(); }
    void RollbackTrans() { Rollback(); }
};

/// The connection of a `TQuery`.
class KIVARO_EXPORT TDatabase : public TSqlConnection
{
    Q_OBJECT

public:
    explicit TDatabase(const QSqlDatabase& database, QObject* parent = nullptr)
        : TSqlConnection(database, parent)
    {
    }
};

/// The error to throw for a failure, in the engine's words where it has any.
EDatabaseError ErrorOf(const QSqlError& error);

} // namespace Kivaro::Platform
