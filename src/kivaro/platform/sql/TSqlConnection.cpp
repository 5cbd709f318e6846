#include <kivaro/platform/sql/TSqlConnection.h>

#include <kivaro/platform/data/TField.h>
#include <kivaro/platform/sql/SqliteDialect.h>

#include <QSqlDriver>
#include <QSqlError>

namespace Kivaro::Platform {

TSqlConnection::TSqlConnection(const QSqlDatabase& database, QObject* parent)
    : QObject(parent), FDatabase(database)
{
}

bool TSqlConnection::IsSqlite() const
{
    return FDatabase.driver()->dbmsType() == QSqlDriver::SQLite;
}

void TSqlConnection::SetConnected(bool connected)
{
    if (connected == Connected())
        return;
    if (InTransaction())
        Rollback();
    FInTransaction = false;
    if (!connected)
        FDatabase.close();
    else if (!FDatabase.open())
        throw EDatabaseError(FDatabase.lastError().text());
}

void TSqlConnection::StartTransaction()
{
    SetConnected(true);
    if (FInTransaction)
        throw EDatabaseError(QStringLiteral("トランザクションは既に開始されています。"));
    if (!FDatabase.transaction())
        throw EDatabaseError(FDatabase.lastError().text());
    FInTransaction = true;
}

void TSqlConnection::Commit()
{
    if (!FDatabase.commit())
        throw EDatabaseError(FDatabase.lastError().text());
    FInTransaction = false;
}

void TSqlConnection::Rollback()
{
    const bool wasOpen = std::exchange(FInTransaction, false);
    // After some errors SQLite has rolled back by itself, and objects to being asked again.
    if (!FDatabase.rollback() && !(wasOpen && IsSqlite()))
        throw EDatabaseError(FDatabase.lastError().text());
}

QSqlQuery TSqlConnection::Execute(const QString& statement)
{
    // On the way to the engine, a null ends the text and half a surrogate pair swallows the character after
    // it, which may be the apostrophe that closes a literal.
    if (statement.contains(QChar::Null) || !statement.isValidUtf16())
        throw EDatabaseError(QStringLiteral("データベースに送れない文字が含まれています。"));

    SetConnected(true);
    QSqlQuery query(FDatabase);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.exec(IsSqlite() ? AdaptToSqlite(statement) : statement))
        throw EDatabaseError(query.lastError().text());
    return query;
}

} // namespace Kivaro::Platform

#include "moc_TSqlConnection.cpp"
