// The combo box's text and edit field.
#include <kivaro/platform/controls/TCustomComboBox.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/controls/InputLimiter.h>
#include <kivaro/platform/controls/InputMethod.h>
#include <kivaro/platform/controls/Selection.h>
#include <kivaro/platform/controls/WidgetColors.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QScopedValueRollback>

namespace Kivaro::Platform {

namespace {

bool HasEditField(TComboBoxStyle style)
{
    return style == csDropDown || style == csSimple;
}

const QString NoHint = QStringLiteral(" ");

} // namespace

TCustomComboBox::TCustomComboBox(QWidget* parent) : Hosted(parent)
{
    UseSignalsOf(this);
    SetTextHint({});
    setInsertPolicy(NoInsert);
    SetUpDrawing();
    setPalette(WindowPalette());
    SetColor(clWindow);
    setEditable(true);
    SetUpEditField();
    SetUpList();
    // This signal is the last thing that QComboBox does for a choice, whose handlers may delete it.
    connect(this, &QComboBox::textActivated, this, &TCustomComboBox::Chosen);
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
    if (isEditable() != HasEditField(value)) {
        setEditable(HasEditField(value));
        SetUpEditField();
    }
    SetUpSimpleList();
    update();
}

void TCustomComboBox::SetImeMode(TImeMode value)
{
    if (StoreIfChanged(FImeMode, value))
        UpdateInputMethod();
}

void TCustomComboBox::UpdateInputMethod()
{
    ApplyImeMode(*this, FImeMode, isEditable());
    if (lineEdit())
        ApplyImeMode(*lineEdit(), FImeMode);
}

void TCustomComboBox::SetUpEditField()
{
    UpdateInputMethod();
    FComposition = {};
    if (!lineEdit())
        return;
    LimitText(FTextLimit);
    SetTextHint(TextHint());
    SetAutoComplete(FAutoComplete);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TCustomComboBox::TextEdited);
}

// The hint is Qt's placeholder text. None is kept as a blank, because a QComboBox without a placeholder
// chooses its first item by itself.
QString TCustomComboBox::TextHint() const
{
    const QString hint = placeholderText();
    return hint == NoHint ? QString() : hint;
}

void TCustomComboBox::SetTextHint(const QString& value)
{
    setPlaceholderText(value.isEmpty() ? NoHint : value);
    if (lineEdit())
        lineEdit()->setPlaceholderText(value);
}

void TCustomComboBox::SetAutoComplete(bool value)
{
    FAutoComplete = value;
    if (!lineEdit() || value == (completer() != nullptr))
        return;
    QCompleter* completion = nullptr;
    if (value) {
        completion = new QCompleter(model(), lineEdit());
        completion->setCaseSensitivity(Qt::CaseInsensitive);
        completion->setCompletionMode(QCompleter::InlineCompletion);
        completion->setCompletionColumn(modelColumn());
    }
    setCompleter(completion);
}

void TCustomComboBox::SetText(const QString& value)
{
    if (value == Text())
        return;
    setCurrentIndex(findText(value));
    SetEditText(value);
}

int TCustomComboBox::ItemIndex() const
{
    return itemText(currentIndex()) == Text() ? currentIndex() : -1;
}

void TCustomComboBox::SetItemIndex(int value)
{
    setCurrentIndex(value);
    SetEditText(itemText(currentIndex()));
    Highlight(currentIndex());
}

void TCustomComboBox::SetEditText(const QString& text)
{
    setEditText(text);
    if (lineEdit())
        FComposition.Drop(*lineEdit());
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

void TCustomComboBox::TextEdited(const QString& typed)
{
    if (typed.isEmpty())
        Highlight(-1);
    else if (FAutoComplete)
        Highlight(FFinder.StartingWith(*model(), modelColumn(), typed));
    else
        Highlight(FFinder.Exactly(*model(), modelColumn(), typed));
    if (FAutoCloseUp && FFinder.Equal(*model(), modelColumn(), typed) >= 0)
        hidePopup();
    // A typed text is still to be completed, and `OnChange` is to see the result.
    if (FTyping)
        FChangeIsDue = true;
    else
        Guarded([this] { Q_EMIT OnChange(this); });
}

void TCustomComboBox::TypeIntoEditField(QKeyEvent& event)
{
    {
        const QScopedValueRollback typing(FTyping, true);
        QComboBox::keyPressEvent(&event);
    }
    if (std::exchange(FChangeIsDue, false))
        Q_EMIT OnChange(this);
}

void TCustomComboBox::Choose(const QModelIndex& item)
{
    if (!item.flags().testFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable))
        return;
    SetItemIndex(item.row());
    Q_EMIT activated(item.row());
    Q_EMIT textActivated(Text());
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
    bool handled = false;
    if (watched == view()) {
        Guarded([&] { handled = FilterListEvent(*event); });
        return handled;
    }
    if (watched == lineEdit() && MovesCaret(event->type()))
        FComposition.Commit(*lineEdit(), *this);
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Guarded([this] { DblClick(); }); // the edit field keeps its clicks to itself
    return handled;
}

void TCustomComboBox::wheelEvent(QWheelEvent* event)
{
    // Scrolling the form must not change a value that was never entered, and so would never be reported.
    if (Focused())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void TCustomComboBox::focusOutEvent(QFocusEvent* event)
{
    const QScopedValueRollback losing(FLosingFocus, true);
    QComboBox::focusOutEvent(event);
}

QVariant TCustomComboBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && !AdmitsInputMethod(FImeMode))
        return false;
    return QComboBox::inputMethodQuery(query);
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
    FComposition.Follow(filtered);
    QComboBox::inputMethodEvent(&filtered);
}

} // namespace Kivaro::Platform

#include "moc_TCustomComboBox.cpp"
