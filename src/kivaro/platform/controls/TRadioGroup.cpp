#include <kivaro/platform/controls/TRadioGroup.h>

#include <kivaro/platform/Services.h>

#include <QGridLayout>
#include <QRadioButton>

namespace Kivaro::Platform {

TRadioGroup::TRadioGroup(QWidget* parent) : Hosted(parent)
{
    connect(&FButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Guarded([this] { Q_EMIT OnClick(this); });
    });
}

void TRadioGroup::SetColumns(int columns)
{
    if (StoreIfChanged(FColumns, qMax(columns, 1)))
        CreateButtons();
}

void TRadioGroup::SetItems(const QStringList& items)
{
    if (StoreIfChanged(FItems, items))
        CreateButtons();
}

void TRadioGroup::SetItemIndex(int index)
{
    FPendingIndex = Loading() && FItems.isEmpty() ? index : -1;
    if (QAbstractButton* button = FButtons.button(index))
        button->setChecked(true);
    else if (QAbstractButton* chosen = FButtons.checkedButton())
        ForceChecked(*chosen, false);
}

void TRadioGroup::CreateButtons()
{
    const int chosen = qMax(ItemIndex(), FPendingIndex);
    qDeleteAll(FButtons.buttons());
    delete layout();

    auto* grid = new QGridLayout(this);
    const int count = static_cast<int>(FItems.size());
    const int rows = (count + FColumns - 1) / FColumns;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(FItems[i], this);
        FButtons.addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    const QSignalBlocker sameChoice(FButtons);
    SetItemIndex(chosen);
}

void ForceChecked(QAbstractButton& button, bool checked)
{
    if (checked || !button.isChecked()) {
        button.setChecked(checked);
    } else if (QButtonGroup* group = button.group()) {
        const bool exclusive = group->exclusive();
        group->setExclusive(false);
        button.setChecked(false);
        group->setExclusive(exclusive);
    } else {
        const bool exclusive = button.autoExclusive();
        button.setAutoExclusive(false);
        button.setChecked(false);
        button.setAutoExclusive(exclusive);
    }
}

} // namespace Kivaro::Platform

#include "moc_TRadioGroup.cpp"
