#pragma once

#include <kivaro/Export.h>

#include <QListWidget>

namespace Kivaro::Platform {

/// A list in which every item has a check box.
///
///     auto* days = new TCheckListBox(this);
///     days->SetItems({"月", "火", "水", "木", "金"});
///     days->SetChecked(2, true);
class KIVARO_EXPORT TCheckListBox : public QListWidget
{
    Q_OBJECT
    // A form stores the items as those of any QListWidget.
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems STORED false DESIGNABLE false)

public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    QStringList Items() const;
    /// Replaces the items with unchecked ones.
    void SetItems(const QStringList& items);

    /// Both throw `EListError` for an index outside the items.
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

protected:
    void rowsInserted(const QModelIndex& parent, int first, int last) override;

private:
    QListWidgetItem& ItemAt(int index) const;
};

} // namespace Kivaro::Platform
