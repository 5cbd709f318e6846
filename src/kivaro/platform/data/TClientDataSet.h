#pragma once

#include <kivaro/platform/data/TDataSet.h>

namespace Kivaro::Platform {

/// A dataset that lives in memory, where its records can be added, changed and sorted.
///
/// ```cpp
/// TClientDataSet goods;
/// goods.FieldDefs() = {{"CODE", ftString}, {"PRICE", ftCurrency}};
/// goods.CreateDataSet();
/// goods.AppendRecord({"A-100", 1980});
/// goods.Edit();
/// goods.FieldByName("PRICE")->SetValue(1780);
/// goods.Post();
/// ```
///
/// Moving to another record posts the one being edited.
class KIVARO_EXPORT TClientDataSet : public TDataSet
{
    Q_OBJECT

public:
    explicit TClientDataSet(QObject* parent = nullptr);

    using TDataSet::FieldDefs;
    /// The definitions that the next `CreateDataSet` uses.
    TFieldDefs& FieldDefs() { return FFieldDefs; }
    /// Opens the dataset, without records.
    void CreateDataSet();

    /// While set, `Append`, `Edit` and `Delete` throw `EDatabaseError`.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }

    /// The fields, separated by ";", by which the records are kept in ascending order, nulls first.
    const QString& IndexFieldNames() const { return FIndexFieldNames; }
    void SetIndexFieldNames(const QString& names);

    /// Starts editing a new record of nulls.
    void Append();
    /// Appends and posts a record with these values in its first fields.
    void AppendRecord(const QVariantList& values);
    /// Starts editing the current record, or a new one when there is none.
    void Edit();
    /// Stores the record being edited, which becomes the current one.
    void Post();
    /// Drops the changes since `Append` or `Edit`.
    void Cancel() { FEditBuffer.reset(); }
    void Delete();

Q_SIGNALS:
    void AfterPost(Kivaro::Platform::TDataSet* DataSet);

protected:
    void BeforeScroll() override;

private:
    void BeginChange();
    QList<int> IndexFields(const QString& names) const;
    bool Precedes(const Record& first, const Record& second) const;

    QString FIndexFieldNames;
    QList<int> FIndexFields;
    bool FReadOnly = false;
    bool FAppending = false;
};

} // namespace Kivaro::Platform
