#pragma once

#include <kivaro/Export.h>

#include <QTreeWidgetItem>

namespace Kivaro::Platform {

/// An item of a TCustomTreeView: a text, and the index of its picture in the tree's `Images`.
class KIVARO_EXPORT TTreeNode : public QTreeWidgetItem
{
public:
    TTreeNode(const QString& text, int imageIndex);

    /// The node that `item` is; null for null and for an item of another class.
    static TTreeNode* Of(QTreeWidgetItem* item);

    QString Text() const { return text(0); }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);

    /// Null for a root.
    TTreeNode* Parent() const { return Of(parent()); }
    TTreeNode* Item(int index) const { return Of(child(index)); }
    /// The first child with this text, or null.
    TTreeNode* Find(const QString& text, Qt::CaseSensitivity sensitivity) const;
    /// Whether `ancestor` is anywhere above this node.
    bool HasAsParent(const QTreeWidgetItem* ancestor) const;

private:
    int FImageIndex;
};

} // namespace Kivaro::Platform
