/*
 * Fills the controls of a form through the items, checks the field names it is given, and manages
 * the lookup from fields to controls. Fetch runs inside Reporting, which records a failure and
 * throws it on, while the setters for field names go through AcceptFieldNames, which records it
 * and leaves the old value. Bound builds the lookup on demand and ForgetBoundControls drops it,
 * except while SetAutoSetup is at work.
 */
#include <kivaro/binding/TDBFrontEnd.h>

#include <kivaro/binding/BoundControls.h>
#include <kivaro/binding/logic/SqlText.h>
#include <kivaro/input/ChainedControl.h>
#include <kivaro/platform/Services.h>
#include <kivaro/shared/PFault.h>
#include <kivaro/shared/Text.h>

#include <QPainter>
#include <QScopedValueRollback>
#include <qdrawutil.h>

namespace Kivaro {

using namespace Platform;

TDBFrontEnd::TDBFrontEnd(QWidget* parent) : Hosted(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Defined here because the header only declares BoundControls, and the unique_ptr needs the
// complete type to delete it.
TDBFrontEnd::~TDBFrontEnd() = default;

bool TDBFrontEnd::Fetch(int row)
{
    Reporting([&] {
        CheckDataSet();
        {
            // Each edit that gets its value would commit its whole chain.
            const ChainCommits commits;
            for (int i = 0; i < ItemCount(); ++i)
                FItems->GetItem(i)->Fetch(row);
        }
        // A second pass, so that it starts only when all items have their values and `commits` has
        // gone out of scope.
        for (int i = 0; i < ItemCount(); ++i)
            FItems->GetItem(i)->FinishFetch();
    });
    return false;
}

void TDBFrontEnd::CheckDataSet() const
{
    if (!DataSet())
        throw PFault(QStringLiteral("ﾃﾞｰﾀｾｯﾄｺﾝﾎﾟｰﾈﾝﾄが割り当てられていません。"));
    if (!DataSet()->Active())
        throw PFault(QStringLiteral("ﾃﾞｰﾀｾｯﾄｺﾝﾎﾟｰﾈﾝﾄがｱｸﾃｨﾌﾞではありません。"));
}

// The prefix appears only in the designer's message box; LastErrorMessage gets the bare text.
void TDBFrontEnd::Report(const QString& message, const QString& prefix)
{
    FLastErrorMessage = message;
    if (Designing())
        ShowMessage(prefix + message);
}

/// Runs `work`, and reports its failure before passing it on.
void TDBFrontEnd::Reporting(const std::function<void()>& work, const QString& prefix)
{
    try {
        work();
    } catch (const std::exception& error) {
        Report(QString::fromUtf8(error.what()), prefix);
        // Throws the same exception object on, so a caller can still tell PFault from other types.
        throw;
    }
}

QString TDBFrontEnd::FullName() const
{
    if (FTableName.isEmpty() || FDatabaseName.isEmpty())
        return FTableName;
    // An empty FDbo leaves both dots: "SALES" and "ORDERS" give "SALES..ORDERS".
    return FDatabaseName + u'.' + FDbo + u'.' + FTableName;
}

bool TDBFrontEnd::AcceptFieldNames(const QStringList& names)
{
    // A stored form may bring the items later.
    if (Loading())
        return true;
    // Only the first missing name is reported. An empty list passes, which lets the keys be
    // cleared.
    const auto missing =
        std::ranges::find_if(names, [this](const QString& name) { return !FindField(name); });
    if (missing != names.end())
        Report(QStringLiteral("ﾌｨｰﾙﾄﾞ名:%1は存在しません。").arg(*missing));
    return missing == names.end();
}

void TDBFrontEnd::SetKey(const QString& key)
{
    if (key == FKey)
        return;
    // "NO;LINE" becomes the names "NO" and "LINE". A key that trims to nothing gives an empty
    // list, not a list with one empty name.
    const QString lines = TrimFull(SplitText(key, u";").join(u'\n'));
    const QStringList names = lines.isEmpty() ? QStringList() : lines.split(u'\n');
    if (!AcceptFieldNames(names))
        return;
    FKey = key;
    // While a form loads, Keys that were read earlier win over the list derived from Key. If Key
    // comes first, SetKeys overwrites the list anyway, so the order of the two does not matter.
    if (!Loading() || !FKeysWereStored)
        FKeys = names;
}

void TDBFrontEnd::SetKeys(const QStringList& keys)
{
    if (!AcceptFieldNames(keys))
        return;
    FKeys = keys;
    FKeysWereStored = Loading();
}

void TDBFrontEnd::SetExclusiveField(const QString& name)
{
    // The tests before AcceptFieldNames keep it from reporting an error when the name is cleared
    // or there are no items yet.
    if (name == FExclusiveField || name.isEmpty() || ItemCount() == 0 || AcceptFieldNames({name}))
        FExclusiveField = name;
}

void TDBFrontEnd::SetQuery(TADOQuery* query)
{
    FQuery.Set(query);
    if (query)
        FQueryBDE.Set(nullptr);
}

void TDBFrontEnd::SetQueryBDE(TQuery* query)
{
    FQueryBDE.Set(query);
    if (query)
        FQuery.Set(nullptr);
}

void TDBFrontEnd::SetQueryName(const QString& name)
{
    FQuery.SetName(name);
    // Query and QueryBDE are both stored properties, so an empty name for one must not clear the
    // other.
    if (!name.isEmpty())
        FQueryBDE.Set(nullptr);
}

void TDBFrontEnd::SetQueryBDEName(const QString& name)
{
    FQueryBDE.SetName(name);
    if (!name.isEmpty())
        FQuery.Set(nullptr);
}

TDBFrontEndItem* TDBFrontEnd::FindField(const QString& fieldName) const
{
    for (int i = 0; i < ItemCount(); ++i) {
        if (TDBFrontEndItem* item = FItems->GetItem(i); item->FieldName() == fieldName)
            return item;
    }
    return nullptr;
}

void TDBFrontEnd::SetAutoSetup(bool run)
{
    if (!run || !HasOpenDataSet())
        return;
    // The form does not change meanwhile, so one look at it serves all the fields.
    ForgetBoundControls();
    // Restores the flag on leaving, also when an item throws.
    const QScopedValueRollback settingUp(FSettingUp, true);
    FItems->Clear();
    for (const TFieldDef& definition : DataSet()->FieldDefs()) {
        TDBFrontEndItem* item = FItems->Add();
        item->SetFieldName(definition.Name);
        item->SetText(item->FieldName());
    }
}

void TDBFrontEnd::SetObject(const QWidget* form, bool useHint)
{
    if (form)
        FBoundControls = std::make_unique<Binding::BoundControls>(form, useHint);
}

// The reference holds only until the lookup is dropped or SetObject replaces it.
const Binding::BoundControls& TDBFrontEnd::Bound()
{
    if (!FBoundControls)
        SetObject(OwnerOf(this), false);
    return *FBoundControls;
}

void TDBFrontEnd::ForgetBoundControls()
{
    if (!FSettingUp)
        FBoundControls.reset();
}

QWidget* TDBFrontEnd::FindBoundControl(const QString& fieldName)
{
    // Outside SetAutoSetup, each call looks at the form anew, which also discards a lookup made by
    // SetObject.
    ForgetBoundControls();
    return Bound().FindBoundControl(fieldName);
}

void TDBFrontEnd::setVisible(bool visible)
{
    // Outside the designer, a request to show becomes a request to hide.
    QWidget::setVisible(visible && Designing());
}

QSize TDBFrontEnd::sizeHint() const
{
    return {28, 28};
}

void TDBFrontEnd::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false, 1, &palette().button());
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("DB"));
}

} // namespace Kivaro

#include "moc_TDBFrontEnd.cpp"
