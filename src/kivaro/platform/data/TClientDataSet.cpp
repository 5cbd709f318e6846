/*
 * Edits records in memory and keeps them in the order of the index fields. `Append` and `Edit`
 * fill `FEditBuffer`, and `Post` moves it into `FRecords` at the place that `Precedes` gives it.
 * That place is found by binary search, so the records must already be in order. Moving, sorting,
 * deleting or appending posts a pending edit first.
 */
#include <kivaro/platform/data/TClientDataSet.h>

#include <kivaro/platform/conversions/Numbers.h>

#include <QScopeGuard>

#include <algorithm>
#include <functional>

namespace Kivaro::Platform {

namespace {

bool IsLess(const TField* field, const QVariant& first, const QVariant& second)
{
    // Two nulls are equal, and a null precedes any value.
    if (!first.isValid() || !second.isValid())
        return second.isValid();
    if (dynamic_cast<const TDateTimeField*>(field)) {
        const TDateTime firstDate = StoredDateTime(first);
        const TDateTime secondDate = StoredDateTime(second);
        // Equal milliseconds are told apart by the finer digits, which only a text keeps.
        return firstDate < secondDate ||
               (firstDate == secondDate && second.typeId() == QMetaType::QString &&
                (first.typeId() != QMetaType::QString || first.toString() < second.toString()));
    }
    // A column can mix integers with decimal text, so both sides are compared as numbers; as text,
    // "10" would precede "9".
    if (dynamic_cast<const TNumericField*>(field))
        return StrToFloatDef(first.toString(), 0) < StrToFloatDef(second.toString(), 0);
    if (first.typeId() == QMetaType::QByteArray)
        return first.toByteArray() < second.toByteArray();
    return first.toString() < second.toString();
}

} // namespace

TClientDataSet::TClientDataSet(QObject* parent) : TDataSet(parent) {}

void TClientDataSet::CreateDataSet()
{
    // Comes before `OpenWith`, so that an unknown name throws while a dataset that is already open
    // still has its records.
    FIndexFields = IndexFields(FIndexFieldNames);
    OpenWith(FFieldDefs, {});
}

void TClientDataSet::SetIndexFieldNames(const QString& names)
{
    // An unknown name throws here, before anything has changed. A closed dataset only stores the
    // names, and `CreateDataSet` checks them.
    if (Active())
        FIndexFields = IndexFields(names);
    FIndexFieldNames = names;
    if (!Active())
        return;
    // `Post` replaces the record at `FCurrent`, so it must run before the sort moves the records.
    BeforeScroll();
    std::ranges::stable_sort(FRecords, std::bind_front(&TClientDataSet::Precedes, this));
    First();
}

QList<int> TClientDataSet::IndexFields(const QString& names) const
{
    QList<int> fields;
    for (const QString& name : names.split(u';', Qt::SkipEmptyParts)) {
        const auto found = std::ranges::find_if(FFieldDefs, [&](const TFieldDef& definition) {
            return definition.Name.compare(name.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (found == FFieldDefs.end())
            throw EDatabaseError(QStringLiteral("並べ替えるフィールド '%1' が見つかりません。").arg(name));
        fields.append(static_cast<int>(found - FFieldDefs.begin()));
    }
    return fields;
}

bool TClientDataSet::Precedes(const Record& first, const Record& second) const
{
    for (const int index : FIndexFields) {
        const TField* field = Fields(index);
        if (IsLess(field, first[index], second[index]))
            return true;
        // Both directions are tested, since only a tie may go on to the next field. By
        // "CODE;PRICE", ("A", 5) and ("A", 3) tie on the code and the price decides.
        if (IsLess(field, second[index], first[index]))
            return false;
    }
    return false;
}

void TClientDataSet::BeginChange()
{
    // Both checks come before the post, so a refused change leaves a pending edit as it was.
    CheckActive();
    if (FReadOnly)
        throw EDatabaseError(QStringLiteral("データセットは読み取り専用です。"));
    BeforeScroll();
}

void TClientDataSet::BeforeScroll()
{
    if (FEditBuffer)
        Post();
}

void TClientDataSet::Append()
{
    // Must precede the assignment below: it may post an earlier edit, and `Post` still needs the
    // old `FAppending`.
    BeginChange();
    FAppending = true;
    FEditBuffer = Record(FieldCount());
}

void TClientDataSet::AppendRecord(const QVariantList& values)
{
    Append();
    // A value that cannot be converted, or one value too many, throws and drops the half-filled
    // record.
    auto cancel = qScopeGuard([this] { Cancel(); });
    for (int i = 0; i < values.size(); ++i)
        Fields(i)->SetValue(values[i]);
    cancel.dismiss();
    Post();
}

void TClientDataSet::Edit()
{
    // Calling it again keeps the changes made so far, also those to a new record.
    if (FEditBuffer)
        return;
    BeginChange();
    FAppending = FRecords.isEmpty();
    FEditBuffer = FAppending ? Record(FieldCount()) : FRecords[FCurrent];
}

void TClientDataSet::Post()
{
    // Throws when nothing is being edited, before any record is touched.
    const Record record = std::move(EditBuffer());
    FEditBuffer.reset();
    if (!FAppending)
        FRecords.removeAt(FCurrent);

    // Among the records that the order cannot tell from it, an edited one keeps its place.
    const auto [from, to] = std::equal_range(FRecords.begin(), FRecords.end(), record,
                                             std::bind_front(&TClientDataSet::Precedes, this));
    // An edited record from index 2 stays there if its equals span 0 to 5, and goes to 4 if they
    // span 4 to 6. Without index fields all records are equal, so a new one goes to the end.
    const auto place = FAppending ? to : std::clamp(FRecords.begin() + FCurrent, from, to);
    const auto index = static_cast<int>(place - FRecords.begin());
    FRecords.insert(index, record);
    MoveTo(index);
    Q_EMIT AfterPost(this);
}

void TClientDataSet::Delete()
{
    BeginChange();
    if (FRecords.isEmpty())
        throw EDatabaseError(QStringLiteral("削除するレコードがありません。"));
    FRecords.removeAt(FCurrent);
    // The same index now names the following record; after the last one is deleted, `MoveTo` steps
    // back to the new last.
    MoveTo(FCurrent);
}

} // namespace Kivaro::Platform

#include "moc_TClientDataSet.cpp"
