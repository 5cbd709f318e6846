/*
 * Shows the items of a collection in a list beside an inspector for the chosen one, and changes
 * the collection directly. Each button releases the inspected item, makes its change and rebuilds
 * the list, which then selects a row and updates the inspector and the buttons. Edits made in the
 * inspector only refresh the names, so the selection stays. The list must have one row for each
 * item, because rows serve as collection indexes.
 */
#include <kivaro/package/CollectionEditor.h>

#include <kivaro/package/ItemInspector.h>
#include <kivaro/platform/Services.h>
#include <kivaro/platform/forms/TCollection.h>

#include <QDesignerFormWindowInterface>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace Kivaro::Package {

using namespace Platform;

namespace {

/// An item that has no display name of its own is better known by its field than by its class.
QString CaptionOf(const TCollectionItem& item)
{
    const QString name = item.GetDisplayName();
    const QString field = item.property("FieldName").toString();
    // The base class version is called explicitly to learn the default name; a result equal to it
    // counts as having no name of its own.
    return name == item.TCollectionItem::GetDisplayName() && !field.isEmpty() ? field : name;
}

} // namespace

CollectionEditor::CollectionEditor(TCollection& collection, QDesignerFormWindowInterface& form)
    : QDialog(&form),
      FCollection(collection),
      FList(new QListWidget(this)),
      FInspector(new ItemInspector(form, this))
{
    setWindowTitle(tr("Edit %1.%2").arg(collection.GetOwner()->objectName(), collection.objectName()));
    setModal(true);
    resize(680, 520);

    auto* layout = new QGridLayout(this);
    layout->addWidget(FList, 0, 0);
    layout->addLayout(CreateItemButtons(), 1, 0);
    layout->addWidget(FInspector, 0, 1, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 2);
    auto* answers = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(answers, 2, 0, 1, 2);

    connect(answers, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(answers, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FList, &QListWidget::currentRowChanged, this, &CollectionEditor::Choose);
    connect(FInspector, &ItemInspector::Edited, this, &CollectionEditor::ShowNames);
    // Comes last because it reaches Choose, which uses the inspector and the buttons created
    // above.
    ListItems(0);
}

/// `change` gets the chosen row and returns the row to choose afterwards.
QPushButton* CollectionEditor::AddButton(const QString& text, const std::function<int(int)>& change)
{
    auto* button = new QPushButton(text, this);
    // Otherwise the dialog could take this button as its default and press it on Enter.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, change] {
        int row = FList->currentRow();
        // Let go of the item first, since the change may delete it.
        FInspector->Inspect(nullptr);
        // A change that throws leaves the old row in place.
        Guarded([&] { row = change(row); });
        ListItems(row);
    });
    return button;
}

QLayout* CollectionEditor::CreateItemButtons()
{
    const auto moveBy = [this](int step) {
        return [this, step](int row) {
            FCollection.Item(row)->SetIndex(row + step);
            return row + step;
        };
    };
    QPushButton* add = AddButton(tr("&Add"), [this](int) { return FCollection.Add()->Index(); });
    FRemove = AddButton(tr("&Remove"), [this](int row) {
        // The same row now holds the next item. If the last of three was removed, ListItems lowers
        // row 2 to 1; if the only one was, to -1.
        FCollection.Delete(row);
        return row;
    });
    FUp = AddButton(tr("Move &Up"), moveBy(-1));
    FDown = AddButton(tr("Move &Down"), moveBy(1));

    auto* layout = new QGridLayout;
    layout->addWidget(add, 0, 0);
    layout->addWidget(FRemove, 1, 0);
    layout->addWidget(FUp, 0, 1);
    layout->addWidget(FDown, 1, 1);
    return layout;
}

void CollectionEditor::ListItems(int chosenRow)
{
    // Clearing and selecting would otherwise call Choose while the list is incomplete. It is
    // called once at the end instead.
    const QSignalBlocker quiet(FList);
    FList->clear();
    // Adds blank rows, which ShowNames fills in.
    FList->addItems(QStringList(FCollection.Count()));
    FList->setCurrentRow(std::min(chosenRow, FCollection.Count() - 1));
    ShowNames();
    Choose(FList->currentRow());
}

void CollectionEditor::ShowNames()
{
    for (int row = 0; row < FCollection.Count(); ++row) {
        const QString name = CaptionOf(*FCollection.Item(row));
        FList->item(row)->setText(QStringLiteral("%1 - %2").arg(row).arg(name));
    }
}

// An empty list gives row -1, which clears the inspector and disables all three buttons. Disabling
// Up on the first row and Down on the last keeps the moves within the collection.
void CollectionEditor::Choose(int row)
{
    FInspector->Inspect(row < 0 ? nullptr : FCollection.Item(row));
    FRemove->setEnabled(row >= 0);
    FUp->setEnabled(row > 0);
    FDown->setEnabled(row >= 0 && row < FCollection.Count() - 1);
}

} // namespace Kivaro::Package

#include "moc_CollectionEditor.cpp"
