#pragma once

#include <kivaro/platform/Enums.h>

#include <QEvent>

class QInputMethodEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace Kivaro::Platform {

/// Internal. Lets `widget` follow `mode`. A closed or disabled input method is kept out of it, so that the
/// keys arrive as they are typed; the other modes let it in where `allowed`, and hint at their script.
void ApplyImeMode(QWidget& widget, TImeMode mode, bool allowed = true);

/// Whether `mode` lets the input method in. An edit answers Qt's question for itself, and must ask this.
inline bool AdmitsInputMethod(TImeMode mode)
{
    return mode != imDisable && mode != imClose;
}

/// Internal. Whether QLineEdit may move its caret for an event of this type.
bool MovesCaret(QEvent::Type type);

/// Internal. The composition that an edit field shows, ended where no input method ends it.
///
/// QLineEdit leaves its composition to the input method. When the program replaces the text, it only asks
/// the input method to let go; before a key or a click moves the caret, it asks it to commit, and counts the
/// new position in the text with the composition still in it. Where no input method answers, the
/// composition stays behind, and the caret lands past the end of the text, from where Backspace reads
/// beyond it.
class Composition
{
public:
    /// Call with each input method event that the field is about to get.
    void Follow(const QInputMethodEvent& event);
    /// Before the field handles a key or a click. The input method of `receiver`, where it has the focus,
    /// may commit what it composes; what it leaves is dropped.
    void Commit(QLineEdit& field, const QObject& receiver);
    /// After the program has replaced the text of the field.
    void Drop(QLineEdit& field);

private:
    bool FShown = false;
};

} // namespace Kivaro::Platform
