#pragma once

#include <QDialog>

class QDesignerFormWindowInterface;
class QListWidget;
class QPushButton;

namespace Kivaro::Platform {
class TCollection;
}

namespace Kivaro::Package {

class ItemInspector;

/// The dialog for any TCollection: its items by display name, and the properties of the chosen one.
/// It changes the collection at once; taking that back on Cancel is for the caller.
class CollectionEditor : public QDialog
{
    Q_OBJECT

public:
    CollectionEditor(Platform::TCollection& collection, QDesignerFormWindowInterface& form);

private:
    QPushButton* AddButton(const QString& text, const std::function<int(int row)>& change);
    QLayout* CreateItemButtons();
    void ListItems(int chosenRow);
    void ShowNames();
    void Choose(int row);

    Platform::TCollection& FCollection;
    QListWidget* FList;
    ItemInspector* FInspector;
    QPushButton* FRemove = nullptr;
    QPushButton* FUp = nullptr;
    QPushButton* FDown = nullptr;
};

} // namespace Kivaro::Package
