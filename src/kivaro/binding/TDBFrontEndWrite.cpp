// Writing and deleting records.
#include <kivaro/binding/TDBFrontEnd.h>

#include <kivaro/binding/logic/Literals.h>
#include <kivaro/binding/logic/SqlText.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/PFault.h>

#include <QHash>

namespace Kivaro {

using namespace Platform;

namespace {

constexpr int StatementWidth = 2048;

bool IsNewRecord(const TDBFrontEndItem& lock)
{
    const QString literal = lock.SQLString();
    return literal.isEmpty() || literal == Binding::Literals::Null() || lock.Field()->IsNull();
}

/// The assignments of a statement, one line "column=literal" for each column, in whatever case it is
/// spelt. A later literal for a column takes the place of the earlier one, and an empty one removes it.
class AssignmentLines
{
public:
    void Set(const QString& column, const QString& literal)
    {
        const QString start = column + u'=';
        const QString key = start.toCaseFolded();
        const auto line = FLineOf.constFind(key);
        if (line == FLineOf.cend()) {
            if (!literal.isEmpty()) {
                FLineOf.insert(key, FLines.size());
                FLines.append(start + literal);
            }
        } else if (literal.isEmpty()) {
            // Left empty until the end, so that the places of the other lines hold.
            FLines[*line].clear();
            FLineOf.erase(line);
        } else {
            FLines[*line] = start + literal;
        }
    }

    QStringList Lines() &&
    {
        FLines.removeAll(QString());
        return std::move(FLines);
    }

private:
    QStringList FLines;
    QHash<QString, qsizetype> FLineOf;
};

void SetStatement(TSqlQuery& query, QStringList lines)
{
    lines.removeAll(QString());
    query.Close();
    query.SQL() = std::move(lines);
}

/// Runs `send`, which talks to the server. When the server drops the connection meanwhile, the record is not
/// saved, or not for certain, and the clerk has to do it again: `message` says so, before the server's words.
template <class Send>
void TellingOfLoss(const QString& message, const Send& send)
{
    try {
        send();
    } catch (const EConnectionLost& lost) {
        throw EConnectionLost(message + u'\n' + lost.Reason(), lost.Reason());
    }
}

void RollBackIfOpen(TSqlConnection& connection)
{
    if (connection.InTransaction())
        connection.Rollback();
}

} // namespace

bool TDBFrontEnd::Post()
{
    Reporting([this] {
        const TDBFrontEndItem& lock = CheckedLockItem();
        const QString table = FullName();
        const bool inserting = IsNewRecord(lock);
        const QStringList assignments = Assignments(inserting);
        // What would be left is a comment, and some drivers call that a success.
        if (inserting && assignments.isEmpty())
            throw PFault(QStringLiteral("%1に書き込む値がありません。").arg(table));
        const QString where = inserting ? QString() : WhereClause(lock);
        const QString body = FormatSQLText(assignments, inserting, TableInStatement(), StatementWidth, {});

        const QString lost =
            QStringLiteral("%1への書き込み中にデータベースとの接続が切れました。もう一度保存してください。")
                .arg(table);
        TellingOfLoss(lost, [&] {
            TSqlQuery& query = ReadyQuery(where);
            const int count = Execute(query, {QStringLiteral("-- %1 書き込み").arg(table),
                                              TrimmedRightView(body).toString(), where});
            if (count == 0)
                throw PFault(QStringLiteral("更新しようとした%1が見つかりません。\r"
                                            "表示中に修正された可能性があります。")
                                 .arg(table));
            if (count > 1)
                throw PFault(
                    QStringLiteral("更新しようとした%1が%2件ありました").arg(table, QString::number(count)));
            Conclude(*query.SqlConnection(), QStringLiteral("登録は成功しましたが、ロールバックします。"));
        });
    });
    return false;
}

bool TDBFrontEnd::Delete()
{
    Reporting([this] {
        const TDBFrontEndItem& lock = CheckedLockItem();
        if (IsNewRecord(lock))
            return;
        const QString table = FullName();
        const QString where = WhereClause(lock);

        const QString lost =
            QStringLiteral("%1の削除中にデータベースとの接続が切れました。もう一度削除してください。")
                .arg(table);
        TellingOfLoss(lost, [&] {
            TSqlQuery& query = ReadyQuery(where);
            const int count = Execute(query, {QStringLiteral("-- %1 削除").arg(table),
                                              QStringLiteral("delete from ") + TableInStatement(), where});
            if (count != 1)
                throw PFault(QStringLiteral("%1の削除件数が%2件でした。").arg(table, QString::number(count)));
            Conclude(*query.SqlConnection(), QStringLiteral("削除は成功しましたが、ロールバックします。"));
        });
    });
    return false;
}

/// The lock field's item, after making sure that everything a statement needs has been set.
const TDBFrontEndItem& TDBFrontEnd::CheckedLockItem() const
{
    if (FullName().isEmpty())
        throw PFault(QStringLiteral("ﾃｰﾌﾞﾙ名が割り当てられていません。"));
    CheckDataSet();
    if (!ChosenQuery())
        throw PFault(QStringLiteral("ｸｴﾘｰｺﾝﾎﾟｰﾈﾝﾄが割り当てられていません。"));
    if (FExclusiveField.isEmpty())
        throw PFault(QStringLiteral("排他制御用ﾌｨｰﾙﾄﾞが割り当てられていません。"));
    if (FKey.isEmpty())
        throw PFault(QStringLiteral("ｲﾝﾃﾞｯｸｽﾌｨｰﾙﾄﾞが割り当てられていません。"));
    const TDBFrontEndItem* lock = FindField(FExclusiveField);
    if (!lock)
        throw PFault(QStringLiteral("排他制御用ﾌｨｰﾙﾄﾞが見つかりません。"));
    return *lock;
}

TSqlQuery* TDBFrontEnd::ChosenQuery() const
{
    return QueryBDE() ? static_cast<TSqlQuery*>(QueryBDE()) : Query();
}

/// `FullName`, with each of its parts quoted where it has to be.
QString TDBFrontEnd::TableInStatement() const
{
    const TSqlConnection* connection = ChosenQuery() ? ChosenQuery()->SqlConnection() : nullptr;
    const auto name = [connection](const QString& part) {
        return connection && !part.isEmpty() ? connection->NameInStatement(part) : part;
    };
    if (FDatabaseName.isEmpty())
        return name(FTableName);
    return name(FDatabaseName) + u'.' + name(FDbo) + u'.' + name(FTableName);
}

/// The item's field name, quoted where it has to be; the field tells how the database spells it.
QString TDBFrontEnd::NameInStatement(const TDBFrontEndItem& item) const
{
    const TSqlConnection* connection = ChosenQuery() ? ChosenQuery()->SqlConnection() : nullptr;
    const TField* field = item.Field();
    return connection ? connection->NameInStatement(item.FieldName(), field ? field->FieldName() : QString())
                      : item.FieldName();
}

QString TDBFrontEnd::ComparedColumn(const TDBFrontEndItem& item) const
{
    const TField* field = item.Field();
    return field ? TSqlConnection::ComparedColumn(NameInStatement(item), *field) : NameInStatement(item);
}

QStringList TDBFrontEnd::Assignments(bool inserting) const
{
    AssignmentLines lines;
    for (int i = 0; i < ItemCount(); ++i) {
        const TDBFrontEndItem& item = *FItems->GetItem(i);
        if (item.FieldName() == FExclusiveField)
            continue;
        const std::optional<QString> literal = item.LiteralToPost(inserting);
        if (!literal)
            continue;
        if (const TSqlConnection* connection = ChosenQuery()->SqlConnection())
            connection->CheckStorable(*item.Field(), *literal);
        lines.Set(NameInStatement(item), *literal);
    }
    return std::move(lines).Lines();
}

QString TDBFrontEnd::WhereClause(const TDBFrontEndItem& lock) const
{
    if (FKeys.isEmpty())
        throw PFault(QStringLiteral("更新ｷｰが空です。"));

    QStringList conditions;
    for (const QString& key : FKeys) {
        const TDBFrontEndItem* item = FindField(key);
        const QString literal = item ? item->SQLString() : QString();
        if (literal.isEmpty())
            throw PFault(QStringLiteral("更新ｷｰ(%1)が空です。").arg(key));
        conditions.append(ComparedColumn(*item) + QStringLiteral(" = ") + literal);
    }
    conditions.append(ComparedColumn(lock) + QStringLiteral(" = ") + lock.SQLString());
    return QStringLiteral("where ") + conditions.join(u" and ");
}

/// The query that is to run a statement, attached to its database.
TSqlQuery& TDBFrontEnd::ReadyQuery(const QString& where) const
{
    TSqlQuery& query = *ChosenQuery();
    if (!query.SqlConnection())
        throw PFault(QStringLiteral("ｸｴﾘｰｺﾝﾎﾟｰﾈﾝﾄに接続が割り当てられていません。"));
    if (const TQuery* bde = QueryBDE(); bde && !bde->Database()) {
        SetStatement(query,
                     {QStringLiteral("-- %1 TDatabase取得").arg(FullName()), QStringLiteral("set fmtonly on"),
                      QStringLiteral("select * from ") + TableInStatement(), where,
                      QStringLiteral("set fmtonly off")});
        query.Open();
    }
    return query;
}

/// Returns the number of rows affected.
int TDBFrontEnd::Execute(TSqlQuery& query, QStringList statement) const
{
    SetStatement(query, std::move(statement));
    TSqlConnection& connection = *query.SqlConnection();
    connection.SetConnected(true);
    if (FAutoTranBegin || Designing()) {
        RollBackIfOpen(connection);
        connection.StartTransaction();
    }
    query.ExecSQL();
    return query.RowsAffected();
}

/// Ends the transaction of a statement that has succeeded. In the designer nothing is ever committed.
void TDBFrontEnd::Conclude(TSqlConnection& connection, const QString& designingMessage) const
{
    if (Designing()) {
        RollBackIfOpen(connection);
        throw PFault(designingMessage);
    }
    if (!FAutoTranEnd || !connection.InTransaction())
        return;
    try {
        connection.Commit();
    } catch (const EDatabaseError&) {
        RollBackIfOpen(connection);
        throw;
    }
}

} // namespace Kivaro
