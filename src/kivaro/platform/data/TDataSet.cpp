/*
 * Holds the fields and records of a dataset and moves the current position among them. `OpenWith`
 * builds everything aside and takes it over only once all values are converted. First, Next and
 * `SetRecNo` check that the dataset is open, let `BeforeScroll` finish an edit, and end in
 * `MoveTo`, which limits the index and emits `AfterScroll`.
 */
#include <kivaro/platform/data/TDataSet.h>

namespace Kivaro::Platform {

namespace {

quint64 NextFieldsSerial()
{
    static quint64 serial = 0;
    // One counter serves all datasets. Counting before returning makes 1 the first number and
    // leaves 0 for a dataset never opened.
    return ++serial;
}

} // namespace

TDataSet::TDataSet(QObject* parent) : QObject(parent) {}

TDataSet::~TDataSet() = default;

void TDataSet::OpenWith(const TFieldDefs& definitions, QList<Record> records)
{
    // `definitions` may be `FFieldDefs` itself, as in `TClientDataSet::CreateDataSet`, so `Close`
    // must leave that list alone.
    Close();

    std::vector<std::unique_ptr<TField>> fields;
    fields.reserve(definitions.size());
    for (int i = 0; i < definitions.size(); ++i)
        fields.push_back(CreateField(*this, i, definitions[i]));
    for (Record& record : records) {
        // Nulls of any type become an invalid variant and skip `Converted`. A record must not have
        // more values than there are definitions.
        for (int i = 0; i < record.size(); ++i)
            record[i] = record[i].isNull() ? QVariant() : fields[i]->Converted(record[i]);
    }

    FFieldDefs = definitions;
    FFields = std::move(fields);
    FFieldsByUpperName.reserve(FFields.size());
    // Backwards, so that the first of two fields with one name is found.
    for (auto field = FFields.rbegin(); field != FFields.rend(); ++field)
        FFieldsByUpperName.insert((*field)->FieldName().toUpper(), field->get());
    FFieldsSerial = NextFieldsSerial();
    FRecords = std::move(records);
    FEof = FRecords.isEmpty();
    FActive = true;
    Q_EMIT AfterOpen(this);
    Q_EMIT AfterScroll(this);
}

void TDataSet::Close()
{
    if (!FActive)
        return;
    FActive = false;
    // A pending edit is dropped here, not posted.
    FEditBuffer.reset();
    FRecords.clear();
    FCurrent = 0;
    FEof = true;
    // The table holds bare pointers into `FFields`, so it is emptied first.
    FFieldsByUpperName.clear();
    FFields.clear();
    FFieldsSerial = NextFieldsSerial();
    Q_EMIT AfterClose(this);
}

TField* TDataSet::Fields(int index) const
{
    if (index < 0 || index >= FieldCount())
        throw EListError(QStringLiteral("フィールド番号 %1 は範囲外です。").arg(index));
    return FFields[index].get();
}

TField* TDataSet::FindField(const QString& name) const
{
    // Most names are asked for in upper case already.
    TField* field = FFieldsByUpperName.value(name);
    return field ? field : FFieldsByUpperName.value(name.toUpper());
}

TField* TDataSet::FieldByName(const QString& name) const
{
    if (TField* field = FindField(name))
        return field;
    throw EDatabaseError(QStringLiteral("フィールド '%1' が見つかりません。").arg(name));
}

void TDataSet::First()
{
    SetRecNo(1);
}

void TDataSet::Next()
{
    CheckActive();
    BeforeScroll();
    // Read after `BeforeScroll`, whose post can change both position and count. On the last of
    // three records, index 3 is limited to 2 and `FEof` becomes true.
    MoveTo(FCurrent + 1, FCurrent + 1 >= RecordCount());
}

void TDataSet::SetRecNo(int number)
{
    CheckActive();
    BeforeScroll();
    // Limiting before subtracting keeps the smallest `int` from overflowing.
    MoveTo(qMax(number, 1) - 1);
}

void TDataSet::MoveTo(int index, bool eof)
{
    // Without records the upper limit is -1, and the outer `qMax` brings the index back to 0.
    FCurrent = qMax(0, qMin(index, RecordCount() - 1));
    FEof = eof || FRecords.isEmpty();
    Q_EMIT AfterScroll(this);
}

void TDataSet::CheckActive() const
{
    if (!FActive)
        throw EDatabaseError(QStringLiteral("データセットが開かれていません。"));
}

TDataSet::Record& TDataSet::EditBuffer()
{
    if (!FEditBuffer)
        throw EDatabaseError(QStringLiteral("データセットは編集中ではありません。"));
    return *FEditBuffer;
}

const QVariant& TDataSet::ValueAt(int field) const
{
    // Static because a reference to it is returned.
    static const QVariant null;
    if (FEditBuffer)
        return FEditBuffer->at(field);
    return FRecords.isEmpty() ? null : FRecords[FCurrent][field];
}

} // namespace Kivaro::Platform

#include "moc_TDataSet.cpp"
