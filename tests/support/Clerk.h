#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

/// The person in front of a form. Keys and clicks go in through the window, as real ones do, so they
/// reach whichever widget has the focus or lies under the pointer.
class Clerk
{
public:
    /// Shows the form and waits until it is the active window.
    explicit Clerk(QWidget& form);

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Hold(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// One stroke a character; "\n" is Return and "\t" is Tab.
    void Type(const QString& text);
    /// As `Type`, but as a fast typist does: each key goes down before the one before it comes up.
    void Roll(const QString& text);
    void Paste(const QString& text);
    /// The ways to paste; the context menu is the one that a right click on the focus widget opens.
    enum class PasteBy { ControlV, ShiftInsert, ContextMenu };
    void Paste(const QString& text, PasteBy door);
    /// Plays keys as a keyboard sends them, steps apart by a blank: "R+" presses Return, "T-" lets go of
    /// Tab, "↓+" presses Down and "A+" the key A; a "*" after them marks a press or a release that the
    /// keyboard's auto-repeat makes. Any other step is typed: "A R+ 12 R+* R-* R-".
    void Play(const QString& keys);

    /// Shows a text of the input method that is not committed yet.
    void Compose(const QString& preedit);
    void Commit(const QString& text);
    /// As `Roll`, with the input method on in hiragana mode, as a clerk leaves it after a Japanese name. A
    /// widget that lets the input method in gets each digit or sign composed in full width, and Return
    /// commits what was composed, as mozc does: the widget gets only the release of that Return. A widget
    /// that keeps the input method out gets the keys. Which of the two a key meets is decided by the widget
    /// that has the focus as the key goes down. Letters would be turned into kana, so leave them out.
    void RollWithInputMethod(const QString& text);

    /// Clicks the middle of `widget`, or the point `at` in it.
    void Click(const QWidget& widget);
    void Click(const QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

    QWidget* Focus() const { return FForm->focusWidget(); }

private:
    QWindow* Window() const { return FForm->windowHandle(); }
    void Roll(const QString& text, bool inputMethodOn);

    QPointer<QWidget> FForm;
};
