/*
 * Keeps a grid of radio buttons in step with a list of texts. A change of the items or the columns
 * runs UpdateButtons, which reuses the buttons it can, lays them out anew and restores the choice
 * with the signals of the button group blocked. The id of a button in the group is the index of
 * its item, so the checked id is the item index, and -1 is no choice.
 */
#include <kivaro/platform/controls/TRadioGroup.h>

#include <kivaro/platform/Services.h>

#include <QGridLayout>
#include <QRadioButton>

namespace Kivaro::Platform {

TRadioGroup::TRadioGroup(QWidget* parent) : Hosted(parent)
{
    // So that the group can be given a place in the tab order. Its buttons take the focus for it.
    setFocusPolicy(Qt::TabFocus);
    // A move of the choice toggles two buttons, and only the newly checked one reports OnClick.
    connect(&FButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        ChooseFocusButton();
        if (checked)
            Guarded([this] { Q_EMIT OnClick(this); });
    });
}

void TRadioGroup::SetColumns(int columns)
{
    // At least 1, since UpdateButtons divides by it.
    if (StoreIfChanged(FColumns, qMax(columns, 1)))
        UpdateButtons();
}

void TRadioGroup::SetItems(const QStringList& items)
{
    if (StoreIfChanged(FItems, items))
        UpdateButtons();
}

void TRadioGroup::SetItemIndex(int index)
{
    FPendingIndex = Loading() && FItems.isEmpty() ? index : -1;
    if (QAbstractButton* button = FButtons.button(index))
        button->setChecked(true);
    else if (QAbstractButton* chosen = FButtons.checkedButton())
        ForceChecked(*chosen, false);
}

void TRadioGroup::UpdateButtons()
{
    // An index of 2 that came before the items was kept in FPendingIndex, and wins here over the
    // -1 of an empty group.
    const int chosen = qMax(ItemIndex(), FPendingIndex);
    const int count = static_cast<int>(FItems.size());
    SetButtonCount(count);

    delete layout();
    auto* grid = new QGridLayout(this);
    // Rounded up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, so item 3 starts the second
    // column.
    const int rows = (count + FColumns - 1) / FColumns;
    for (int i = 0; i < count; ++i) {
        FButtons.button(i)->setText(FItems[i]);
        grid->addWidget(FButtons.button(i), i % rows, i / rows);
    }
    const QSignalBlocker sameChoice(FButtons);
    SetItemIndex(chosen);
    // The blocked signals have not done this.
    ChooseFocusButton();
}

void TRadioGroup::SetButtonCount(int count)
{
    // The proxy may be one of the buttons removed below.
    setFocusProxy(nullptr);
    const QList<QAbstractButton*> buttons = FButtons.buttons();
    for (QAbstractButton* surplus : buttons.mid(count)) {
        FButtons.removeButton(surplus);
        surplus->hide();
        surplus->deleteLater(); // its own click may have led here
    }
    for (int i = static_cast<int>(buttons.size()); i < count; ++i) {
        auto* button = new QRadioButton(this);
        FButtons.addButton(button, i);
        // A new widget comes last in the tab order, and a stored form brings the items after all its widgets.
        setTabOrder(i == 0 ? static_cast<QWidget*>(this) : FButtons.button(i - 1), button);
    }
}

void TRadioGroup::ChooseFocusButton()
{
    // Without a choice the first button takes the focus; without items there is no proxy.
    setFocusProxy(FButtons.button(qMax(ItemIndex(), 0)));
}

void ForceChecked(QAbstractButton& button, bool checked)
{
    if (checked || !button.isChecked()) {
        button.setChecked(checked);
    } else if (QButtonGroup* group = button.group()) {
        // An exclusive group keeps its checked button checked, so the rule is lifted for the one
        // call and then restored.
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
