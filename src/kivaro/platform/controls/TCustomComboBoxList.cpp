// The combo box's list: its order, opening and closing it, and the keys that work it.
#include <kivaro/platform/controls/TCustomComboBox.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/controls/StrokeTracker.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScopedValueRollback>

namespace Kivaro::Platform {

namespace {

constexpr int DefaultDropDownCount = 8;

bool TypesText(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text().front().isPrint();
}

} // namespace

void TCustomComboBox::SetUpList()
{
    setMaxVisibleItems(DefaultDropDownCount);
    view()->installEventFilter(this);
    // The list has a scroll bar, so the scrolling arrows of a menu would only cover its last item.
    for (QWidget* part : view()->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (part != view())
            part->setFixedHeight(0);
    }
    WatchModel();
    connect(this, &QComboBox::currentIndexChanged, this, &TCustomComboBox::Highlight);
}

/// Makes or removes the list that the style `csSimple` has below its edit field.
void TCustomComboBox::SetUpSimpleList()
{
    if ((Style() == csSimple) == (FSimpleList != nullptr))
        return;
    if (FSimpleList) {
        FSimpleList->hide();
        std::exchange(FSimpleList, nullptr)->deleteLater();
    } else {
        FSimpleList = new QListView(this);
        FSimpleList->setModel(model());
        FSimpleList->setEditTriggers(QAbstractItemView::NoEditTriggers);
        FSimpleList->setFocusPolicy(Qt::ClickFocus);
        FSimpleList->setFocusProxy(this);
        FSimpleList->show();
        Highlight(ItemIndex());
        // Queued, so that the list is done with the click before a handler can delete it.
        connect(FSimpleList, &QListView::clicked, this, [this](const QPersistentModelIndex& item) {
            QMetaObject::invokeMethod(
                this, [this, item] { Choose(item); }, Qt::QueuedConnection);
        });
    }
    updateGeometry();
    QResizeEvent sameSize(size(), size());
    resizeEvent(&sameSize);
}

void TCustomComboBox::setModel(QAbstractItemModel* model)
{
    QComboBox::setModel(model);
    WatchModel();
    SortItems();
    if (FSimpleList)
        FSimpleList->setModel(this->model());
}

void TCustomComboBox::WatchModel()
{
    disconnect(FModelWatch);
    FModelWatch = connect(model(), &QAbstractItemModel::rowsInserted, this, &TCustomComboBox::SortItems);
}

void TCustomComboBox::SetSorted(bool value)
{
    FSorted = value;
    FSortWaits = Loading();
    SortItems();
}

void TCustomComboBox::Loaded()
{
    FSortWaits = false;
    SortItems();
}

void TCustomComboBox::SortItems()
{
    // The loaders and the designer add an item and then go on to address it by its place. So a loaded
    // list is sorted once the form is complete, and in the designer once the designer is done.
    if (!FSorted || FSortWaits)
        return;
    if (!Designing()) {
        model()->sort(modelColumn());
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (FSorted)
                model()->sort(modelColumn());
        },
        Qt::QueuedConnection);
}

/// Marks a row of the visible list, or with -1 none, without choosing it.
void TCustomComboBox::Highlight(int row)
{
    if (FSimpleList || FDroppedDown) {
        QAbstractItemView* list = FSimpleList ? FSimpleList : view();
        list->selectionModel()->setCurrentIndex(model()->index(row, modelColumn(), rootModelIndex()),
                                                QItemSelectionModel::ClearAndSelect);
    }
}

void TCustomComboBox::SetDroppedDown(bool value)
{
    if (value && !FDroppedDown)
        showPopup();
    else if (!value)
        hidePopup();
}

void TCustomComboBox::DropDown()
{
    Q_EMIT OnDropDown(this);
}

void TCustomComboBox::showPopup()
{
    if (FSimpleList)
        return;
    const QPointer alive(this);
    Guarded([this] { DropDown(); });
    if (!alive)
        return;
    const QScopedValueRollback opening(FOpening, true);
    QComboBox::showPopup();
    FDroppedDown = view()->isVisible();
    // With no item chosen Qt puts an unseen cursor on the first, which Down would skip and Return choose.
    Highlight(ItemIndex());
    if (FDroppedDown && lineEdit()) {
        // Typing goes on in the edit field, which shows its caret and completes only while it has the focus.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::PopupFocusReason);
        lineEdit()->event(&focusIn);
    }
}

void TCustomComboBox::hidePopup()
{
    QComboBox::hidePopup();
    if (std::exchange(FDroppedDown, false))
        Guarded([this] { Q_EMIT OnCloseUp(this); });
}

void TCustomComboBox::keyPressEvent(QKeyEvent* event)
{
    // Esc in the open list closes the list, and goes no further: a dialog stays open.
    if (FClosingList && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (lineEdit()) {
        const QPointer alive(this);
        FComposition.Commit(*lineEdit(), *this);
        if (!alive)
            return;
    }
    const bool types = TypesText(*event);
    if (types && FAutoDropDown)
        SetDroppedDown(true);
    if (types && isEditable())
        TypeIntoEditField(*event);
    else if (types && FDroppedDown)
        view()->keyboardSearch(event->text());
    else
        QComboBox::keyPressEvent(event);
}

/// Returns whether the list must not see the event.
bool TCustomComboBox::FilterListEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::Hide:
        if (FDroppedDown)
            hidePopup(); // Qt has closed the list by itself, after a click elsewhere
        return false;
    case QEvent::KeyPress:
        return ListKey(static_cast<QKeyEvent&>(event));
    case QEvent::ShortcutOverride: {
        // QComboBox would close the list now, and the press would act again where the focus has gone.
        const int key = Stroke::Of(static_cast<QKeyEvent&>(event)).Key;
        if (key != Qt::Key_Return && key != Qt::Key_Escape)
            return false;
        event.accept();
        return true;
    }
    default:
        return false;
    }
}

/// A key pressed in the open list. Returns whether it is dealt with.
bool TCustomComboBox::ListKey(QKeyEvent& event)
{
    Stroke stroke = Stroke::Of(event);
    switch (stroke.Key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        KeyDown(stroke.Key, stroke.Shift);
        return stroke.Key == 0;
    case Qt::Key_Return: {
        const QPersistentModelIndex highlighted = view()->currentIndex();
        hidePopup();
        Choose(highlighted);
        return true;
    }
    case Qt::Key_Escape:
    case Qt::Key_Tab:
        hidePopup();
        break;
    default:
        if (!TypesText(event) && stroke.Key != Qt::Key_Backspace)
            return false;
    }
    const QScopedValueRollback closing(FClosingList, stroke.Key == Qt::Key_Escape);
    QCoreApplication::sendEvent(this, &event);
    event.accept();
    return true;
}

} // namespace Kivaro::Platform
