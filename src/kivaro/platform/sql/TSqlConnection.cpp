#include <kivaro/platform/sql/TSqlConnection.h>

#include <kivaro/platform/sql/Dialects.h>
#include <kivaro/platform/sql/SqliteValues.h>

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>

#include <algorithm>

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
    if (!FDatabase.transaction())
        throw ErrorOf(FDatabase.lastError());
    FInTransaction = true;
}

void TSqlConnection::Commit()
{
    if (!FDatabase.commit())
        throw ErrorOf(FDatabase.lastError());
    FInTransaction = false;
}

void TSqlConnection::Rollback()
{
    const bool wasOpen = std::exchange(FInTransaction, false);
    // After some errors SQLite has rolled back by itself, and objects to being asked again.
    if (!FDatabase.rollback() && !(wasOpen && IsSqlite()))
        throw ErrorOf(FDatabase.lastError());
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

QSqlQuery TSqlConnection::Execute(const QString& statement)
{
    if (!SurvivesTheWay(statement))
        throw EDatabaseError(QStringLiteral("データベースに送れない文字が含まれています。"));

    SetConnected(true);
    QSqlQuery query(FDatabase);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.exec(InDialect(statement)))
        throw ErrorOf(query.lastError());
    return query;
}

QString TSqlConnection::NameInStatement(const QString& written, const QString& spelling) const
{
    const QSqlDriver::DbmsType engine = FDatabase.driver()->dbmsType();
    const QString& name = spelling.isEmpty() ? written : spelling;
    // PostgreSQL reads a name without quotes in lower case; the others ignore the case of names.
    const auto isCapital = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const bool caseMatters =
        engine == QSqlDriver::PostgreSQL && !spelling.isEmpty() && std::ranges::any_of(name, isCapital);
    if (IsPlainName(name) && !caseMatters)
        return written;
    return QuotedName(name, engine == QSqlDriver::MSSqlServer);
}

void TSqlConnection::CheckStorable(const TField& field, const QString& literal) const
{
    if (IsSqlite() && !SqliteKeeps(field, literal))
        throw EDatabaseError(
            QStringLiteral("フィールド '%1' に %2 を正確に保存できません。").arg(field.FieldName(), literal));
}

/// PostgreSQL's message as its two drivers pass it on. Qt's own gives "ERROR:  text\nDETAIL:  more", then
/// where in the statement the server stopped and "(23514)"; ODBC gives "ERROR: text\nDETAIL: more;\nError
/// while executing the query". Both become "text\nDETAIL: more".
QString WithoutWrapping(QString text)
{
    static const QRegularExpression wrapping(QStringLiteral(
        R"(^ERROR: +|\nLINE \d+: [^\n]*\n *\^|\n\([0-9A-Z]{5}\)$|;\nError while executing the query$)"));
    static const QRegularExpression label(QStringLiteral(R"(\n(DETAIL|HINT|CONTEXT|WHERE|QUERY): +)"));
    return text.remove(wrapping).replace(label, QStringLiteral("\n\\1: "));
}

EDatabaseError ErrorOf(const QSqlError& error)
{
    // The driver's text only names the call that failed, such as "Unable to fetch row" for an INSERT.
    const QString engineText = WithoutWrapping(error.databaseText().trimmed());
    return EDatabaseError(engineText.isEmpty() ? error.driverText() : engineText);
}

} // namespace Kivaro::Platform

#include "moc_TSqlConnection.cpp"
