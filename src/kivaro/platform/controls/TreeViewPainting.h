#pragma once

#include <QStyledItemDelegate>

/// \file
/// How a TCustomTreeView looks. For the tree's own use.
namespace Kivaro::Platform {

class TCustomTreeView;

/// Whether the selection is, at this moment, painted across the whole row.
bool HighlightsRow(const TCustomTreeView& tree);

/// Paints the lines and the button that stand in `rect`, before the node at `index`.
void PaintBranches(QPainter& painter, const TCustomTreeView& tree, const QRect& rect,
                   const QModelIndex& index);

/// Paints a node's picture and text, and shows its tooltip.
class TreeNodeDelegate : public QStyledItemDelegate
{
public:
    explicit TreeNodeDelegate(TCustomTreeView* tree);

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const TCustomTreeView& FTree;
};

} // namespace Kivaro::Platform
