#pragma once

#include <kivaro/platform/controls/Control.h>

class QKeyEvent;

/// Declares the key and focus events as signals, as KIVARO_MOUSE_EVENTS does for the mouse.
/// `Key` is a `Qt::Key` in `OnKeyDown` and `OnKeyUp` and a character in `OnKeyPress`. A handler may
/// change it, or set it to 0 to consume it. Connect them directly: a queued connection never runs the
/// handler.
#define KIVARO_KEYBOARD_EVENTS                                                                               \
Q_SIGNALS:                                                                                                   \
    void OnEnter(QObject* Sender);                                                                           \
    void OnExit(QObject* Sender);                                                                            \
    void OnKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);                                  \
    void OnKeyPress(QObject* Sender, char32_t& Key);                                                         \
    void OnKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);                                    \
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

/// The signals of KIVARO_KEYBOARD_EVENTS, as MouseSignals has those of the mouse.
struct KeyboardSignals {
    void (*Enter)(QWidget* control);
    void (*Exit)(QWidget* control);
    void (*KeyDown)(QWidget* control, int& key, Qt::KeyboardModifiers shift);
    void (*KeyPress)(QWidget* control, char32_t& key);
    void (*KeyUp)(QWidget* control, int& key, Qt::KeyboardModifiers shift);
};

template <class Declarer>
inline constexpr KeyboardSignals KeyboardSignalsOf{
    [](QWidget* c) { Q_EMIT static_cast<Declarer*>(c)->OnEnter(c); },
    [](QWidget* c) { Q_EMIT static_cast<Declarer*>(c)->OnExit(c); },
    [](QWidget* c, int& key, Qt::KeyboardModifiers shift) {
        Q_EMIT static_cast<Declarer*>(c)->OnKeyDown(c, key, shift);
    },
    [](QWidget* c, char32_t& key) { Q_EMIT static_cast<Declarer*>(c)->OnKeyPress(c, key); },
    [](QWidget* c, int& key, Qt::KeyboardModifiers shift) {
        Q_EMIT static_cast<Declarer*>(c)->OnKeyUp(c, key, shift);
    },
};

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

    /// Called by the constructor of the class that declares the signals of KIVARO_MOUSE_EVENTS and
    /// KIVARO_KEYBOARD_EVENTS.
    template <class Declarer>
    void UseSignalsOf(Declarer* self)
    {
        Control::UseSignalsOf(self);
        FKeyboardEvents = &KeyboardSignalsOf<Declarer>;
    }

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

private:
    friend class FocusTracker;
    friend class StrokeTracker;

    const KeyboardSignals& KeyboardEvents() const
    {
        Q_ASSERT_X(FKeyboardEvents, "WinControl", "the class that declares the signals calls UseSignalsOf");
        return *FKeyboardEvents;
    }
    bool DispatchKeyPress(QKeyEvent* event);

    const KeyboardSignals* FKeyboardEvents = nullptr;
};

template <class QtWidget>
using WinControlOn = Hosted<QtWidget, WinControl>;

} // namespace Kivaro::Platform
