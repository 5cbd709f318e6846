#pragma once

#include <kivaro/platform/forms/Hosted.h>

#include <QButtonGroup>
#include <QGroupBox>

namespace Kivaro::Platform {

/// A frame with a radio button for each of its `Items`, of which at most one is chosen.
///
///     auto* payment = new TRadioGroup(this);
///     payment->setTitle("支払");
///     payment->SetItems({"現金", "振込", "掛"});
///     payment->SetItemIndex(1);
class KIVARO_EXPORT TRadioGroup : public ComponentOn<QGroupBox>
{
    Q_OBJECT
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    /// The buttons fill this many columns, each from the top.
    int Columns() const { return FColumns; }
    void SetColumns(int columns);

    const QStringList& Items() const { return FItems; }
    void SetItems(const QStringList& items);

    /// The chosen item. -1, which any index outside the items gives, is none.
    int ItemIndex() const { return FButtons.checkedId(); }
    void SetItemIndex(int index);

Q_SIGNALS:
    /// An item has become the chosen one.
    void OnClick(QObject* Sender);

private:
    void UpdateButtons();
    void SetButtonCount(int count);
    void ChooseFocusButton();

    QButtonGroup FButtons;
    QStringList FItems;
    int FColumns = 1;
    /// A stored index that has arrived ahead of the items.
    int FPendingIndex = -1;
};

/// Checks or unchecks a button. Qt itself refuses to uncheck the chosen one of an exclusive set.
KIVARO_EXPORT void ForceChecked(QAbstractButton& button, bool checked);

} // namespace Kivaro::Platform
