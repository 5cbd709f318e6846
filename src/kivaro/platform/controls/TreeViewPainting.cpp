/*
 * Draws a tree row in two parts: PaintBranches does the lines and the expand button beside a node,
 * and the delegate prepares its picture and text and shows a tooltip for a text that is cut off.
 * Both the highlight across the row and the delegate's selected state depend on ShowsSelection, so
 * a tree with HideSelection shows its selection only while it has the focus.
 */
#include <kivaro/platform/controls/TreeViewPainting.h>

#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/controls/TCustomTreeView.h>

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace Kivaro::Platform {

namespace {

// Distances from the centre pixel, which is not counted: 4 gives a button of 9 pixels, 2 a sign of
// 5.
constexpr int ButtonRadius = 4;
constexpr int SignRadius = 2;

bool ShowsSelection(const TCustomTreeView& tree)
{
    return !tree.HideSelection() || tree.hasFocus();
}

bool HasNextSibling(const QModelIndex& index)
{
    // The row after the last one gives an invalid index.
    return index.siblingAtRow(index.row() + 1).isValid();
}

void PaintDots(QPainter& painter, QPoint from, QPoint to)
{
    painter.fillRect(QRect::span(from, to), QBrush(clBtnShadow, Qt::Dense4Pattern));
}

/// The line from the row above, on to the next sibling if there is one, and across to the node.
void PaintJoint(QPainter& painter, const QRect& cell, const QModelIndex& index, Qt::LayoutDirection direction)
{
    const QPoint centre = cell.center();
    // Nothing stands above the first root, so its line starts at the centre instead of the top of
    // the cell.
    const bool isFirstRoot = index.row() == 0 && !index.parent().isValid();
    PaintDots(painter, {centre.x(), isFirstRoot ? centre.y() : cell.top()},
              {centre.x(), HasNextSibling(index) ? cell.bottom() : centre.y()});
    PaintDots(painter, centre, {direction == Qt::LeftToRight ? cell.right() : cell.left(), centre.y()});
}

void PaintButton(QPainter& painter, QPoint centre, bool expanded, const QPalette& palette)
{
    const auto around = [centre](int dx, int dy) { return QRect(centre, centre).adjusted(-dx, -dy, dx, dy); };
    painter.fillRect(around(ButtonRadius, ButtonRadius), clBtnShadow);
    // Each fill covers part of the one before. The base colour leaves a frame of one pixel, and
    // the sign goes on top: a bar for an expanded node, crossed by a second bar for a collapsed
    // one.
    painter.fillRect(around(ButtonRadius - 1, ButtonRadius - 1), palette.base());
    painter.fillRect(around(SignRadius, 0), palette.text());
    if (!expanded)
        painter.fillRect(around(0, SignRadius), palette.text());
}

} // namespace

bool HighlightsRow(const TCustomTreeView& tree)
{
    return tree.RowSelect() && !tree.ShowLines() && ShowsSelection(tree);
}

void PaintBranches(QPainter& painter, const TCustomTreeView& tree, const QRect& rect,
                   const QModelIndex& index)
{
    // One cell for each level: the node's own is next to it, and those of its ancestors lie further out.
    const int indent = tree.indentation();
    QModelIndex level = index;
    // The right edge of a QRect is inclusive, hence the + 1. A rect from 0 to 59 with an
    // indentation of 20 has cells at 40, 20 and 0, for the node, its parent and its grandparent.
    // These positions run left to right, and visualRect mirrors them for the other direction.
    for (int x = rect.right() + 1 - indent; x >= rect.left() && level.isValid(); x -= indent) {
        const QRect cell =
            QStyle::visualRect(tree.layoutDirection(), rect, {x, rect.top(), indent, rect.height()});
        if (level == index) {
            if (tree.ShowLines())
                PaintJoint(painter, cell, index, tree.layoutDirection());
            if (tree.ShowButtons() && tree.model()->hasChildren(index))
                PaintButton(painter, cell.center(), tree.isExpanded(index), tree.palette());
        } else if (tree.ShowLines() && HasNextSibling(level)) {
            // This line passes by on its way to the ancestor's next sibling. An ancestor that is
            // the last of its siblings leaves its cell empty.
            PaintDots(painter, {cell.center().x(), cell.top()}, {cell.center().x(), cell.bottom()});
        }
        level = level.parent();
    }
}

TreeNodeDelegate::TreeNodeDelegate(TCustomTreeView* tree) : QStyledItemDelegate(tree), FTree(*tree) {}

void TreeNodeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);

    if (const TTreeNode* node = TTreeNode::Of(FTree.itemFromIndex(index))) {
        const QPixmap image = FTree.Images().value(node->ImageIndex());
        option->icon = QIcon(image);
        // Without a pixmap of its own for the selected mode, QIcon would have the style make a
        // tinted one.
        option->icon.addPixmap(image, QIcon::Selected);
        option->features.setFlag(QStyleOptionViewItem::HasDecoration, !image.isNull());
    }

    // The tree's drawRow may have taken the highlight out.
    option->palette.setBrush(QPalette::Highlight, FTree.palette().highlight());
    option->showDecorationSelected = HighlightsRow(FTree);
    // This changes only how the item is painted; the selection model keeps the item selected.
    if (!ShowsSelection(FTree))
        option->state.setFlag(QStyle::State_Selected, false);

    if (FTree.HotTrack() && option->state.testFlag(QStyle::State_MouseOver))
        option->font.setUnderline(true);
    // Cleared only after the test above has read it, so that the style adds no hover effect of its
    // own.
    option->state.setFlag(QStyle::State_MouseOver, false);
}

bool TreeNodeDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Only the width inside the viewport counts: a node that needs 120 pixels and has 80 in view
    // is cut off.
    const int room = option.rect.intersected(view->viewport()->rect()).width();
    const bool cutOff = index.isValid() && sizeHint(option, index).width() > room;
    if (event->type() != QEvent::ToolTip || !FTree.ToolTips() || !cutOff)
        return QStyledItemDelegate::helpEvent(event, view, option, index);

    // Escaped, since a tooltip takes what looks like markup for markup.
    const QString text = QStringLiteral("<nobr>%1</nobr>").arg(index.data().toString().toHtmlEscaped());
    QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
    return true;
}

} // namespace Kivaro::Platform
