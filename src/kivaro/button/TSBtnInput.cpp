// The button's answers to the mouse, to its accelerator and to the rest of its group.

#include <kivaro/button/TSBtn.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>

#include <utility>

namespace Kivaro {

using namespace Platform;

bool TSBtn::Dispatch(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        SetAndRepaint(FOnTrack, true);
        break;
    case QEvent::Leave:
        SetAndRepaint(FOnTrack, false);
        NoticeLostRelease(QGuiApplication::mouseButtons());
        break;
    case QEvent::EnabledChange:
        EnabledChanged();
        break;
    default:
        break;
    }
    return TGraphicControl::Dispatch(event);
}

void TSBtn::EnabledChanged()
{
    EndPress();
    FOnTrack = underMouse();
    FGlyph.BuildStateImage(State());
}

bool TSBtn::AcceleratorPressed()
{
    Click();
    return true;
}

void TSBtn::Click()
{
    const QPointer alive(this);
    TGraphicControl::Click();
    if (QAction* action = alive ? Action() : nullptr)
        action->trigger();
}

// Only a latched button has double clicks, and it reports them after the press. See `MouseDown`.
void TSBtn::DblClick()
{
    FSecondPress = true;
}

void TSBtn::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    const QPointer alive(this);
    const bool secondPress = std::exchange(FSecondPress, false);
    TGraphicControl::MouseDown(button, shift, x, y);
    if (!alive || button != Qt::LeftButton || !isEnabled())
        return;

    FDragging = true;
    if (!FDown)
        SetAndRepaint(FState, bsDown);
    else if (secondPress)
        TGraphicControl::DblClick();
}

void TSBtn::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y)
{
    const QPointer alive(this);
    TGraphicControl::MouseMove(buttons, shift, x, y);
    if (!alive)
        return;

    // Qt holds back enter and leave events while a mouse button is down.
    SetAndRepaint(FOnTrack, rect().contains(x, y));
    NoticeLostRelease(buttons);
    if (FDragging)
        SetAndRepaint(FState, IsInside(x, y) && !FDown ? bsDown : RestingState());
}

void TSBtn::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    const QPointer alive(this);
    TGraphicControl::MouseUp(button, shift, x, y);
    if (!alive || !FDragging)
        return;

    const bool inside = IsInside(x, y);
    if (FGroupIndex != 0 && inside)
        SetDown(!FDown);
    EndPress();
    // At once, so that the new state shows during a slow handler.
    repaint();
    if (inside)
        Click();
}

void TSBtn::EndPress()
{
    FDragging = false;
    SetAndRepaint(FState, FGroupIndex != 0 ? RestingState() : bsUp);
}

// A menu or a dialog that opens while the button is held takes the release for itself.
void TSBtn::NoticeLostRelease(Qt::MouseButtons held)
{
    if (FDragging && !held.testFlag(Qt::LeftButton))
        EndPress();
}

/// The row just below the button still counts.
bool TSBtn::IsInside(int x, int y) const
{
    return x >= 0 && x < width() && y >= 0 && y <= height();
}

TButtonState TSBtn::RestingState() const
{
    return FDown ? bsExclusive : bsUp;
}

void TSBtn::SetGroupIndex(uint value)
{
    if (StoreIfChanged(FGroupIndex, value))
        UpdateExclusive();
}

void TSBtn::SetAllowAllUp(bool value)
{
    if (StoreIfChanged(FAllowAllUp, value))
        UpdateExclusive();
}

void TSBtn::SetDown(bool value)
{
    if ((FDown && !FAllowAllUp) || !SetAndRepaint(FDown, value && FGroupIndex != 0))
        return;
    FState = RestingState();
    if (FDown)
        UpdateExclusive();
}

void TSBtn::UpdateExclusive()
{
    if (FGroupIndex == 0 || !parentWidget())
        return;
    for (TSBtn* button : parentWidget()->findChildren<TSBtn*>(Qt::FindDirectChildrenOnly)) {
        if (button != this && button->FGroupIndex == FGroupIndex)
            button->ButtonPressed(*this);
    }
}

void TSBtn::ButtonPressed(const TSBtn& sender)
{
    if (sender.FDown && SetAndRepaint(FDown, false))
        FState = bsUp;
    FAllowAllUp = sender.FAllowAllUp;
}

} // namespace Kivaro
