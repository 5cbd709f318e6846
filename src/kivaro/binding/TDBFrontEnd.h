#pragma once

#include <kivaro/binding/TDBFrontEndItems.h>
#include <kivaro/platform/forms/Hosted.h>
#include <kivaro/platform/sql/TSqlQuery.h>

#include <functional>

namespace Kivaro {

namespace Binding {
class BoundControls;
}

/// Binds the controls of a form to the fields of one table. It shows only in the form designer.
///
/// ```cpp
/// frontEnd->SetTableName("ORDERS");
/// frontEnd->SetDataSet(order);      // an open query that selects the record
/// frontEnd->SetQuery(writer);       // a second query, for the statements
/// frontEnd->SetAutoSetup(true);     // an item for each field
/// frontEnd->SetKey("NO");
/// frontEnd->SetExclusiveField("VERSION");
/// frontEnd->Fetch();
/// // ...
/// frontEnd->Post();
/// order->Open();                    // for the new value of the lock field
/// ```
///
/// A TSEdit names its field in `FieldName`, any other control in its tool tip. Several controls that name
/// one field each hold a piece of it, in the order of their dynamic property `HelpContext`.
///
/// An UPDATE or DELETE requires the key fields and the lock field to hold what they held when the record was
/// read, so the database has to change the lock field with every write.
///
/// `Fetch`, `Post` and `Delete` always return false. They throw when they fail: `PFault`, or `EDatabaseError`
/// from the engine. Setters that refuse a value only set `LastErrorMessage`.
class KIVARO_EXPORT TDBFrontEnd : public Platform::ComponentOn<QWidget>, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(bool AutoTranBegin READ AutoTranBegin WRITE SetAutoTranBegin)
    Q_PROPERTY(bool AutoTranEnd READ AutoTranEnd WRITE SetAutoTranEnd)
    Q_PROPERTY(bool AutoSetup READ AutoSetup WRITE SetAutoSetup STORED false)
    Q_PROPERTY(QString DatabaseName READ DatabaseName WRITE SetDatabaseName)
    Q_PROPERTY(QString DataSet READ DataSetName WRITE SetDataSetName)
    Q_PROPERTY(QString Dbo READ Dbo WRITE SetDbo)
    Q_PROPERTY(QString ExclusiveField READ ExclusiveField WRITE SetExclusiveField)
    Q_PROPERTY(QString FullName READ FullName STORED false)
    Q_PROPERTY(QStringList Items READ StoredItems WRITE SetStoredItems)
    Q_PROPERTY(QString Key READ Key WRITE SetKey)
    Q_PROPERTY(QStringList Keys READ Keys WRITE SetKeys)
    Q_PROPERTY(QString LastErrorMessage READ LastErrorMessage STORED false)
    Q_PROPERTY(QString Query READ QueryName WRITE SetQueryName)
    Q_PROPERTY(QString QueryBDE READ QueryBDEName WRITE SetQueryBDEName)
    Q_PROPERTY(int Row READ Row WRITE SetRow STORED false DESIGNABLE false)
    Q_PROPERTY(QString TableName READ TableName WRITE SetTableName)
    Q_PROPERTY(QDateTime ThresholdDate READ ThresholdDate WRITE SetThresholdDate)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    KIVARO_TAG_PROPERTIES(int)
    Q_PROPERTY(int ItemCount READ ItemCount STORED false DESIGNABLE false)

public:
    explicit TDBFrontEnd(QWidget* parent = nullptr);
    ~TDBFrontEnd() override;

    /// Fills the controls from the dataset's current record. A grid is filled in `row`; -1 is its current
    /// one.
    bool Fetch(int row = -1);
    /// Writes what has changed in the controls: an INSERT when the lock field is null, else an UPDATE.
    bool Post();
    /// Deletes the record, unless it is a new one.
    bool Delete();
    /// The message of the latest failure. A later success does not clear it.
    const QString& LastErrorMessage() const { return FLastErrorMessage; }

    /// \name The table
    ///@{
    const QString& DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString& name) { FDatabaseName = name; }
    const QString& Dbo() const { return FDbo; }
    void SetDbo(const QString& name) { FDbo = name; }
    const QString& TableName() const { return FTableName; }
    void SetTableName(const QString& name) { FTableName = name; }
    /// "DatabaseName.Dbo.TableName", or without a `DatabaseName` the table's name alone.
    QString FullName() const;

    /// The key fields, separated by ";". Each must have an item. Setting it also sets `Keys`.
    const QString& Key() const { return FKey; }
    void SetKey(const QString& key);
    /// The key fields that statements use. Each must have an item.
    const QStringList& Keys() const { return FKeys; }
    void SetKeys(const QStringList& keys);
    /// The lock field. It must have an item, once there are any.
    const QString& ExclusiveField() const { return FExclusiveField; }
    void SetExclusiveField(const QString& name);
    ///@}

    /// \name The database
    ///@{
    /// The dataset whose current record the form shows.
    Platform::TDataSet* DataSet() const { return FDataSet.Get(this); }
    void SetDataSet(Platform::TDataSet* dataSet) { FDataSet.Set(dataSet); }
    /// The query that runs the statements, and keeps the last one. Setting one family clears the other.
    Platform::TADOQuery* Query() const { return FQuery.Get(this); }
    void SetQuery(Platform::TADOQuery* query);
    Platform::TQuery* QueryBDE() const { return FQueryBDE.Get(this); }
    void SetQueryBDE(Platform::TQuery* query);

    /// Whether a statement starts a transaction, after rolling an open one back. A failure leaves it open.
    bool AutoTranBegin() const { return FAutoTranBegin; }
    void SetAutoTranBegin(bool begin) { FAutoTranBegin = begin; }
    /// Whether a statement that succeeds commits the open transaction.
    bool AutoTranEnd() const { return FAutoTranEnd; }
    void SetAutoTranEnd(bool end) { FAutoTranEnd = end; }
    ///@}

    /// \name The controls
    ///@{
    TDBFrontEndItems* Items() const { return FItems; }
    /// Replaces the items with copies of these.
    void SetItems(const TDBFrontEndItems& items) { FItems->Assign(items); }
    int ItemCount() const { return FItems->Count(); }
    /// The first item with exactly this `FieldName`, or null.
    TDBFrontEndItem* FindField(const QString& fieldName) const;

    /// An action: true replaces the items with one for each field of the dataset, if that is open.
    void SetAutoSetup(bool run);
    bool AutoSetup() const { return false; }

    /// Looks afresh, and in `form`, for the controls that name a field; with `useHint` also in the tool tips
    /// of edits. It holds until the items change, which makes the component look in its own form again.
    void SetObject(const QWidget* form, bool useHint);

    /// The row of a grid that `Post` reads; -1 is its current one. A grid's data rows start at 1.
    int Row() const { return FRow; }
    void SetRow(int row) { FRow = row; }
    /// `Fetch` shows earlier dates as empty.
    QDateTime ThresholdDate() const { return Platform::ToQDateTime(FThresholdDate); }
    void SetThresholdDate(const QDateTime& date) { FThresholdDate = Platform::FromQDateTime(date); }
    ///@}

    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    void setVisible(bool visible) override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TDBFrontEndItem;
    friend class TDBFrontEndItems;

    QString DataSetName() const { return FDataSet.Name(); }
    void SetDataSetName(const QString& name) { FDataSet.SetName(name); }
    QString QueryName() const { return FQuery.Name(); }
    void SetQueryName(const QString& name);
    QString QueryBDEName() const { return FQueryBDE.Name(); }
    void SetQueryBDEName(const QString& name);
    QStringList StoredItems() const { return FItems->Stored(); }
    void SetStoredItems(const QStringList& lines) { FItems->SetStored(lines); }

    void Report(const QString& message, const QString& prefix = {});
    void Reporting(const std::function<void()>& work, const QString& prefix = {});
    bool AcceptFieldNames(const QStringList& names);
    bool HasOpenDataSet() const { return DataSet() && DataSet()->Active(); }
    void CheckDataSet() const;

    const Binding::BoundControls& Bound();
    void ForgetBoundControls();
    QWidget* FindBoundControl(const QString& fieldName);

    const TDBFrontEndItem& CheckedLockItem() const;
    Platform::TSqlQuery* ChosenQuery() const;
    QString TableInStatement() const;
    QString NameInStatement(const TDBFrontEndItem& item) const;
    /// The item's column as a condition on its value compares it.
    QString ComparedColumn(const TDBFrontEndItem& item) const;
    QStringList Assignments(bool inserting) const;
    QString WhereClause(const TDBFrontEndItem& lock) const;
    Platform::TSqlQuery& ReadyQuery(const QString& where) const;
    int Execute(Platform::TSqlQuery& query, QStringList statement) const;
    void Conclude(Platform::TSqlConnection& connection, const QString& designingMessage) const;

    TDBFrontEndItems* FItems = new TDBFrontEndItems(this);
    /// Made when it is first needed, by when a stored form is complete.
    std::unique_ptr<Binding::BoundControls> FBoundControls;
    Platform::Reference<Platform::TDataSet> FDataSet;
    Platform::Reference<Platform::TADOQuery> FQuery;
    Platform::Reference<Platform::TQuery> FQueryBDE;
    QString FDatabaseName;
    QString FDbo;
    QString FTableName;
    QString FExclusiveField;
    QString FKey;
    QStringList FKeys;
    QString FLastErrorMessage;
    Platform::TDateTime FThresholdDate = Platform::EncodeDate(1900, 1, 1);
    int FRow = 0;
    int FTag = 0;
    bool FAutoTranBegin = false;
    bool FAutoTranEnd = false;
    bool FKeysWereStored = false;
    bool FSettingUp = false;
};

} // namespace Kivaro
