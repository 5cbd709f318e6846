/*
 * Turns a tree into a short string that a test can compare, and finds the viewport points at which
 * a test clicks a node by its text.
 */
#pragma once

#include <kivaro/platform/controls/TCustomTreeView.h>

/// All that lies below `parent`, as in "a+(b c) d". A plus marks an open node.
inline QString Outline(const QTreeWidgetItem* parent)
{
    QStringList parts;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* node = parent->child(i);
        parts.append(node->text(0) + (node->isExpanded() ? "+" : "") +
                     (node->childCount() > 0 ? '(' + Outline(node) + ')' : QString()));
    }
    return parts.join(' ');
}

inline QString Outline(const QTreeWidget& tree)
{
    return Outline(tree.invisibleRootItem());
}

/// The first node with this text.
inline Kivaro::Platform::TTreeNode* NodeNamed(const QTreeWidget& tree, const QString& text)
{
    const auto flags = Qt::MatchExactly | Qt::MatchRecursive;
    return Kivaro::Platform::TTreeNode::Of(tree.findItems(text, flags).value(0));
}

// Twelve pixels past the icon's width, so the click lands on the text. The node has to exist and
// be visible.
inline QPoint TextOf(const QTreeWidget& tree, const QString& text)
{
    const QRect rect = tree.visualItemRect(NodeNamed(tree, text));
    return {rect.left() + tree.iconSize().width() + 12, rect.center().y()};
}

// The item's rectangle starts after its indentation, so half a step to the left is the button:
// left 40 and indentation 20 give 30.
inline QPoint ButtonOf(const QTreeWidget& tree, const QString& text)
{
    const QRect rect = tree.visualItemRect(NodeNamed(tree, text));
    return {rect.left() - tree.indentation() / 2, rect.center().y()};
}
