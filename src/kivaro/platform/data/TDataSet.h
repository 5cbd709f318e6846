#pragma once

#include <kivaro/platform/data/Fields.h>

#include <QHash>
#include <QObject>

#include <vector>

namespace Kivaro::Platform {

/// Records with typed fields, one of which is the current record. The records come from a query
/// (sql/TSqlQuery.h) or are made in memory (TClientDataSet.h).
///
/// ```cpp
/// for (orders.First(); !orders.Eof(); orders.Next())
///     names << orders.FieldByName("CUSTOMER")->AsString();
/// ```
///
/// A stored form refers to a dataset by its `objectName`, so give it a name and the form as parent.
/// Moving in a closed dataset throws `EDatabaseError`.
class KIVARO_EXPORT TDataSet : public QObject
{
    Q_OBJECT

public:
    ~TDataSet() override;

    bool Active() const { return FActive; }
    /// Drops the records and the fields.
    void Close();

    const TFieldDefs& FieldDefs() const { return FFieldDefs; }
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    /// Throws `EListError` for an index outside the fields.
    TField* Fields(int index) const;
    /// The field of that name, ignoring case, or null.
    TField* FindField(const QString& name) const;
    /// The same, but throws `EDatabaseError` when there is none.
    TField* FieldByName(const QString& name) const;
    /// Changes whenever the fields are made afresh or dropped, so that a field found by name can be kept
    /// until then. No two openings share a number, of one dataset or of two; 0 before the first.
    quint64 FieldsSerial() const { return FFieldsSerial; }

    /// Without records, each field reads as null.
    int RecordCount() const { return static_cast<int>(FRecords.size()); }
    /// True without records, and after `Next` on the last record, which stays the current one.
    bool Eof() const { return FEof; }
    void First();
    void Next();
    /// The number of the current record, counted from 1; 0 without records.
    int RecNo() const { return FRecords.isEmpty() ? 0 : FCurrent + 1; }
    /// Goes to that record, or to the nearest one there is.
    void SetRecNo(int number);

Q_SIGNALS:
    void AfterOpen(Kivaro::Platform::TDataSet* DataSet);
    void AfterClose(Kivaro::Platform::TDataSet* DataSet);
    /// Another record may have become the current one.
    void AfterScroll(Kivaro::Platform::TDataSet* DataSet);

protected:
    using Record = QVariantList;

    explicit TDataSet(QObject* parent);

    /// Opens with these fields, which convert the values of the records. Stays closed when that throws.
    void OpenWith(const TFieldDefs& definitions, QList<Record> records);
    void CheckActive() const;
    /// The record being edited. Throws `EDatabaseError` when there is none.
    Record& EditBuffer();
    /// Called before the current record changes.
    virtual void BeforeScroll() {}
    void MoveTo(int index, bool eof = false);

    TFieldDefs FFieldDefs;
    QList<Record> FRecords;
    int FCurrent = 0;
    /// While it is there, the fields show it in place of the current record.
    std::optional<Record> FEditBuffer;

private:
    friend class TField;

    const QVariant& ValueAt(int field) const;

    std::vector<std::unique_ptr<TField>> FFields;
    QHash<QString, TField*> FFieldsByUpperName;
    quint64 FFieldsSerial = 0;
    bool FActive = false;
    bool FEof = true;
};

} // namespace Kivaro::Platform
