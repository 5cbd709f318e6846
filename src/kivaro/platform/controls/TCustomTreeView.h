#pragma once

#include <kivaro/platform/controls/TTreeNode.h>
#include <kivaro/platform/controls/WinControl.h>

#include <QTimer>
#include <QTreeWidget>

namespace Kivaro::Platform {

/// A QTreeWidget of one column and one selected node, whose descendant is asked before a node opens,
/// closes or becomes the selection. It may replace a node's children each time the node opens.
///
/// A handler may rebuild the nodes, but must leave the tree itself to `deleteLater`: Qt is still at work in
/// it.
///
/// It publishes no properties, so that a descendant decides the order in which they are stored.
class KIVARO_EXPORT TCustomTreeView : public WinControlOn<QTreeWidget>
{
    Q_OBJECT
    KIVARO_MOUSE_EVENTS
    KIVARO_KEYBOARD_EVENTS

public:
    /// The selected node, or null. During `OnChanging` it is still the old one.
    TTreeNode* Selected() const { return NodeAt(FSelected); }
    /// Opens the nodes above `node` and selects it. Null clears the selection.
    void SetSelected(TTreeNode* node);

    /// The pictures that the nodes' `ImageIndex` refers to.
    const QList<QPixmap>& Images() const { return FImages; }

    /// Whether the selected node opens by itself, and the branch that the selection left closes.
    bool AutoExpand() const { return FAutoExpand; }
    void SetAutoExpand(bool value) { FAutoExpand = value; }
    /// For how many milliseconds the selection must rest before `OnChange` is raised.
    int ChangeDelay() const { return FChangeTimer.interval(); }
    void SetChangeDelay(int value) { FChangeTimer.setInterval(qMax(0, value)); }
    /// Whether the selection shows only while the tree has the focus.
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value) { SetAndRepaint(FHideSelection, value); }
    /// Whether the node under the mouse is underlined.
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool value) { SetAndRepaint(FHotTrack, value); }
    /// Whether the user is kept from editing the nodes' texts.
    bool ReadOnly() const { return editTriggers() == NoEditTriggers; }
    void SetReadOnly(bool value);
    /// Whether the right mouse button selects too.
    bool RightClickSelect() const { return FRightClickSelect; }
    void SetRightClickSelect(bool value) { FRightClickSelect = value; }
    /// Whether the whole row is highlighted rather than the text. It needs `ShowLines` off.
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool value) { SetAndRepaint(FRowSelect, value); }
    /// Whether a node with children has a plus or minus button.
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool value) { SetAndRepaint(FShowButtons, value); }
    /// Whether dotted lines join the nodes.
    bool ShowLines() const { return FShowLines; }
    void SetShowLines(bool value) { SetAndRepaint(FShowLines, value); }
    /// Whether a text that is cut off shows whole in a tooltip.
    bool ToolTips() const { return FToolTips; }
    void SetToolTips(bool value) { FToolTips = value; }

    /// Unlike Qt's, this opens nothing on the way: opening could delete the very node that is meant.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    /// `Node` is about to become the selection, unless a handler clears `AllowChange`. Connect it directly: a
    /// queued connection never runs the handler.
    void OnChanging(QObject* Sender, Kivaro::Platform::TTreeNode* Node, bool& AllowChange);
    /// `Node` has become the selection.
    void OnChange(QObject* Sender, Kivaro::Platform::TTreeNode* Node);
    /// `Node` is about to open or close, unless a handler clears the last argument. Connect it directly: a
    /// queued connection never runs the handler.
    void OnExpanding(QObject* Sender, Kivaro::Platform::TTreeNode* Node, bool& AllowExpansion);
    /// Connect it directly: a queued connection never runs the handler.
    void OnCollapsing(QObject* Sender, Kivaro::Platform::TTreeNode* Node, bool& AllowCollapse);

protected:
    explicit TCustomTreeView(QWidget* parent);

    /// Each raises its event and returns the handler's answer. A handler may delete the node. One that
    /// throws has its error shown and refuses nothing.
    virtual bool CanExpand(TTreeNode* node);
    virtual bool CanCollapse(TTreeNode* node);
    virtual bool CanChange(TTreeNode* node);

    /// The same as `Selected`, except during `CanChange`, when it is the new node already.
    TTreeNode* Highlighted() const;

    /// All of one size, which the rows make room for.
    void SetImages(const QList<QPixmap>& images);

    /// Deletes the children of `parent`. A selection among them is cleared, and no event is raised.
    void DeleteChildren(QTreeWidgetItem* parent);

    /// A reference to `node` that turns invalid when the node or the tree is deleted.
    QPersistentModelIndex Watch(const TTreeNode* node) const { return indexFromItem(node); }

    void Invalidate() override { viewport()->update(); }
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    // A tree that grows as it opens has no last level to open up to.
    using QTreeWidget::expandAll;
    using QTreeWidget::expandRecursively;
    using QTreeWidget::expandToDepth;

    using Question = void (TCustomTreeView::*)(QObject*, TTreeNode*, bool&);

    TTreeNode* NodeAt(const QModelIndex& index) const;
    bool Ask(Question event, TTreeNode* node);
    void Toggled(const QModelIndex& index, bool expanded);
    void ChangeSelection(const QPersistentModelIndex& target);
    void FollowSelection(const QPersistentModelIndex& previous, const QPersistentModelIndex& target);
    void ReportChange();
    TTreeNode* Reveal(TTreeNode* node);
    void ScrollSidewaysTo(const QModelIndex& index);

    QPersistentModelIndex FSelected;
    QList<QPixmap> FImages;
    QTimer FChangeTimer;
    /// Set while a refused change is being taken back.
    bool FUndoing = false;
    bool FAutoExpand = false;
    bool FHideSelection = true;
    bool FHotTrack = false;
    bool FRightClickSelect = false;
    bool FRowSelect = false;
    bool FShowButtons = true;
    bool FShowLines = true;
    bool FToolTips = true;
};

} // namespace Kivaro::Platform
