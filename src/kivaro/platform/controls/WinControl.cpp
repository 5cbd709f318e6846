/*
 * Leads a key press through KeyDown and KeyPress to Qt's own handling. Dispatch picks out the
 * presses that belong to this control, and DispatchKeyPress registers the stroke, runs both
 * handlers and then drops the event, passes it on or replaces it by a changed one. The base
 * versions of the virtual handlers emit the signals of the declaring class through its table.
 * Focus changes made by SetFocus and by Tab run inside the FocusTracker.
 */
#include <kivaro/platform/controls/WinControl.h>

#include <kivaro/platform/controls/FocusTracker.h>
#include <kivaro/platform/controls/StrokeTracker.h>

#include <QKeyEvent>
#include <QPointer>

namespace Kivaro::Platform {

namespace {

/// The character that a stroke types, or 0.
char32_t CharacterOf(const Stroke& stroke, const QString& text)
{
    // Ctrl together with Alt is how some keyboards report AltGr.
    if (stroke.Shift.testFlag(Qt::ControlModifier) != stroke.Shift.testFlag(Qt::AltModifier))
        return 0;

    // The text of these keys is a control character, which the category test at the end would turn
    // into 0.
    switch (stroke.Key) {
    case Qt::Key_Backspace:
        return BackspaceChar;
    case Qt::Key_Return:
        return ReturnChar;
    case Qt::Key_Escape:
        return EscapeChar;
    default:
        break;
    }
    if (text.isEmpty())
        return 0;
    // A character beyond U+FFFF comes as two UTF-16 units: D842 and DFB7 make U+20BB7.
    const bool pair = text.size() > 1 && text[0].isHighSurrogate();
    const char32_t character = pair ? QChar::surrogateToUcs4(text[0], text[1]) : text[0].unicode();
    return QChar::category(character) == QChar::Other_Control ? 0 : character;
}

} // namespace

void SetFocus(QWidget* widget)
{
    // Visibility is judged relative to the window, so a control can get the focus of a form that
    // is not shown yet.
    if (!widget || !widget->isEnabled() || !widget->isVisibleTo(widget->window()))
        return;
    FocusTracker::Instance().FollowAfter(widget->window(), [widget] { widget->setFocus(); });
}

bool TakesFocus(const QWidget& widget)
{
    const QWidget* taker = &widget;
    while (taker->focusProxy())
        taker = taker->focusProxy();
    return taker->focusPolicy() != Qt::NoFocus;
}

WinControl::WinControl(QWidget* widget) : Control(widget)
{
    FocusTracker::Instance();
}

bool WinControl::Focused() const
{
    const QWidget* window = Widget()->window();
    // The window's own focus widget is asked, not the application's, so the answer holds while
    // another window is active.
    return window->isVisible() && Widget()->isAncestorOf(window->focusWidget());
}

void WinControl::SetFocus()
{
    Platform::SetFocus(Widget());
}

bool WinControl::TabStop() const
{
    return (Widget()->focusPolicy() & Qt::TabFocus) != 0;
}

void WinControl::SetTabStop(bool value)
{
    // A WheelFocus policy already includes Tab, and setting true again must not reduce it to
    // StrongFocus.
    if (value != TabStop())
        Widget()->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void WinControl::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    KeyboardEvents().KeyDown(Widget(), key, shift);
}

void WinControl::KeyPress(char32_t& key)
{
    KeyboardEvents().KeyPress(Widget(), key);
}

void WinControl::KeyUp(int& key, Qt::KeyboardModifiers shift)
{
    KeyboardEvents().KeyUp(Widget(), key, shift);
}

void WinControl::DoEnter()
{
    KeyboardEvents().Enter(Widget());
}

void WinControl::DoExit()
{
    KeyboardEvents().Exit(Widget());
}

void WinControl::Reenter()
{
    if (Focused())
        FocusTracker::Instance().Reenter(Widget());
}

bool WinControl::Dispatch(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && Widget()->isEnabled()) {
        // A key that a child ignored passes through its containers; it is not their stroke.
        const QWidget* focus = Widget()->focusWidget();
        if (!focus || focus == Widget() || !Focused())
            return DispatchKeyPress(static_cast<QKeyEvent*>(event));
    }
    return Control::Dispatch(event);
}

bool WinControl::DispatchKeyPress(QKeyEvent* event)
{
    const Stroke stroke = Stroke::Of(*event);
    if (stroke.Key == Qt::Key_Tab && !WantsTab(stroke.Shift)) {
        bool handled = false;
        FocusTracker::Instance().FollowAfter(Widget()->window(), [&] { handled = DefaultHandler(event); });
        return handled;
    }

    StrokeTracker::Instance().Begin(stroke, Widget());
    // A handler may delete the control. After that no member may be touched, so this is tested
    // first each time.
    const QPointer alive(Widget());
    const bool hadFocus = Focused();
    event->accept();

    int key = stroke.Key;
    KeyDown(key, stroke.Shift);

    // A consumed key types nothing, but Return, Esc and Backspace are still reported as characters.
    const char32_t pressed = CharacterOf(stroke, event->text());
    char32_t typed = pressed;
    // Return is U+000D, below the space, and is reported even when KeyDown set the key to 0; an
    // "a" is not.
    if (alive && pressed != 0 && (key != 0 || pressed < U' '))
        KeyPress(typed);

    // Esc types nothing anyway; refusing it as a character leaves the key to the dialog.
    const bool escapes = key == Qt::Key_Escape && pressed == EscapeChar;
    const bool consumed = key == 0 || key == Qt::Key_Tab || (pressed != 0 && typed == 0 && !escapes);
    // Once a handler has moved the focus, Qt must not apply the key to the control that was left.
    if (!alive || consumed || (hadFocus && !Focused()))
        return true;
    if (key == stroke.Key && (typed == pressed || escapes))
        return DefaultHandler(event);

    const QString text = typed != 0 ? QString::fromUcs4(&typed, 1) : QString();
    // If KeyPress turns "a" into "A", the key is unchanged and goes out as Key_unknown with the
    // text "A", so that only the text counts.
    QKeyEvent changed(QEvent::KeyPress, key != stroke.Key ? key : Qt::Key_unknown, event->modifiers(), text);
    DefaultHandler(&changed);
    return true;
}

} // namespace Kivaro::Platform
