/*
 * Turns written texts and key sequences into the events that a form gets from keyboard, mouse and
 * input method. The constructor has to show the form first, since the native window that takes the
 * strokes and clicks exists only from then on. Qt passes strokes on from that window to the focus
 * widget, while Compose and Commit address the focus object directly. Both ways of rolling end in
 * the private Roll, which changes between plain keys and composed text as the focus moves.
 */
#include "Clerk.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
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

namespace {

Qt::Key KeyOf(char32_t character)
{
    switch (character) {
    case U'\n':
        return Qt::Key_Return;
    case U'\t':
        return Qt::Key_Tab;
    default:
        // Qt's codes for letters are those of the capitals, so "a" and "A" share Key_A. Only the
        // text sent along with the key tells them apart.
        return static_cast<Qt::Key>(QChar::toUpper(character));
    }
}

QString TextOf(char32_t character)
{
    return character == U'\n' ? QStringLiteral("\r") : QString::fromUcs4(&character, 1);
}

/// What a key types without Shift.
QString KeyText(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Return:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    default:
        // Down, for one, has a code far above 0x7F and so types nothing.
        return key < 0x7F && QChar(key).isPrint() ? QString(QChar(key).toLower()) : QString();
    }
}

} // namespace

void Clerk::Type(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n' || character == U'\t')
            Press(KeyOf(character));
        else
            QTest::sendKeyEvent(QTest::Click, Window(), KeyOf(character), TextOf(character), Qt::NoModifier);
    }
}

void Clerk::Roll(const QString& text)
{
    Roll(text, false);
}

void Clerk::Play(const QString& keys)
{
    for (const QString& step : keys.split(' ')) {
        const bool repeated = step.endsWith('*');
        const QString stroke = repeated ? step.chopped(1) : step;
        // The star is already cut off here, so "R+*" is seen as "R+" and becomes a repeated press
        // of Return. Only the first character names the key, so a step that is to be typed must
        // not end in a plus or a minus.
        if (!stroke.endsWith('+') && !stroke.endsWith('-')) {
            Type(stroke);
            continue;
        }
        const QChar name = stroke[0];
        const Qt::Key key = name == 'R'    ? Qt::Key_Return
                            : name == 'T'  ? Qt::Key_Tab
                            : name == u'↓' ? Qt::Key_Down
                                           : Qt::Key(name.unicode());
        // Unlike QTest's own key functions, this one takes the flag for auto-repeat.
        qt_handleKeyEvent(Window(), stroke.endsWith('+') ? QEvent::KeyPress : QEvent::KeyRelease, key,
                          Qt::NoModifier, KeyText(key), repeated);
        QCoreApplication::processEvents();
    }
}

void Clerk::Paste(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    Press(Qt::Key_V, Qt::ControlModifier);
}

void Clerk::Paste(const QString& text, PasteBy door)
{
    QGuiApplication::clipboard()->setText(text);
    if (door == PasteBy::ControlV) {
        Press(Qt::Key_V, Qt::ControlModifier);
    } else if (door == PasteBy::ShiftInsert) {
        Press(Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        Click(*Focus(), Focus()->rect().center(), Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a menu the list is empty, so the search fails and qFatal is reached before
        // `menu` is used.
        const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>();
        const auto paste =
            std::ranges::find_if(actions, [](QAction* a) { return a->text().startsWith("&Paste"); });
        if (paste == actions.end())
            qFatal("No context menu with a Paste came up");
        // The menu is a window of its own, so the click goes to it and not through the form's
        // window.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(*paste).center());
    }
}

void Clerk::Compose(const QString& preedit)
{
    // A new preedit text replaces the one before it, so a caller passes all that is composed so
    // far.
    QInputMethodEvent event(preedit, {});
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

void Clerk::Commit(const QString& text)
{
    // The preedit text of this event is empty, which clears the composition as the committed text
    // goes in.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

namespace {

bool AdmitsInputMethod()
{
    QObject* focus = QGuiApplication::focusObject();
    QInputMethodQueryEvent query(Qt::ImEnabled);
    if (focus)
        QCoreApplication::sendEvent(focus, &query);
    return focus && query.value(Qt::ImEnabled).toBool();
}

/// What mozc shows for a key in hiragana mode.
QString FullWidth(char32_t character)
{
    // Has to come before the shift below, which would turn the minus into U+FF0D. The shift takes
    // "1", U+0031, to U+FF11; a blank stays a blank.
    if (character == U'-')
        return QStringLiteral("ー");
    if (character > U' ' && character <= U'~')
        character += 0xFEE0;
    return QString::fromUcs4(&character, 1);
}

} // namespace

void Clerk::RollWithInputMethod(const QString& text)
{
    Roll(text, true);
}

void Clerk::Roll(const QString& text, bool inputMethodOn)
{
    QString composed;
    // The key that is still down; 0 for none.
    char32_t down = 0;
    const auto send = [this](QTest::KeyAction action, char32_t character) {
        QTest::sendKeyEvent(action, Window(), KeyOf(character), TextOf(character), Qt::NoModifier);
    };
    const auto lift = [&] {
        if (down != 0)
            send(QTest::Release, std::exchange(down, 0));
    };
    for (const char32_t character : text.toUcs4()) {
        const bool typesText = character != U'\n' && character != U'\t';
        // Once a composition has begun, further characters join it without asking the widget
        // again. The key still down is let go first, so `down` is 0 while text is being composed.
        if (typesText && (!composed.isEmpty() || (inputMethodOn && AdmitsInputMethod()))) {
            lift();
            composed += FullWidth(character);
            Compose(composed);
            continue;
        }
        // Only Return or Tab gets here with a composition open. Tab goes on as a normal stroke
        // after the commit, so the text arrives before the focus can move. Of "1\n\n" the first
        // Return sends only its release, the second a full stroke.
        if (!composed.isEmpty()) {
            Commit(std::exchange(composed, {}));
            // The input method keeps the press of the Return that commits, but not its release.
            if (character == U'\n') {
                send(QTest::Release, character);
                continue;
            }
        }
        // Two strokes of one key cannot overlap.
        if (down == character)
            lift();
        // The new key goes down before the old one comes up: "12" gives 1 down, 2 down, 1 up, 2
        // up.
        send(QTest::Press, character);
        lift();
        down = character;
    }
    lift();
    if (!composed.isEmpty())
        Commit(composed);
}

void Clerk::Click(const QWidget& widget)
{
    Click(widget, widget.rect().center());
}

void Clerk::Click(const QWidget& widget, QPoint at, Qt::MouseButton button)
{
    // The window expects the form's coordinates, so `widget` has to be the form or lie inside it.
    QTest::mouseClick(Window(), button, Qt::NoModifier, widget.mapTo(FForm, at));
}
