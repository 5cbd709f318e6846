// The combo box as a widget: its looks, its committed text, and the focus coming and going.
#include <kivaro/input/TSComboBox.h>

#include <kivaro/input/TCEdit.h>
#include <kivaro/input/logic/NumberText.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/canvas/Figures.h>
#include <kivaro/platform/conversions/Numbers.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScopeGuard>

namespace Kivaro {

using namespace Platform;
using namespace SEdit;

/// The frame of a flat combo box. It is a widget of its own because it has to lie over the edit field.
class TSComboBox::FlatFrame : public QWidget
{
public:
    explicit FlatFrame(TSComboBox& combo) : QWidget(&combo), FCombo(combo)
    {
        // The frame covers the whole combo box, so without this it would catch the clicks meant
        // for the text and the button.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        if (!FCombo.Flat() && !OverhangsParent())
            return;
        QPainter painter(this);
        painter.setPen(clBlack);
        Rectangle(painter, FlatFrameOf(FCombo.size(), FCombo.Look(), FCombo.Style() == csDropDown));
    }

private:
    // True when the parent lies strictly inside the combo box, which then sticks out on all four
    // sides: a parent of 100 by 20 with the combo box at (-1, -1), 102 by 22. Testing isWindow()
    // first matters, as a widget without a parent is a window and parentWidget() would be null.
    bool OverhangsParent() const
    {
        return !FCombo.isWindow() && FCombo.geometry().contains(FCombo.parentWidget()->rect(), true);
    }

    TSComboBox& FCombo;
};

TSComboBox::TSComboBox(QWidget* parent)
    : TCstomComboBox(parent), ChainedControl(this), PanelField(this, haLeft, vaTop)
{
    FFrame = new FlatFrame(*this);
}

// The combo box's own text is compared first, then that of the control mvUndefined() gives. If
// that is neither a TSComboBox nor a TCEdit, or is null, the answer is false.
bool TSComboBox::Modified() const
{
    if (Text() != FCancelBuff)
        return true;
    if (const auto* combo = qobject_cast<TSComboBox*>(mvUndefined()))
        return combo->Text() != combo->CancelBuff();
    const auto* edit = qobject_cast<TCEdit*>(mvUndefined());
    if (!edit)
        return false;
    // Zero-filled integers are compared as text, since leading zeros would vanish in a comparison
    // of numbers.
    if (!edit->IsNumeric() || edit->NumericType() == ntZeroFillInteger)
        return edit->text() != edit->CancelBuff();
    // Other numbers are compared by value at the edit's own precision, so with two decimals "1.5"
    // and "1.50" count as the same.
    const auto rounded = [edit](const QString& text) {
        return FormatFixed(ReadNumber(text), edit->fpLength());
    };
    return rounded(edit->text()) != rounded(edit->CancelBuff());
}

void TSComboBox::Update()
{
    update();
    CommitChain();
}

void TSComboBox::Clear()
{
    SetItemIndex(-1);
    FCancelBuff.clear();
}

void TSComboBox::SetFlat(bool value)
{
    if (SetAndRepaint(FFlat, value))
        UpdateBounds();
}

void TSComboBox::SetHideButton(bool value)
{
    if (StoreIfChanged(FHideButton, value))
        UpdateBounds();
}

void TSComboBox::SetMaxLength(int value)
{
    // The base class goes first because it raises a negative length to 0, and the width below is
    // taken from the stored result.
    TCstomComboBox::SetMaxLength(value);
    if (DisplayWidthIsOpen(DisplayWidth()))
        SetDisplayWidth(MaxLength());
}

void TSComboBox::SetDisplayWidth(int value)
{
    NoteDisplayWidthSet();
    TCstomComboBox::SetDisplayWidth(value);
    // Tells a surrounding layout that sizeHint() has changed; UpdateBounds then places the combo
    // box itself.
    updateGeometry();
    UpdateBounds();
}

ComboLook TSComboBox::Look() const
{
    return {.Flat = FFlat, .Themed = Themed(), .HideButton = FHideButton, .ButtonWidth = ButtonWidth()};
}

// DisplayWidth can only widen the base class's hint, never narrow it, and the height is untouched.
// A width of 0 adds nothing.
QSize TSComboBox::sizeHint() const
{
    const QSize size = TCstomComboBox::sizeHint();
    return size.expandedTo(
        {DisplayWidth() > 0 ? ComboWidthFor(WidthOfLetters(DisplayWidth()), Look()) : 0, 0});
}

PanelField::Layout TSComboBox::LayOut(const Axis& across, const Axis& down) const
{
    // Left unset when DisplayWidth is 0, which tells the layout that no text width is asked for.
    std::optional<int> textWidth;
    if (DisplayWidth() > 0)
        textWidth = WidthOfLetters(DisplayWidth());
    return {LayOutComboAcross(across, Look(), textWidth), LayOutComboDown(down, Look(), across.PanelFrame)};
}

int TSComboBox::FrameSizeOf(const QWidget& control) const
{
    return qobject_cast<const TSComboBox*>(&control) ? ComboFrame : 0;
}

void TSComboBox::Loaded()
{
    TCstomComboBox::Loaded();
    UpdateBounds();
}

bool TSComboBox::Dispatch(QEvent* event)
{
    // Handling an event can delete the combo box, and after that no member may be touched.
    const QPointer alive(this);
    const bool handled = TCstomComboBox::Dispatch(event);
    if (!alive)
        return handled;
    // The frame follows each resize, and is raised again when a child is polished, as a newer
    // child would otherwise lie over it. FFrame is null until the constructor body has run.
    if (FFrame && (event->type() == QEvent::Resize || event->type() == QEvent::ChildPolished)) {
        FFrame->setGeometry(rect());
        FFrame->raise();
    }
    FollowEvent(*event);
    return handled;
}

void TSComboBox::DropDown()
{
    TCstomComboBox::DropDown();
    // The user cannot work a list under a wait cursor that the application has left on.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // Lets pending work such as repaints finish while keys and clicks wait their turn.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSComboBox::DoEnter()
{
    const QPointer alive(this);
    // Taken before the focus can be passed on, as DoExit compares with this text to see whether
    // anything changed.
    FCancelBuff = Text();
    if (FReadOnly || !IsControlShowing(this, false))
        PassThrough();
    else if (QWidget* entry = Redirection())
        HandOver(entry);
    else
        BecomeEntry([](const QWidget* neighbour) { return IsControlShowing(neighbour, false); });
    if (!alive)
        return;

    TCstomComboBox::DoEnter();
    // The focus may already have gone to another control by now, and then the active colour would
    // be wrong.
    if (Focused())
        SetColor(ActiveColor());
}

void TSComboBox::DoExit()
{
    // Runs on every way out, the early return included. After a refusal the combo box may have the
    // focus again, and then it keeps its active colour.
    const auto finish = qScopeGuard([this] {
        if (!Focused())
            SetColor(InActiveColor());
    });
    // While the chain is moving the focus, leaving neither emits the signals nor commits the text.
    if (InChainMove())
        return;

    if (Text() != FCancelBuff) {
        // Starts as true, so the new text is accepted when no handler is connected.
        bool accept = true;
        Q_EMIT OnModified(this);
        Q_EMIT OnModifyEx(this, accept);
        if (!accept) {
            FRefusedMove = true;
            SetFocus();
        }
    }
    // This also happens after a refusal. If "A" became "B" and was refused, "B" is now the
    // committed text, and leaving again without a change emits neither signal.
    FCancelBuff = Text();
    TCstomComboBox::DoExit();
}

} // namespace Kivaro

#include "moc_TSComboBox.cpp"
