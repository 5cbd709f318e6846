// The combo box's keys: which work its list, and which move the focus.
#include <kivaro/input/TSComboBox.h>

#include <QKeyEvent>

namespace Kivaro {

using namespace Platform;

// Whoever uses up the key sets it to 0, and the base class then does not see it. Escape leaves
// `key` as it is.
void TSComboBox::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    // Moving the focus and the `OnMove` handlers run foreign code that may delete this box. The
    // pointer then turns null, and the base class call below is skipped.
    const QPointer alive(this);
    if (key == Qt::Key_Return) {
        // With a selection, Return only drops it and stays in the field; it takes another Return
        // to move on.
        if (SelLength() != 0)
            SetSelLength(0);
        else if (ExitKeys().testFlag(ekReturn) && MoveAlongReturn())
            key = 0;
    } else if (key == Qt::Key_Escape) {
        // The key goes on, so that a dialog closes as well.
        SetText(FCancelBuff);
    } else if ((key == Qt::Key_Up || key == Qt::Key_Down) && (DroppedDown() || shift != Qt::NoModifier)) {
        WorkList(key, shift);
    } else {
        ArrowKey(key, shift);
    }

    if (alive && key != 0)
        TCstomComboBox::KeyDown(key, shift);
}

/// Returns whether the move was made or passed on.
bool TSComboBox::MoveAlongReturn()
{
    const TMoveDirection direction = DirectionOf(MoveReturn());
    if (direction == vkNone)
        return false;
    const QPointer alive(this);
    const Step step = MoveStep(direction);
    // After this signal only the local `step` is read, so a handler may delete the box.
    if (step == Step::NoNeighbour)
        Q_EMIT OnMove(this, direction);
    else if (alive && step != Step::Focused)
        FollowUp(direction);
    return step == Step::Focused || step == Step::PassedOn;
}

void TSComboBox::ArrowKey(int& key, Qt::KeyboardModifiers shift)
{
    const TMoveDirection direction = ArrowDirection(key);
    if (direction == vkNone)
        return;
    // In an editable box the arrow belongs to the text cursor until `IsAtEdge` says that it has
    // nowhere left to go.
    if (isEditable() && !IsAtEdge(direction, SelStart(), SelLength(), Text().size(), shift))
        return;

    QWidget* next = Link(direction);
    if (!next) {
        Q_EMIT OnMove(this, direction);
        return;
    }
    if (direction == vkRight && MayFocus(next) && !ChainedControl::Of(next))
        SetmvDirection(vkRight);
    MoveAndFollowUp(direction, key);
}

void TSComboBox::WorkList(int& key, Qt::KeyboardModifiers shift)
{
    const bool withShift = shift.testFlag(Qt::ShiftModifier);
    const bool withAlt = shift.testFlag(Qt::AltModifier);
    // Ctrl must be the only modifier here. Ctrl with Shift falls through to the next branch and
    // changes the item.
    if (shift == Qt::ControlModifier) {
        key = 0;
        SetDroppedDown(!DroppedDown());
    } else if (withShift && !withAlt) {
        // From index 0, Shift+Up gives -1, which is out of range: the item stays and the key goes
        // on to the base class. From -1, Shift+Down selects the first item.
        const int index = ItemIndex() + (key == Qt::Key_Up ? -1 : 1);
        if (index >= 0 && index < count()) {
            key = 0;
            SetItemIndex(index);
        }
    } else if (withAlt && !withShift) {
        // Alt+Up and Alt+Down are swallowed without any effect.
        key = 0;
    }
}

void TSComboBox::KeyPress(char32_t& key)
{
    // The base class sees every character first, even one that is dropped below.
    TCstomComboBox::KeyPress(key);
    if (FReadOnly || (key == ReturnChar && ReturnNext()))
        key = 0;
}

void TSComboBox::keyPressEvent(QKeyEvent* event)
{
    // These change the text without a character for `KeyPress` to drop.
    const bool edits = event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut);
    if (!FReadOnly || !edits)
        TCstomComboBox::keyPressEvent(event);
}

void TSComboBox::KeyUp(int& key, Qt::KeyboardModifiers shift)
{
    const QPointer alive(this);
    if (key == Qt::Key_Tab)
        MoveByTab(shift, key);
    if (alive)
        TCstomComboBox::KeyUp(key, shift);
}

bool TSComboBox::WantsTab(Qt::KeyboardModifiers shift) const
{
    // Tab is claimed only when a control is linked in its direction.
    return Link(TabDirection(shift)) != nullptr;
}

bool TSComboBox::MovesOnRelease(int key, Qt::KeyboardModifiers shift) const
{
    return key == Qt::Key_Tab && WantsTab(shift);
}

void TSComboBox::Click()
{
    // While the list is open, a click must not move the focus away from it.
    if (DroppedDown())
        return;
    TCstomComboBox::Click();
    if (ExitKeys().testFlag(ekMouse))
        MoveAlongReturn();
}

} // namespace Kivaro
