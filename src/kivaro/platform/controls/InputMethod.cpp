#include <kivaro/platform/controls/InputMethod.h>

#include <QGuiApplication>
#include <QInputMethod>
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

} // namespace Kivaro::Platform
