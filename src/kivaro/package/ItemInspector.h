#pragma once

#include <QMetaProperty>
#include <QPointer>
#include <QTreeWidget>

class QDesignerFormWindowInterface;

namespace Kivaro::Package {

/// Shows and edits the properties of a collection item, a row each.
///
/// A truth value and each member of a set is a check box. A colour and a list open a dialog. The others
/// are edited in place, an enumeration and a reference with a list to choose from.
class ItemInspector : public QTreeWidget
{
    Q_OBJECT

public:
    /// `form` holds the objects that a reference may name.
    ItemInspector(const QDesignerFormWindowInterface& form, QWidget* parent);

    /// Shows `item`, which may be null. The view stays where it is, to compare one item with the next.
    void Inspect(QObject* item);

Q_SIGNALS:
    void Edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Delegate;

    void AddRow(const QMetaProperty& property);
    QMetaProperty PropertyOf(const QTreeWidgetItem& row) const;
    void ShowValues();
    void TakeValue(const QTreeWidgetItem* row);
    void AskForValue(const QTreeWidgetItem* row);
    void Write(const QMetaProperty& property, const QVariant& value);

    const QMetaObject* FType = nullptr;
    QPointer<QObject> FItem;
};

} // namespace Kivaro::Package
