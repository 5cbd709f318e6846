#include <kivaro/platform/controls/TCheckListBox.h>

#include <kivaro/platform/Exception.h>

namespace Kivaro::Platform {

TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent) {}

QStringList TCheckListBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(item(i)->text());
    return items;
}

void TCheckListBox::SetItems(const QStringList& items)
{
    clear();
    addItems(items);
}

bool TCheckListBox::Checked(int index) const
{
    return ItemAt(index).checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    ItemAt(index).setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::rowsInserted(const QModelIndex& parent, int first, int last)
{
    QListWidget::rowsInserted(parent, first, last);
    // An item shows its box only once it has a state.
    for (int i = first; i <= last; ++i)
        SetChecked(i, Checked(i));
}

QListWidgetItem& TCheckListBox::ItemAt(int index) const
{
    if (QListWidgetItem* found = item(index))
        return *found;
    throw EListError(QStringLiteral("項目番号 %1 は範囲外です。").arg(index));
}

} // namespace Kivaro::Platform

#include "moc_TCheckListBox.cpp"
