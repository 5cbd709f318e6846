#pragma once

#include <kivaro/platform/controls/Control.h>

class QKeyEvent;

/// Declares the key and focus events as signals, as KIVARO_MOUSE_EVENTS does for the mouse.
/// `Key` is a `Qt::Key` in `OnKeyDown` and `OnKeyUp` and a character in `OnKeyPress`. A handler may
/// change it, or set it to 0 to consume it.
#define KIVARO_KEYBOARD_EVENTS                                                                               \
Q_SIGNALS:                                                                                                   \
    void OnEnter(QObject* Sender) override;                                                                  \
    void OnExit(QObject* Sender) override;                                                                   \
    void OnKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift) override;                         \
    void OnKeyPress(QObject* Sender, char32_t& Key) override;                                                \
    void OnKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift) override;                           \
                                                                                                             \
private:

namespace Kivaro::Platform {

/// The characters of the keys that type nothing.
inline constexpr char32_t BackspaceChar = U'\b';
inline constexpr char32_t ReturnChar = U'\r';
inline constexpr char32_t EscapeChar = U'\x1B';

/// Gives `widget` the focus of its form. The `DoExit` of the control being left and the `DoEnter` of the
/// new one have run when this returns, even while another window is active.
KIVARO_EXPORT void SetFocus(QWidget* widget);

/// Whether `widget`, or the widget to which it hands its focus, can hold the keyboard focus at all. Qt gives
/// the focus on request also to one that cannot, such as a label, which then takes no key.
KIVARO_EXPORT bool TakesFocus(const QWidget& widget);

/// A control that takes part in keyboard input, itself or as a container.
///
/// Keys. A stroke gives `KeyDown`, then `KeyPress` when it types a character, then Qt's own handling
/// unless one of the two consumed it, and `KeyUp` on release. All of that goes to the control that got
/// the press, wherever the focus has moved since. Both Enter keys are `Qt::Key_Return`, Shift+Tab is
/// `Qt::Key_Tab` with Shift, and shortcuts such as Ctrl+V have no character.
///
/// Focus. `DoEnter` and `DoExit` run in turn as the focus of the form moves into and out of the control
/// or its children, after Qt has moved it. Popups, dialogs and other windows do not count. A control
/// refuses its exit by calling `SetFocus` from `DoExit`; the click that asked for it is then dropped.
class KIVARO_EXPORT WinControl : public Control
{
public:
    /// Whether the focus of a visible form rests on the control or inside it.
    bool Focused() const;
    void SetFocus();

    /// Whether Qt's own tab order stops at the control. This is a view of `focusPolicy`.
    bool TabStop() const;
    void SetTabStop(bool value);

protected:
    explicit WinControl(QWidget* widget);

    virtual void KeyDown(int& key, Qt::KeyboardModifiers shift);
    virtual void KeyPress(char32_t& key);
    virtual void KeyUp(int& key, Qt::KeyboardModifiers shift);
    /// Whether Tab comes to `KeyDown` and `KeyUp` in place of moving along Qt's tab order.
    virtual bool WantsTab(Qt::KeyboardModifiers /*shift*/) const { return false; }
    /// Whether the release of this key moves the focus. The keys pressed before that release then wait
    /// for it, and go where the focus has gone.
    virtual bool MovesOnRelease(int /*key*/, Qt::KeyboardModifiers /*shift*/) const { return false; }

    virtual void DoEnter();
    virtual void DoExit();
    /// Runs after the `DoEnter` of a control that has kept the focus.
    virtual void FocusArrived(bool /*byMouse*/) {}
    /// Runs `DoExit` and `DoEnter` as if the focus had left and come back. It stops after `DoExit` when a
    /// handler moved the focus.
    void Reenter();

    bool Dispatch(QEvent* event) override;

    // The signals of KIVARO_KEYBOARD_EVENTS.
    virtual void OnEnter(QObject* Sender) = 0;
    virtual void OnExit(QObject* Sender) = 0;
    virtual void OnKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift) = 0;
    virtual void OnKeyPress(QObject* Sender, char32_t& Key) = 0;
    virtual void OnKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift) = 0;

private:
    friend class FocusTracker;
    friend class StrokeTracker;

    bool DispatchKeyPress(QKeyEvent* event);
};

template <class QtWidget>
using WinControlOn = Hosted<QtWidget, WinControl>;

} // namespace Kivaro::Platform
