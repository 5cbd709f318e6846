#include <kivaro/platform/controls/TCustomTreeView.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/controls/TreeViewPainting.h>
#include <kivaro/platform/controls/WidgetColors.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace Kivaro::Platform {

namespace {

/// How many rows around the visible ones decide how far the tree scrolls sideways.
constexpr int RowsMeasured = 100;

} // namespace

TCustomTreeView::TCustomTreeView(QWidget* parent) : WinControlOn<QTreeWidget>(parent)
{
    UseSignalsOf(this);
    setItemDelegate(new TreeNodeDelegate(this));
    setPalette(WindowPalette());
    setUniformRowHeights(true);
    viewport()->setAttribute(Qt::WA_Hover);
    SetReadOnly(false);

    setHeaderHidden(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setResizeContentsPrecision(RowsMeasured);

    FChangeTimer.setSingleShot(true);
    connect(&FChangeTimer, &QTimer::timeout, this, [this] { Guarded([this] { ReportChange(); }); });
    connect(this, &QTreeView::expanded, this,
            [this](QModelIndex at) { Guarded([&] { Toggled(at, true); }); });
    connect(this, &QTreeView::collapsed, this,
            [this](QModelIndex at) { Guarded([&] { Toggled(at, false); }); });
}

void TCustomTreeView::SetReadOnly(bool value)
{
    setEditTriggers(value ? NoEditTriggers : SelectedClicked | EditKeyPressed);
}

void TCustomTreeView::SetImages(const QList<QPixmap>& images)
{
    FImages = images;
    setIconSize(images.value(0).size());
    Invalidate();
}

// Nodes

TTreeNode* TCustomTreeView::NodeAt(const QModelIndex& index) const
{
    return TTreeNode::Of(itemFromIndex(index));
}

void TCustomTreeView::DeleteChildren(QTreeWidgetItem* parent)
{
    // Left alone, Qt would select a neighbour in the middle of the removal.
    const TTreeNode* current = TTreeNode::Of(currentItem());
    if (current && (parent == invisibleRootItem() || current->HasAsParent(parent)))
        selectionModel()->clear();
    qDeleteAll(parent->takeChildren());
}

bool TCustomTreeView::Ask(Question event, TTreeNode* node)
{
    // Qt has made the change already, so a handler that throws must not cut short what goes with it.
    bool allow = true;
    Guarded([&] { Q_EMIT(this->*event)(this, node, allow); });
    return allow;
}

// Opening and closing

bool TCustomTreeView::CanExpand(TTreeNode* node)
{
    return Ask(&TCustomTreeView::OnExpanding, node);
}

bool TCustomTreeView::CanCollapse(TTreeNode* node)
{
    return Ask(&TCustomTreeView::OnCollapsing, node);
}

// Qt only tells afterwards, but nothing has been painted yet, so a refusal can still take it back.
void TCustomTreeView::Toggled(const QModelIndex& index, bool expanded)
{
    TTreeNode* node = NodeAt(index);
    if (!node || FUndoing)
        return;
    const QPersistentModelIndex alive(index);
    const bool allowed = expanded ? CanExpand(node) : CanCollapse(node);
    if (!alive.isValid())
        return;

    if (!allowed) {
        const QScopedValueRollback undoing(FUndoing, true);
        node->setExpanded(!expanded);
    } else if (!expanded && Selected() && Selected()->HasAsParent(node)) {
        setCurrentItem(node);
    }
}

/// Opens the nodes above `node`, and returns the node that stands in its place afterwards.
TTreeNode* TCustomTreeView::Reveal(TTreeNode* node)
{
    if (!node->Parent())
        return node;
    const QString text = node->Text();
    const QPersistentModelIndex original = Watch(node);
    TTreeNode* above = Reveal(node->Parent());
    if (!above)
        return nullptr;

    const QPersistentModelIndex alive = Watch(above);
    above->setExpanded(true);
    if (original.isValid())
        return node;
    return alive.isValid() ? above->Find(text, Qt::CaseSensitive) : nullptr;
}

void TCustomTreeView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
        if (!isExpanded(above))
            return;
    }
    // Qt aims at the column, whose start may be far from a deep node.
    const int sideways = horizontalScrollBar()->value();
    QTreeWidget::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
    if (index.isValid())
        ScrollSidewaysTo(index);
}

/// Scrolls no further than it takes to show the node's button and as much of its text as fits.
void TCustomTreeView::ScrollSidewaysTo(const QModelIndex& index)
{
    // The range must take in the rows that have just come into view.
    header()->resizeSections(QHeaderView::ResizeToContents);
    updateGeometries();

    const int start = QStyle::visualRect(layoutDirection(), viewport()->rect(), visualRect(index)).left();
    const int overhang = start + sizeHintForIndex(index).width() - viewport()->width();
    const int distance = std::min(std::max(overhang, 0), start - indentation());
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + distance);
}

// The selection

TTreeNode* TCustomTreeView::Highlighted() const
{
    return NodeAt(selectionModel()->selectedIndexes().value(0));
}

void TCustomTreeView::SetSelected(TTreeNode* node)
{
    if (!node)
        selectionModel()->clear();
    else if (TTreeNode* revealed = Reveal(node))
        setCurrentItem(revealed);
}

bool TCustomTreeView::CanChange(TTreeNode* node)
{
    return Ask(&TCustomTreeView::OnChanging, node);
}

void TCustomTreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeWidget::selectionChanged(selected, deselected);
    const TTreeNode* target = Highlighted();
    if (!target) {
        FSelected = QModelIndex();
        FChangeTimer.stop();
    } else if (!selected.isEmpty() && !FUndoing) {
        Guarded([&] { ChangeSelection(Watch(target)); });
    }
}

void TCustomTreeView::ChangeSelection(const QPersistentModelIndex& target)
{
    bool allowed = true;
    Guarded([&] { allowed = CanChange(NodeAt(target)); });
    // A handler may have deleted the node or selected another.
    if (!target.isValid() || NodeAt(target) != Highlighted())
        return;
    if (!allowed) {
        const QScopedValueRollback undoing(FUndoing, true);
        selectionModel()->setCurrentIndex(FSelected, QItemSelectionModel::ClearAndSelect);
        return;
    }

    const QPersistentModelIndex previous = std::exchange(FSelected, target);
    if (FAutoExpand)
        FollowSelection(previous, target);
    if (!target.isValid())
        return;
    if (ChangeDelay() > 0)
        FChangeTimer.start();
    else
        ReportChange();
}

void TCustomTreeView::FollowSelection(const QPersistentModelIndex& previous,
                                      const QPersistentModelIndex& target)
{
    QPersistentModelIndex left = previous;
    while (left.isValid() && target.isValid() && !NodeAt(target)->HasAsParent(NodeAt(left))) {
        // The selection has gone up its own branch, perhaps because the user has just closed that.
        if (left == target)
            return;
        collapse(left);
        left = left.parent();
    }
    if (target.isValid() && NodeAt(target)->childCount() > 0)
        expand(target);
}

void TCustomTreeView::ReportChange()
{
    Q_EMIT OnChange(this, Selected());
}

QItemSelectionModel::SelectionFlags TCustomTreeView::selectionCommand(const QModelIndex& index,
                                                                      const QEvent* event) const
{
    // The user can move the selection but not take it away.
    const bool release = event && event->type() == QEvent::MouseButtonRelease;
    return release || !index.isValid() ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect;
}

// Input

bool TCustomTreeView::viewportEvent(QEvent* event)
{
    return DispatchMouse(event, [this](QEvent* e) { return QTreeWidget::viewportEvent(e); });
}

void TCustomTreeView::keyPressEvent(QKeyEvent* event)
{
    // Qt would open everything below the node, which may have no end.
    if (event->key() == Qt::Key_Asterisk)
        expand(currentIndex());
    else
        QTreeWidget::keyPressEvent(event);
}

QModelIndex TCustomTreeView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Left and Right close and open the node and then return it, even if a handler has deleted it.
    const QPersistentModelIndex from = currentIndex();
    const bool hadNode = from.isValid();
    const QModelIndex to = QTreeWidget::moveCursor(action, modifiers);
    return hadNode && !from.isValid() ? QModelIndex() : to;
}

void TCustomTreeView::mousePressEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    if (!left && !(event->button() == Qt::RightButton && FRightClickSelect))
        return;

    // Qt takes any press before a node for one on its button, even when there is none to be seen.
    const QModelIndex row = indexAt(event->pos());
    const bool beforeNode = row.isValid() && !visualRect(row).contains(event->pos());
    if (beforeNode && !(left && FShowButtons))
        setCurrentIndex(row);
    else
        QTreeWidget::mousePressEvent(event);
}

void TCustomTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QTreeWidget::mouseDoubleClickEvent(event);
}

void TCustomTreeView::mouseMoveEvent(QMouseEvent* event)
{
    // The selection does not follow a held button: the press may have moved the rows under it.
    if (event->buttons() == Qt::NoButton || dragEnabled())
        QTreeWidget::mouseMoveEvent(event);
}

void TCustomTreeView::resizeEvent(QResizeEvent* event)
{
    header()->setMinimumSectionSize(viewport()->width());
    header()->resizeSections(QHeaderView::ResizeToContents);
    QTreeWidget::resizeEvent(event);
}

// Painting

void TCustomTreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    // Some styles highlight the whole row before the delegate has a say.
    QStyleOptionViewItem row = option;
    if (!HighlightsRow(*this))
        row.palette.setColor(QPalette::Highlight, Qt::transparent);
    QTreeWidget::drawRow(painter, row, index);
}

void TCustomTreeView::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    PaintBranches(*painter, *this, rect, index);
}

} // namespace Kivaro::Platform

#include "moc_TCustomTreeView.cpp"
