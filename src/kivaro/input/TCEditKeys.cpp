// The edit's keys: which characters it takes, and which keys move the focus.
#include <kivaro/input/TCEdit.h>

#include <kivaro/input/logic/KeyFilter.h>
#include <kivaro/input/logic/NumberText.h>
#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/shared/Text.h>

namespace Kivaro {

using namespace Platform;
using namespace SEdit;

void TCEdit::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    const QPointer alive(this);
    const int pressed = key;
    switch (key) {
    case Qt::Key_Return:
        ReturnKey(key);
        break;
    case Qt::Key_Escape:
        EscapeKey();
        break;
    case Qt::Key_Home:
        if (IsRightAligned())
            key = 0;
        break;
    case Qt::Key_Delete:
        DeleteKey(key);
        break;
    default:
        ArrowKey(key, shift);
    }

    if (!alive)
        return;
    if (FKeyPreview)
        key = pressed;
    if (key != 0)
        TCustomEdit::KeyDown(key, shift);
}

void TCEdit::ReturnKey(int& key)
{
    if (SelLength() != 0)
        SetSelLength(0);
    else if (ReturnDirection() != vkNone)
        MoveAndFollowUp(ReturnDirection(), key);
    else
        SetFormat(this, false);
}

void TCEdit::EscapeKey()
{
    if (FType.IsAmount()) {
        const QString number = FloatToStr(ReadValue(FCancelBuff));
        ShowText(IsRightAligned() && number == u"0" ? QString() : number);
        FZeroForEmpty = FCancelBuff.isEmpty() && !IsNull();
    } else {
        GetCancel();
    }
    SetModified(false);
    KeepCaretAtEnd();
}

void TCEdit::DeleteKey(int& key)
{
    if (isReadOnly()) {
        key = 0;
    } else if (IsRightAligned()) {
        ShowText({});
        SetModified(true);
        key = 0;
    }
}

void TCEdit::ArrowKey(int& key, Qt::KeyboardModifiers shift)
{
    const TMoveDirection direction = ArrowDirection(key);
    if (direction == vkNone)
        return;
    const bool atEdge = IsAtEdge(direction, SelStart(), SelLength(), text().size(), shift);
    if (!atEdge && !(direction == vkLeft && IsRightAligned()))
        return;

    if (Link(direction)) {
        MoveAndFollowUp(direction, key);
    } else {
        key = 0;
        Q_EMIT OnMove(this, direction);
    }
}

void TCEdit::KeyUp(int& key, Qt::KeyboardModifiers shift)
{
    const QPointer alive(this);
    const int released = key;
    if (key == Qt::Key_Tab)
        MoveByTab(shift, key);
    if (!alive)
        return;
    if (FKeyPreview)
        key = released;
    if (key != 0)
        TCustomEdit::KeyUp(key, shift);
}

bool TCEdit::WantsTab(Qt::KeyboardModifiers shift) const
{
    return Link(TabDirection(shift)) != nullptr;
}

bool TCEdit::MovesOnRelease(int key, Qt::KeyboardModifiers shift) const
{
    return key == Qt::Key_Tab && WantsTab(shift);
}

void TCEdit::KeyPress(char32_t& key)
{
    TCustomEdit::KeyPress(key);
    const bool typed = NumericType() != ntDontCare;
    if (key == ReturnChar && ReturnNext())
        key = 0;
    if (key == 0 || (typed && key == BackspaceChar))
        return;

    // An untyped edit is cleared even by a sign that it then refuses.
    if (!typed && key >= U' ' && !isReadOnly())
        ClearOnFirstPress();
    key = FilterKey(FType, key);
    if (key == 0 || isReadOnly())
        return;
    if (key < U' ') {
        SetModified(key != EscapeChar);
        return;
    }

    if (typed && (key == U'-' || key == U'.'))
        CheckChr(text(), key);
    else if (typed && QChar::isDigit(key) && !ClearOnFirstPress())
        ReplaceZeroForEmpty();
    if (key == 0)
        return;

    if (!FMoveFullChar || key == U'~') {
        SetModified(true);
        return;
    }
    const int width = WidthWith(key);
    if (MaxLength() > 0 && width > MaxLength()) {
        // It does not fit. The move leaves it to be typed where the focus goes.
        LeaveFullField();
        return;
    }
    SetModified(true);
    if (width >= MaxLength()) {
        insert(QString::fromUcs4(&key, 1));
        key = 0;
        LeaveFullField();
    }
}

/// A number has one point and one sign, and the sign comes first.
void TCEdit::CheckChr(const QString& text, char32_t& key)
{
    if (ClearOnFirstPress())
        return;
    if (text.contains(QChar(key))) {
        key = 0;
    } else if (key == U'-') {
        ReplaceZeroForEmpty();
        SetSelStart(SelStart());
        if (SelStart() != 0)
            key = 0;
    }
}

/// The "0" that entering put into an empty edit stands for no value. Wherever the caret is, the first
/// digit or sign takes its place rather than joining it.
void TCEdit::ReplaceZeroForEmpty()
{
    if (FZeroForEmpty)
        ShowText({});
}

bool TCEdit::ClearOnFirstPress()
{
    if (Modified() || !IsRightAligned() || !FFirstPressClear)
        return false;
    ShowText({});
    SetModified(true);
    return true;
}

/// The half-width length that the text would have with `key` in the place of the selection.
int TCEdit::WidthWith(char32_t key) const
{
    return HalfWidthLength(text()) - HalfWidthLength(selectedText()) +
           HalfWidthLength(QString::fromUcs4(&key, 1));
}

void TCEdit::LeaveFullField()
{
    const TMoveDirection direction = ReturnDirection();
    QWidget* next = Link(direction);
    if (MayFocus(next)) {
        MoveStep(direction);
    } else if (ChainedControl::Of(next)) {
        FRefusedMove = false;
        Revalidate();
        if (!FRefusedMove)
            MoveStep(direction);
    } else {
        SetFormat(this, false);
    }
}

} // namespace Kivaro
