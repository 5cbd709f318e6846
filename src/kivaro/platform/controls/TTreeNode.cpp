/*
 * A tree item that carries a picture index and gives typed access to its parent and children,
 * which come back as null when they are of another class.
 */
#include <kivaro/platform/controls/TTreeNode.h>

namespace Kivaro::Platform {

TTreeNode::TTreeNode(const QString& text, int imageIndex) : FImageIndex(imageIndex)
{
    setText(0, text);
    // Whether a text can really be edited is up to the tree's ReadOnly.
    setFlags(flags() | Qt::ItemIsEditable);
}

TTreeNode* TTreeNode::Of(QTreeWidgetItem* item)
{
    return dynamic_cast<TTreeNode*>(item);
}

void TTreeNode::SetImageIndex(int value)
{
    FImageIndex = value;
    // A node outside a tree has nothing to repaint.
    if (treeWidget())
        treeWidget()->viewport()->update();
}

TTreeNode* TTreeNode::Find(const QString& text, Qt::CaseSensitivity sensitivity) const
{
    for (int i = 0; i < childCount(); ++i) {
        // Only direct children are compared, by their whole text.
        if (child(i)->text(0).compare(text, sensitivity) == 0)
            return Item(i);
    }
    return nullptr;
}

bool TTreeNode::HasAsParent(const QTreeWidgetItem* ancestor) const
{
    // The walk starts at the parent, so a node is not its own ancestor.
    for (const QTreeWidgetItem* above = parent(); above; above = above->parent()) {
        if (above == ancestor)
            return true;
    }
    return false;
}

} // namespace Kivaro::Platform
