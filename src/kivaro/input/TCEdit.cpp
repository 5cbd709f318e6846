// The edit as a widget: its looks, its length limit, and what happens when the focus comes and goes.
#include <kivaro/input/TCEdit.h>

#include <kivaro/input/logic/NumberText.h>
#include <kivaro/input/logic/Validation.h>
#include <kivaro/platform/Services.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/canvas/Figures.h>
#include <kivaro/platform/canvas/TextDrawing.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/Globals.h>
#include <kivaro/shared/Text.h>

#include <QInputMethodEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace Kivaro {

using namespace Platform;
using namespace SEdit;

namespace {

/// Room for the caret on either side of the text.
constexpr int CaretRoom = 2;

/// One for all edits, so that two whose `OnChange` handlers write to each other do not loop.
bool inChange = false;

} // namespace

TCEdit::TCEdit(QWidget* parent) : TCustomEdit(parent), ChainedControl(this), PanelField(this, haNone, vaNone)
{
    setFrame(false);
    FComposission = false;
}

TAlignment TCEdit::Alignment() const
{
    if (alignment().testFlag(Qt::AlignRight))
        return taRightJustify;
    return alignment().testFlag(Qt::AlignHCenter) ? taCenter : taLeftJustify;
}

void TCEdit::SetAlignment(TAlignment value)
{
    if (value == Alignment())
        return;
    const Qt::Alignment across = value == taRightJustify ? Qt::AlignRight
                                 : value == taCenter     ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
    setAlignment(across | Qt::AlignVCenter);
    SetAutoSelect(value != taRightJustify);
    UpdateBounds();
}

void TCEdit::SetBorderStyle(TBorderStyle value)
{
    setFrame(value == bsSingle);
    UpdateBounds();
}

void TCEdit::SetCtl3D(bool value)
{
    if (SetAndRepaint(FCtl3D, value))
        UpdateBounds();
}

void TCEdit::SetAutoSize(bool value)
{
    if (StoreIfChanged(FAutoSize, value))
        UpdateBounds();
}

void TCEdit::SetDisplayWidth(int value)
{
    NoteDisplayWidthSet();
    if (!StoreIfChanged(FDisplayWidth, value))
        return;
    updateGeometry();
    UpdateBounds();
}

/// What the border and the room inside it take, both sides together.
int TCEdit::FrameSize() const
{
    return FCtl3D ? 4 : hasFrame() ? 2 : 0;
}

int TCEdit::FrameSizeOf(const QWidget& control) const
{
    const auto* edit = qobject_cast<const TCEdit*>(&control);
    return edit ? edit->FrameSize() : 0;
}

int TCEdit::WidthForDisplay() const
{
    return FrameSize() + WidthOfLetters(FDisplayWidth) + CaretRoom;
}

QSize TCEdit::sizeHint() const
{
    QSize size = TCustomEdit::sizeHint();
    // The style's border and QLineEdit's margins come on top, so that the last character is not scrolled.
    if (FDisplayWidth > 0)
        size.setWidth(WidthForDisplay() + minimumSizeHint().width() - fontMetrics().maxWidth());
    return size;
}

PanelField::Layout TCEdit::LayOut(const Axis& across, const Axis& down) const
{
    std::optional<int> width;
    std::optional<int> height;
    if (FDisplayWidth > 0)
        width = WidthForDisplay();
    if (FAutoSize && !hasFrame())
        height = FrameSize() + TextHeight(font());
    return {LayOutEdit(across, width), LayOutEdit(down, height)};
}

bool TCEdit::Dispatch(QEvent* event)
{
    const QPointer alive(this);
    const bool handled = TCustomEdit::Dispatch(event);
    if (alive)
        FollowEvent(*event);
    return handled;
}

void TCEdit::paintEvent(QPaintEvent* event)
{
    TCustomEdit::paintEvent(event);
    if (hasFrame() && !FCtl3D) {
        QPainter painter(this);
        painter.setPen(clWindowFrame);
        Rectangle(painter, TRect::From(rect()));
    }
}

void TCEdit::DoSetMaxLength(int value)
{
    if (DisplayWidthIsOpen(FDisplayWidth) && StoreIfChanged(FDisplayWidth, value)) {
        updateGeometry();
        UpdateBounds();
    }
    // Some loaders set the text before the length and some after; it is cut in both cases.
    if (Loading())
        CutToMaxLength();
}

void TCEdit::Change()
{
    const bool uncut = std::exchange(FWritingUncut, false);
    FZeroForEmpty = false;
    const QString previous = std::exchange(FTextBefore, text());
    if (inChange)
        return;
    const QScopedValueRollback guard(inChange, true);
    // Cut first, so that `OnChange` tells only what the edit keeps. What did not fit changes nothing.
    if (!uncut && CutToMaxLength() && text() == previous)
        return;
    const QString reported = text();
    TCustomEdit::Change();
    if (!uncut || text() != reported)
        CutToMaxLength();
}

bool TCEdit::CutToMaxLength()
{
    if (MaxLength() <= 0 || HalfWidthLength(text()) <= MaxLength())
        return false;
    setText(CutToHalfWidth(text(), MaxLength()));
    return true;
}

/// Shows a text from the program. A number is never cut, since that would make it another number.
void TCEdit::ShowText(const QString& value)
{
    if (value == text())
        return;
    FWritingUncut = FWritingUncut || IsNumeric();
    setText(value);
    FWritingUncut = false;
    if (!Focused() && !IsRightAligned())
        SetSelStart(0);
}

void TCEdit::ShowUncut(const QString& value)
{
    const QScopedValueRollback uncut(FWritingUncut, true);
    ShowText(value);
}

void TCEdit::ShowForEditing(const QString& number)
{
    const bool wasEmpty = IsNull();
    ShowText(number);
    FZeroForEmpty = FZeroForEmpty || (wasEmpty && !IsNull());
}

void TCEdit::KeepCaretAtEnd()
{
    if (IsRightAligned())
        end(false);
}

void TCEdit::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (!AutoSelect())
        KeepCaretAtEnd();
    TCustomEdit::MouseUp(button, shift, x, y);
}

void TCEdit::DoEnter()
{
    const bool afterRefusal = std::exchange(FExitUnsettled, false);
    SetModified(false);

    const bool cannotStay = isReadOnly() || !IsControlShowing(this, false);
    FEditing = afterRefusal || !(cannotStay || Redirection());
    if (!FEditing) {
        FCancelBuff = text();
        const QPointer alive(this);
        if (cannotStay)
            PassThrough();
        else
            HandOver(Redirection());
        if (alive)
            TakeActiveColor();
        return;
    }

    BecomeEntry([](const QWidget* neighbour) { return !neighbour->isHidden(); });
    BeginEditing(afterRefusal);
    ApplicationComponent = this;
    TakeActiveColor();
    TCustomEdit::DoEnter();
}

void TCEdit::BeginEditing(bool afterRefusal)
{
    // With `ZeroDisp` the committed text is what a zero is shown as, so entering does not replace it.
    if (!afterRefusal && (!IsNumeric() || !ZeroDisp() || IsNull()))
        FCancelBuff = text();
    if (IsNumeric()) {
        const QString number = UnformatNumber(text());
        ShowForEditing(IsRightAligned() && number == u"0" ? QString() : number);
    }
    KeepCaretAtEnd();
}

void TCEdit::TakeActiveColor()
{
    if (!Focused())
        return;
    SetColor(ActiveColor());
    ColorPanel();
}

void TCEdit::DoExit()
{
    if (InChainMove())
        return;
    const auto finish = qScopeGuard([this] {
        if (Focused())
            return;
        FExitUnsettled = false;
        FEditing = false;
        SetColor(InActiveColor());
        ColorPanel();
    });

    ApplicationComponent = nullptr;
    FExitUnsettled = true;
    if (!AcceptExit()) {
        FRefusedMove = true;
        SetFocus();
        return;
    }
    FExitUnsettled = false;
    SetmvDirection(vkNone);
    FCancelBuff = text();
    TCustomEdit::DoExit();
}

bool TCEdit::AcceptExit()
{
    // The "0" that entering put into an empty edit is neither the value that `Need` asks for nor a code
    // to hold against the limits.
    if (FZeroForEmpty && !Modified() && (Need() || NumericType() == ntZeroFillInteger))
        ShowText({});

    FErrorType = SetFormat(this, false);
    if (FErrorType != erNone && (!text().isEmpty() || Need()) && FEditing) {
        Q_EMIT OnEditError(this);
        return false;
    }

    bool accept = true;
    if (!Compare(FType, text(), FCancelBuff)) {
        Q_EMIT OnModified(this);
        Q_EMIT OnModifyEx(this, accept);
    }
    // A field that the focus only rested on cannot be put right by the user, so it must not hold him.
    return accept || !FEditing;
}

void TCEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Taken first, because the committed text may fill the edit and move the focus on.
    const QPointer entered = qobject_cast<TCEdit*>(ApplicationComponent);
    const bool commits = !event->commitString().isEmpty();
    const QString reading = commits ? FReading.Of(event->commitString()) : QString();
    const bool composing = !reading.isEmpty() || !event->preeditString().isEmpty();
    if (commits)
        FReading.Follow({});
    FReading.Follow(event->preeditString());

    const QPointer alive(this);
    const QString before = text();
    TCustomEdit::inputMethodEvent(event);
    if (!entered || !composing)
        return;
    FComposission = true;
    // A commit that the edit refused whole has not been entered, and so has no reading either.
    const bool taken = !alive || text() != before || !Focused();
    if (!reading.isEmpty() && taken)
        Guarded([&] { Q_EMIT entered->OnCompositionStr(entered, reading); });
}

/// A clerk who leaves the input method on types full-width digits and the signs of its mode.
QString TCEdit::KeysOf(const QString& text) const
{
    return HoldsValue() ? ToKeyCharacters(text) : text;
}

/// Only a number does without a character, the thousands separator that its format puts back.
bool TCEdit::MayDrop(char32_t key) const
{
    return FType.IsNumeric() && key == U',';
}

void TCEdit::EndText(bool refused)
{
    if (refused)
        FZeroForEmpty = FZeroBeforeText;
}

} // namespace Kivaro

#include "moc_TCEdit.cpp"
