/*
 * Runs the query's SQL on its connection and copies the whole result into memory before the
 * records are opened. Opening and executing share one path, which closes the previous result
 * first. A failure therefore leaves no old records behind.
 */
#include <kivaro/platform/sql/TSqlQuery.h>

#include <kivaro/platform/Property.h>
#include <kivaro/platform/sql/ColumnTypes.h>
#include <kivaro/platform/sql/ColumnValues.h>

#include <QSqlError>
#include <QSqlRecord>

namespace Kivaro::Platform {

void TSqlQuery::SetSqlConnection(TSqlConnection* connection)
{
    if (!StoreIfChanged(FConnection, connection))
        return;
    FHasBeenOpened = false;
    Close();
}

QSqlQuery TSqlQuery::Execute(TSqlConnection::TEffect effect)
{
    Close();
    if (!FConnection)
        throw EDatabaseError(QStringLiteral("クエリーに接続が割り当てられていません。"));
    return FConnection->Execute(FSQL.join(u'\n'), effect);
}

void TSqlQuery::Open()
{
    QSqlQuery query = Execute(TSqlConnection::efOnlyReads);
    if (!query.isSelect())
        throw EDatabaseError(QStringLiteral("この文は結果を返しません。"));

    const QSqlRecord columns = query.record();
    ColumnValues values(FConnection->SqlDatabase(), query);
    QList<Record> records;
    while (query.next()) {
        Record& record = records.emplace_back(columns.count());
        for (int i = 0; i < record.size(); ++i)
            record[i] = values.Value(i);
    }
    // next() returns false at the end and on failure alike; unchecked, a broken fetch would pass
    // for a complete result.
    if (query.lastError().isValid())
        throw ErrorOf(query.lastError());
    // Has to come before finish(), which releases the result.
    const TFieldDefs definitions = FieldDefsOf(FConnection->SqlDatabase(), query);
    query.finish();

    FHasBeenOpened = true;
    OpenWith(definitions, std::move(records));
}

void TSqlQuery::ExecSQL()
{
    // Stays -1 when the statement throws, so that no earlier count survives.
    FRowsAffected = -1;
    FRowsAffected = Execute(TSqlConnection::efMayWrite).numRowsAffected();
}

} // namespace Kivaro::Platform

#include "moc_TSqlQuery.cpp"
