/*
 * Turns the properties of one object into an editable tree and writes each edit back through Qt's
 * meta-object system. Inspect builds the rows once, from the class of the first item it gets, and
 * afterwards only refreshes their values. A user's change arrives in TakeValue through
 * itemChanged, or in AskForValue through itemActivated, and both end in Write, which sets the
 * property, reads all rows anew and emits Edited. Rows find their property by an index stored in
 * them, so sorting them does no harm. Filling rows happens with signals blocked, or itemChanged
 * would write the shown values back.
 */
#include <kivaro/package/ItemInspector.h>

#include <kivaro/package/Catalog.h>
#include <kivaro/package/HeldMessages.h>
#include <kivaro/package/Properties.h>
#include <kivaro/package/References.h>
#include <kivaro/platform/Services.h>
#include <kivaro/platform/forms/TCollection.h>

#include <QColorDialog>
#include <QComboBox>
#include <QDesignerFormWindowInterface>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace Kivaro::Package {

namespace {

enum Column { NameColumn, ValueColumn };
/// The index of the row's property, and in the rows under a set the value of their member.
enum Role { PropertyRole = Qt::UserRole, MemberRole };

QStringList KeysOf(const QMetaEnum& enumeration)
{
    QStringList keys;
    for (int i = 0; i < enumeration.keyCount(); ++i)
        keys.append(QString::fromLatin1(enumeration.key(i)));
    return keys;
}

// For a row that is edited in place, TakeValue gets this text back, so it has to convert to the
// property's type again. A set joins the keys of its members: 5, with members A = 1 and C = 4,
// reads A|C.
QString TextOf(const QMetaProperty& property, const QVariant& value)
{
    if (property.isFlagType())
        return QString::fromLatin1(property.enumerator().valueToKeys(value.toInt()));
    if (property.isEnumType())
        return QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
    switch (property.typeId()) {
    case QMetaType::Bool:
        // The check box already shows a truth value.
        return {};
    case QMetaType::Double:
        // Takes the fewest digits that read back as the same number: 0.1 stays 0.1, where the
        // default precision of six would give 0.100000.
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QStringList:
        return value.toStringList().join(u", ");
    default:
        return value.toString();
    }
}

void Check(QTreeWidgetItem& row, bool on)
{
    row.setCheckState(ValueColumn, on ? Qt::Checked : Qt::Unchecked);
}

// Each change made here can emit itemChanged, so the caller has to block the inspector's signals,
// as ShowValues does.
void ShowValue(QTreeWidgetItem& row, const QMetaProperty& property, const QVariant& value)
{
    row.setText(ValueColumn, TextOf(property, value));
    if (property.typeId() == QMetaType::Bool)
        Check(row, value.toBool());
    else if (property.typeId() == QMetaType::QColor)
        row.setData(ValueColumn, Qt::DecorationRole, value);
    // Only a set has rows below it. For a value of 5 the row of member 4 is checked, and that of
    // member 2 is not, as 5 & 2 is 0.
    for (int i = 0; i < row.childCount(); ++i)
        Check(*row.child(i), value.toInt() & row.child(i)->data(ValueColumn, MemberRole).toInt());
}

} // namespace

/// Creates the fields that edit a value in place.
class ItemInspector::Delegate : public QStyledItemDelegate
{
public:
    Delegate(ItemInspector& inspector, const QDesignerFormWindowInterface& form)
        : QStyledItemDelegate(&inspector), FInspector(inspector), FForm(form)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // The editable flag holds for a whole row, so without this test the names could be edited
        // too.
        if (index.column() != ValueColumn)
            return nullptr;
        const QMetaProperty property = FInspector.PropertyOf(*FInspector.itemFromIndex(index));
        if (!property.isEnumType() && !IsReference(property))
            return QStyledItemDelegate::createEditor(parent, option, index);

        auto* choice = new QComboBox(parent);
        // Candidates are collected each time a field opens, so they fit the form as it is then.
        // The empty entry in front lets a reference be cleared.
        choice->addItems(property.isEnumType() ? KeysOf(property.enumerator())
                                               : QStringList{QString()} + Candidates(FForm, property));
        choice->setCurrentText(index.data().toString());
        // A dataset is no widget, so its name has to be typed.
        choice->setEditable(IsReference(property));
        // Hands over a choice as soon as it is picked. Otherwise it would reach the row only when
        // the field closes.
        connect(choice, &QComboBox::activated, this, [this, choice] { FInspector.commitData(choice); });
        return choice;
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Sets a least height and leaves the width alone: a font 16 pixels high gives rows of at
        // least 24.
        return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, option.fontMetrics.height() + 8});
    }

private:
    ItemInspector& FInspector;
    const QDesignerFormWindowInterface& FForm;
};

ItemInspector::ItemInspector(const QDesignerFormWindowInterface& form, QWidget* parent) : QTreeWidget(parent)
{
    setHeaderLabels({tr("Property"), tr("Value")});
    header()->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    setAlternatingRowColors(true);
    // These include the change of the current row, so moving to an editable row is enough to open
    // its field.
    setEditTriggers(AllEditTriggers);
    setItemDelegate(new Delegate(*this, form));
    connect(this, &QTreeWidget::itemChanged, this, &ItemInspector::TakeValue);
    connect(this, &QTreeWidget::itemActivated, this, &ItemInspector::AskForValue);
}

void ItemInspector::Inspect(QObject* item)
{
    // A field that is still open belongs to the item before.
    setCurrentItem(nullptr);
    FItem = item;
    // With no item the rows stay, showing their last values, but cannot be used.
    setEnabled(item != nullptr);
    if (!item)
        return;

    // The items of a collection are of one class.
    if (!std::exchange(FType, item->metaObject())) {
        const QSignalBlocker quiet(this);
        for (int i = 0; i < FType->propertyCount(); ++i) {
            if (const QMetaProperty p = FType->property(i); IsOwn(p) && p.isWritable() && p.isDesignable())
                AddRow(p);
        }
        sortItems(NameColumn, Qt::AscendingOrder);
    }
    ShowValues();
}

void ItemInspector::keyPressEvent(QKeyEvent* event)
{
    QTreeWidget::keyPressEvent(event);
    // Return ends a field or opens a dialog. It must not go on to close the editor.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
}

// Rows are not editable by default, so only the last branch lets a field open in place. A truth
// value needs no flag here: the check state that ShowValue sets brings up the box, and the default
// flags let the user toggle it.
void ItemInspector::AddRow(const QMetaProperty& property)
{
    auto* row = new QTreeWidgetItem(this, {NameOf(property)});
    row->setData(ValueColumn, PropertyRole, property.propertyIndex());

    if (property.isFlagType()) {
        const QMetaEnum members = property.enumerator();
        for (int i = 0; i < members.keyCount(); ++i) {
            // A member of value 0 has no bit that a check box could set or clear.
            if (members.value(i) == 0)
                continue;
            auto* member = new QTreeWidgetItem(row, {QString::fromLatin1(members.key(i))});
            // Repeats the index of the row above, so that PropertyOf works on a member's row as
            // well.
            member->setData(ValueColumn, PropertyRole, property.propertyIndex());
            member->setData(ValueColumn, MemberRole, members.value(i));
        }
    } else if (property.typeId() == QMetaType::QColor || property.typeId() == QMetaType::QStringList) {
        row->setToolTip(ValueColumn, tr("Double-click to edit"));
    } else if (property.typeId() != QMetaType::Bool) {
        row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
}

QMetaProperty ItemInspector::PropertyOf(const QTreeWidgetItem& row) const
{
    return FType->property(row.data(ValueColumn, PropertyRole).toInt());
}

void ItemInspector::ShowValues()
{
    const QSignalBlocker quiet(this);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QMetaProperty property = PropertyOf(*topLevelItem(i));
        ShowValue(*topLevelItem(i), property, property.read(FItem));
    }
}

void ItemInspector::TakeValue(const QTreeWidgetItem* row)
{
    // The object may have been deleted while its rows are still shown; the QPointer is null then.
    if (!FItem)
        return;
    const QMetaProperty property = PropertyOf(*row);
    const bool checked = row->checkState(ValueColumn) == Qt::Checked;
    const QString text = row->text(ValueColumn);

    if (property.isFlagType()) {
        const int member = row->data(ValueColumn, MemberRole).toInt();
        const int set = property.read(FItem).toInt();
        // Changes the bits of one member and keeps the others: in a set of 5, unchecking member 4
        // leaves 1, and checking member 2 gives 7.
        Write(property, checked ? set | member : set & ~member);
    } else if (property.isEnumType()) {
        // The list of an enumeration takes no typed text, so this is one of its own keys.
        Write(property, property.enumerator().keyToValue(text.toLatin1().constData()));
    } else if (property.typeId() == QMetaType::Bool) {
        Write(property, checked);
    } else if (property.typeId() == QMetaType::QChar) {
        // Only the first character counts, and an empty field gives the null character.
        Write(property, text.isEmpty() ? QChar() : text.front());
    } else {
        Write(property, text); // a text that is no number does not convert, and is not written
    }
}

// Rows of other types can be activated too; they match neither branch, and nothing happens.
void ItemInspector::AskForValue(const QTreeWidgetItem* row)
{
    const QMetaProperty property = PropertyOf(*row);
    const QVariant value = property.read(FItem);

    if (property.typeId() == QMetaType::QColor) {
        const QColor color = QColorDialog::getColor(value.value<QColor>(), this, NameOf(property));
        // An invalid colour means that the dialog was cancelled.
        if (color.isValid())
            Write(property, color);
    } else if (property.typeId() == QMetaType::QStringList) {
        bool accepted = false;
        QString lines = QInputDialog::getMultiLineText(this, NameOf(property), tr("One entry a line:"),
                                                       value.toStringList().join(u'\n'), &accepted);
        // A final line break ends the last entry and does not start an empty one. Text that is
        // empty after this has its own case below, because split would make a list of one empty
        // string from it.
        if (lines.endsWith(u'\n'))
            lines.chop(1);
        if (accepted)
            Write(property, lines.isEmpty() ? QStringList() : lines.split(u'\n'));
    }
}

void ItemInspector::Write(const QMetaProperty& property, const QVariant& value)
{
    HeldMessages messages;
    Platform::Guarded([&] { property.write(FItem, value); });
    // The value is already written when its reference is checked, and a complaint does not take it
    // back. An item outside a collection has no owner to check against, and is passed over.
    if (const auto* item = qobject_cast<Platform::TCollectionItem*>(FItem); item && item->Collection()) {
        const QString complaint = CheckReference(*FItem, *item->Collection()->GetOwner(), property);
        if (!complaint.isEmpty())
            Platform::ShowMessage(complaint);
    }
    messages.ShowLater(this);
    // The setter may have corrected the value, or changed other properties.
    ShowValues();
    Q_EMIT Edited();
}

} // namespace Kivaro::Package

#include "moc_ItemInspector.cpp"
