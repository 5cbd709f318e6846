#include "Clerk.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

Clerk::Clerk(QWidget& form) : FForm(&form)
{
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        qFatal("The form did not become the active window");
}

void Clerk::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Window(), key, modifiers);
}

void Clerk::Hold(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyPress(Window(), key, modifiers);
}

void Clerk::Release(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyRelease(Window(), key, modifiers);
}

void Clerk::Type(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n') {
            Press(Qt::Key_Return);
        } else if (character == U'\t') {
            Press(Qt::Key_Tab);
        } else {
            QTest::sendKeyEvent(QTest::Click, Window(), static_cast<Qt::Key>(QChar::toUpper(character)),
                                QString::fromUcs4(&character, 1), Qt::NoModifier);
        }
    }
}

void Clerk::Paste(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    Press(Qt::Key_V, Qt::ControlModifier);
}

void Clerk::Compose(const QString& preedit)
{
    QInputMethodEvent event(preedit, {});
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

void Clerk::Commit(const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

void Clerk::Click(const QWidget& widget)
{
    Click(widget, widget.rect().center());
}

void Clerk::Click(const QWidget& widget, QPoint at, Qt::MouseButton button)
{
    QTest::mouseClick(Window(), button, Qt::NoModifier, widget.mapTo(FForm, at));
}
