#include <kivaro/platform/sql/TSqlConnection.h>

#include <kivaro/platform/sql/Dialects.h>
#include <kivaro/platform/sql/LostConnections.h>
#include <kivaro/platform/sql/SqliteValues.h>

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>

#include <algorithm>
#include <optional>

namespace Kivaro::Platform {

namespace {

/// On the way to the engine, a null ends the text and half a surrogate pair swallows the character after it,
/// which may be the apostrophe that closes a literal. U+FFFE and U+FFFF come back as something else, and so
/// does a text that begins with the byte order mark U+FEFF, which both of PostgreSQL's drivers drop.
/// Wherever the mark stands, it is as unfit, since a literal's first character is no different from another.
bool SurvivesTheWay(QStringView text)
{
    const auto isUnfit = [](QChar c) {
        return c.isNull() || c == QChar::ByteOrderMark || c.unicode() >= 0xFFFE;
    };
    return text.isValidUtf16() && std::ranges::none_of(text, isUnfit);
}

/// Why the server dropped a connection: the first line of its words. What the client adds after it only
/// guesses at the cause, such as "This probably means the server terminated abnormally".
QString ReasonOf(const QSqlError& error)
{
    return ErrorOf(error).Message().section(u'\n', 0, 0);
}

} // namespace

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
        throw ErrorOf(FDatabase.lastError());
}

void TSqlConnection::StartTransaction()
{
    SetConnected(true);
    if (FInTransaction)
        throw EDatabaseError(QStringLiteral("トランザクションは既に開始されています。"));
    // Nothing has run in it yet, so it may as well begin on a new connection.
    Attempt(true, [this] { return FDatabase.transaction() ? QSqlError() : FDatabase.lastError(); });
    FInTransaction = true;
    FTransactionUsed = false;
}

void TSqlConnection::Commit()
{
    if (!FDatabase.commit()) {
        const QSqlError error = FDatabase.lastError();
        if (!IsLostConnection(FDatabase, error))
            throw ErrorOf(error);
        // Whether the server committed before it went cannot be known.
        Forget();
        throw EConnectionLost(ReasonOf(error));
    }
    FInTransaction = false;
}

void TSqlConnection::Rollback()
{
    const bool wasOpen = std::exchange(FInTransaction, false);
    // A connection that the driver has closed, having lost it, holds no transaction.
    if (!Connected() || FDatabase.rollback())
        return;
    const QSqlError error = FDatabase.lastError();
    // The server rolls back a transaction whose connection it drops.
    if (IsLostConnection(FDatabase, error)) {
        Forget();
        return;
    }
    // After some errors SQLite has rolled back by itself, and objects to being asked again.
    if (!(wasOpen && IsSqlite()))
        throw ErrorOf(error);
}

/// Closes a connection that the server has dropped, also when the driver knows that already.
void TSqlConnection::Forget()
{
    FInTransaction = false;
    FDatabase.close();
}

/// Runs `attempt`, which returns its error. When it finds the connection lost, the connection is closed;
/// then, if `mayRunAgain`, it connects anew, runs `prepareAgain` and the attempt once more.
void TSqlConnection::Attempt(bool mayRunAgain, const std::function<QSqlError()>& attempt,
                             const std::function<void()>& prepareAgain)
{
    for (int attempts = 1;; ++attempts) {
        const QSqlError error = attempt();
        if (!error.isValid())
            return;
        if (!IsLostConnection(FDatabase, error))
            throw ErrorOf(error);
        Forget();
        if (!mayRunAgain || attempts == 2)
            throw EConnectionLost(ReasonOf(error));
        SetConnected(true);
        if (prepareAgain)
            prepareAgain();
    }
}

QString TSqlConnection::InDialect(const QString& statement) const
{
    switch (FDatabase.driver()->dbmsType()) {
    case QSqlDriver::SQLite:
        return AdaptToSqlite(statement);
    case QSqlDriver::PostgreSQL:
        return AdaptToPostgres(statement);
    default:
        return statement;
    }
}

QSqlQuery TSqlConnection::Execute(const QString& statement, TEffect effect)
{
    if (!SurvivesTheWay(statement))
        throw EDatabaseError(QStringLiteral("データベースに送れない文字が含まれています。"));

    SetConnected(true);
    // What a lost connection took with it might be written twice, unless nothing can have been written yet.
    const bool inTransaction = FInTransaction;
    const bool mayRunAgain = inTransaction ? !FTransactionUsed : effect == efOnlyReads;
    const QString text = InDialect(statement);
    std::optional<QSqlQuery> result;
    Attempt(
        mayRunAgain,
        [&] {
            FTransactionUsed = FInTransaction;
            QSqlQuery query(FDatabase);
            query.setForwardOnly(true);
            query.setNumericalPrecisionPolicy(QSql::HighPrecision);
            if (!query.exec(text))
                return query.lastError();
            result = std::move(query);
            return QSqlError();
        },
        [&] {
            if (inTransaction)
                StartTransaction();
        });
    return std::move(*result);
}

namespace {

std::optional<SqlEngine> EngineOf(QSqlDriver::DbmsType engine)
{
    switch (engine) {
    case QSqlDriver::SQLite:
        return SqlEngine::Sqlite;
    case QSqlDriver::PostgreSQL:
        return SqlEngine::Postgres;
    case QSqlDriver::MSSqlServer:
        return SqlEngine::SqlServer;
    default:
        return std::nullopt;
    }
}

} // namespace

QString TSqlConnection::NameInStatement(const QString& written, const QString& spelling) const
{
    const QSqlDriver::DbmsType engine = FDatabase.driver()->dbmsType();
    const QString& name = spelling.isEmpty() ? written : spelling;
    // PostgreSQL reads a name without quotes in lower case; the others ignore the case of names.
    const auto isCapital = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const bool caseMatters =
        engine == QSqlDriver::PostgreSQL && !spelling.isEmpty() && std::ranges::any_of(name, isCapital);
    const std::optional<SqlEngine> known = EngineOf(engine);
    const bool isWord = known && IsReservedWord(name, *known);
    if (IsPlainName(name) && !caseMatters && !isWord)
        return written;
    // Where the database's spelling is not known, a word of the engine's means the name that PostgreSQL would
    // make of it without quotes, could it take it so.
    if (isWord && spelling.isEmpty() && engine == QSqlDriver::PostgreSQL)
        return QuotedName(name.toLower());
    return QuotedName(name, engine == QSqlDriver::MSSqlServer);
}

QString TSqlConnection::ComparedColumn(const QString& name, const TField& field)
{
    // Only PostgreSQL's ODBC driver drops an offset. The cast gives the time in the session's zone.
    return field.ArrivesWithoutOffset() ? name + QStringLiteral("::timestamp") : name;
}

void TSqlConnection::CheckStorable(const TField& field, const QString& literal) const
{
    if (IsSqlite() && !SqliteKeeps(field, literal))
        throw EDatabaseError(
            QStringLiteral("フィールド '%1' に %2 を正確に保存できません。").arg(field.FieldName(), literal));
}

/// PostgreSQL's message as its two drivers pass it on. Qt's own gives "ERROR:  text\nDETAIL:  more", then
/// where in the statement the server stopped and "(23514)", or "()" when the client library wrote the text
/// itself; ODBC gives "ERROR: text\nDETAIL: more;\nError while executing the query". Both become
/// "text\nDETAIL: more".
QString WithoutWrapping(QString text)
{
    static const QRegularExpression wrapping(QStringLiteral(
        R"(^(ERROR|FATAL|PANIC): +|\nLINE \d+: [^\n]*\n *\^|\n\([0-9A-Z]{0,5}\)$|\n?;\n(Error while executing )"
        R"(the query|The connection has been lost)$)"));
    static const QRegularExpression label(QStringLiteral(R"(\n(DETAIL|HINT|CONTEXT|WHERE|QUERY): +)"));
    return text.remove(wrapping).replace(label, QStringLiteral("\n\\1: ")).trimmed();
}

EDatabaseError ErrorOf(const QSqlError& error)
{
    // The driver's text only names the call that failed, such as "Unable to fetch row" for an INSERT.
    const QString engineText = WithoutWrapping(error.databaseText().trimmed());
    return EDatabaseError(engineText.isEmpty() ? error.driverText() : engineText);
}

EConnectionLost::EConnectionLost(const QString& reason)
    : EConnectionLost(QStringLiteral("データベースとの接続が切れました。\n") + reason, reason)
{
}

EConnectionLost::EConnectionLost(const QString& message, QString reason)
    : EDatabaseError(message), FReason(std::move(reason))
{
}

} // namespace Kivaro::Platform

#include "moc_TSqlConnection.cpp"
