/*
 * Copies a dataset in two steps: all values are first read into lists, then the destination is
 * rebuilt from adjusted field definitions and filled. Nothing in the destination changes before
 * the reading is done.
 */
#include <kivaro/binding/logic/CopyCds.h>

#include <QScopeGuard>

namespace Kivaro {

using namespace Platform;

namespace {

TFieldDefs Writable(TFieldDefs definitions)
{
    for (TFieldDef& definition : definitions) {
        definition.ReadOnly = false;
        if (definition.DataType == ftAutoInc)
            definition.DataType = ftInteger;
    }
    return definitions;
}

QList<QVariantList> RecordsOf(TDataSet& dataSet)
{
    // The record number is taken here, before `First` moves the cursor. The guard restores it on
    // every way out, also when reading a value throws.
    const auto goBack = qScopeGuard([&dataSet, bookmark = dataSet.RecNo()] { dataSet.SetRecNo(bookmark); });
    QList<QVariantList> records;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        QVariantList& record = records.emplace_back();
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            record.append(dataSet.Fields(i)->Value());
    }
    return records;
}

} // namespace

bool CopyCds(TDataSet& dataSet, TClientDataSet& clientDataSet)
{
    if (!dataSet.Active())
        return false;
    // Read before the destination is closed: it may be the source itself.
    const QList<QVariantList> records = RecordsOf(dataSet);

    clientDataSet.Close();
    clientDataSet.SetReadOnly(false);
    // Holds until the function returns and then restores the blocking state found here.
    const QSignalBlocker quiet(clientDataSet);
    clientDataSet.SetIndexFieldNames({});
    clientDataSet.FieldDefs() = Writable(dataSet.FieldDefs());
    clientDataSet.CreateDataSet();
    // Values are matched to fields by position, so the lists must keep the order of the field
    // definitions.
    for (const QVariantList& record : records)
        clientDataSet.AppendRecord(record);
    return true;
}

} // namespace Kivaro
