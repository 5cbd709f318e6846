#include <kivaro/platform/controls/InputMethod.h>

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QWidget>

namespace Kivaro::Platform {

namespace {

Qt::InputMethodHints HintsOf(TImeMode mode)
{
    switch (mode) {
    case imSAlpha:
    case imAlpha:
        return Qt::ImhPreferLatin;
    default:
        return Qt::ImhNone;
    }
}

} // namespace

void ApplyImeMode(QWidget& widget, TImeMode mode, bool allowed)
{
    widget.setAttribute(Qt::WA_InputMethodEnabled, allowed && AdmitsInputMethod(mode));
    widget.setInputMethodHints(HintsOf(mode));
    if (widget.hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

bool MovesCaret(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

void Composition::Follow(const QInputMethodEvent& event)
{
    FShown = !event.preeditString().isEmpty();
}

void Composition::Commit(QLineEdit& field, const QObject& receiver)
{
    if (FShown && QGuiApplication::focusObject() == &receiver)
        QGuiApplication::inputMethod()->commit();
    Drop(field);
}

void Composition::Drop(QLineEdit& field)
{
    if (!FShown)
        return;
    FShown = false;
    QInputMethodEvent end;
    QCoreApplication::sendEvent(&field, &end);
}

} // namespace Kivaro::Platform
