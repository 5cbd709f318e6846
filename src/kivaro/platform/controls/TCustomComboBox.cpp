#include <kivaro/platform/controls/TCustomComboBox.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/controls/InputLimiter.h>
#include <kivaro/platform/controls/Selection.h>
#include <kivaro/platform/controls/StrokeTracker.h>
#include <kivaro/platform/controls/WidgetColors.h>

#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace Kivaro::Platform {

namespace {

constexpr int DefaultDropDownCount = 8;

bool HasEditField(TComboBoxStyle style)
{
    return style == csDropDown || style == csSimple;
}

} // namespace

/// Hands the drawing and measuring of items to the application in the owner-draw styles.
class TCustomComboBox::ItemDelegate : public QStyledItemDelegate
{
public:
    explicit ItemDelegate(TCustomComboBox& combo) : QStyledItemDelegate(&combo), FCombo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (FCombo.Style() < csOwnerDrawFixed || !FCombo.Assigned(&TCustomComboBox::OnDrawItem)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        GuardedPaint([&] { Q_EMIT FCombo.OnDrawItem(&FCombo, *painter, index.row(), option); });
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (FCombo.Style() == csOwnerDrawVariable)
            GuardedPaint([&] { Q_EMIT FCombo.OnMeasureItem(&FCombo, index.row(), size.rheight()); });
        return size;
    }

private:
    TCustomComboBox& FCombo;
};

TCustomComboBox::TCustomComboBox(QWidget* parent) : Hosted(parent)
{
    // A QComboBox chooses its first item by itself unless it has a placeholder.
    setPlaceholderText(QStringLiteral(" "));
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(DefaultDropDownCount);
    setItemDelegate(new ItemDelegate(*this));
    setPalette(WindowPalette());
    SetColor(clWindow);
    setEditable(true);
    SetUpEditField();
    view()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, &TCustomComboBox::Chosen);
}

TComboBoxStyle TCustomComboBox::Style() const
{
    if (HasEditField(FStyle) == isEditable())
        return FStyle;
    return isEditable() ? csDropDown : csDropDownList;
}

void TCustomComboBox::SetStyle(TComboBoxStyle value)
{
    FStyle = value;
    if (isEditable() == HasEditField(value))
        return;
    setEditable(HasEditField(value));
    SetUpEditField();
}

void TCustomComboBox::SetUpEditField()
{
    if (!lineEdit())
        return;
    LimitText(FTextLimit);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Guarded([this] { Q_EMIT OnChange(this); }); });
}

void TCustomComboBox::SetText(const QString& value)
{
    if (value == Text())
        return;
    setCurrentIndex(findText(value));
    setEditText(value);
}

int TCustomComboBox::ItemIndex() const
{
    return itemText(currentIndex()) == Text() ? currentIndex() : -1;
}

void TCustomComboBox::SetItemIndex(int value)
{
    setCurrentIndex(value);
    setEditText(itemText(currentIndex()));
    if (FDroppedDown)
        view()->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
}

int TCustomComboBox::SelStart() const
{
    return lineEdit() ? SelectionStartOf(*lineEdit()) : 0;
}

int TCustomComboBox::SelLength() const
{
    return lineEdit() ? lineEdit()->selectionLength() : 0;
}

void TCustomComboBox::SetSelLength(int value)
{
    if (lineEdit())
        lineEdit()->setSelection(SelStart(), value);
}

void TCustomComboBox::SetDroppedDown(bool value)
{
    if (value && !FDroppedDown)
        showPopup();
    else if (!value)
        hidePopup();
}

void TCustomComboBox::SetCharCase(TEditCharCase value)
{
    FCharCase = value;
    LimitText(FTextLimit);
}

void TCustomComboBox::LimitText(int maxLength)
{
    FTextLimit = maxLength;
    if (lineEdit())
        InputLimiter::Apply(*lineEdit(), FTextLimit, FCharCase);
}

QColor TCustomComboBox::Color() const
{
    return palette().color(QPalette::Base);
}

void TCustomComboBox::SetColor(const QColor& value)
{
    SetPaletteColor(*this, QPalette::Base, value);
    // Without an edit field most styles draw the whole control as a button.
    SetPaletteColor(*this, QPalette::Button, value);
}

int TCustomComboBox::ButtonWidth() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).width();
}

void TCustomComboBox::DropDown()
{
    Q_EMIT OnDropDown(this);
}

void TCustomComboBox::showPopup()
{
    const QPointer alive(this);
    Guarded([this] { DropDown(); });
    if (!alive)
        return;
    QComboBox::showPopup();
    FDroppedDown = view()->isVisible();
}

void TCustomComboBox::hidePopup()
{
    QComboBox::hidePopup();
    if (std::exchange(FDroppedDown, false))
        Guarded([this] { Q_EMIT OnCloseUp(this); });
}

void TCustomComboBox::Chosen()
{
    // When the focus leaves, QComboBox activates the item that matches the typed text. That is no choice.
    if (FLosingFocus)
        return;
    Guarded([this] {
        Q_EMIT OnChange(this);
        Q_EMIT OnSelect(this);
        Click();
    });
}

void TCustomComboBox::FocusArrived(bool byMouse)
{
    if (lineEdit() && !byMouse)
        lineEdit()->selectAll();
}

bool TCustomComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && FDroppedDown) {
        hidePopup(); // Qt has closed the list by itself, after a click elsewhere
    } else if (event->type() == QEvent::KeyPress) {
        bool handled = true;
        Guarded([&] { handled = ListKey(*static_cast<QKeyEvent*>(event)); });
        return handled;
    } else if (event->type() == QEvent::ShortcutOverride) {
        // QComboBox would choose the item now, and the press would act again where the focus has gone.
        if (Stroke::Of(*static_cast<QKeyEvent*>(event)).Key == Qt::Key_Return) {
            event->accept();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

/// A key pressed in the open list. Returns whether it is dealt with.
bool TCustomComboBox::ListKey(const QKeyEvent& event)
{
    Stroke stroke = Stroke::Of(event);
    if (stroke.Key == Qt::Key_Up || stroke.Key == Qt::Key_Down) {
        KeyDown(stroke.Key, stroke.Shift);
        return stroke.Key == 0;
    }
    if (stroke.Key != Qt::Key_Return)
        return false;

    const QModelIndex highlighted = view()->currentIndex();
    hidePopup();
    if (highlighted.flags().testFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable)) {
        SetItemIndex(highlighted.row());
        Q_EMIT textActivated(Text());
        Q_EMIT activated(highlighted.row());
    }
    return true;
}

void TCustomComboBox::focusOutEvent(QFocusEvent* event)
{
    const QScopedValueRollback losing(FLosingFocus, true);
    QComboBox::focusOutEvent(event);
}

void TCustomComboBox::inputMethodEvent(QInputMethodEvent* event)
{
    QString admitted;
    Guarded([&] {
        for (char32_t character : event->commitString().toUcs4()) {
            KeyPress(character);
            if (character != 0)
                admitted += QString::fromUcs4(&character, 1);
        }
    });
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(admitted, event->replacementStart(), event->replacementLength());
    QComboBox::inputMethodEvent(&filtered);
}

} // namespace Kivaro::Platform

#include "moc_TCustomComboBox.cpp"
