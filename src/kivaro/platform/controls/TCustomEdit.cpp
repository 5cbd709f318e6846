#include <kivaro/platform/controls/TCustomEdit.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/controls/InputLimiter.h>
#include <kivaro/platform/controls/InputMethod.h>
#include <kivaro/platform/controls/Selection.h>
#include <kivaro/platform/controls/WidgetColors.h>
#include <kivaro/platform/conversions/Strings.h>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>

#include <algorithm>
#include <functional>
#include <utility>

namespace Kivaro::Platform {

TCustomEdit::TCustomEdit(QWidget* parent) : Hosted(parent)
{
    UseSignalsOf(this);
    setPalette(WindowPalette());
    connect(this, &QLineEdit::textEdited, this, [this] { FUserIsEditing = true; });
    connect(this, &QLineEdit::textChanged, this, &TCustomEdit::TextChanged);
}

int TCustomEdit::SelStart() const
{
    return SelectionStartOf(*this);
}

void TCustomEdit::SetSelStart(int value)
{
    setCursorPosition(std::clamp(value, 0, static_cast<int>(text().size())));
}

void TCustomEdit::SetSelLength(int value)
{
    setSelection(SelStart(), value);
}

void TCustomEdit::SetMaxLength(int value)
{
    if (!StoreIfChanged(FMaxLength, value))
        return;
    InputLimiter::Apply(*this, FMaxLength, FCharCase);
    DoSetMaxLength(value);
}

void TCustomEdit::SetCharCase(TEditCharCase value)
{
    if (StoreIfChanged(FCharCase, value))
        InputLimiter::Apply(*this, FMaxLength, FCharCase);
}

void TCustomEdit::SetImeMode(TImeMode value)
{
    if (StoreIfChanged(FImeMode, value))
        ApplyImeMode(*this, FImeMode, !isReadOnly());
}

QColor TCustomEdit::Color() const
{
    return palette().color(QPalette::Base);
}

void TCustomEdit::SetColor(const QColor& value)
{
    SetPaletteColor(*this, QPalette::Base, value);
}

void TCustomEdit::Change()
{
    Q_EMIT OnChange(this);
}

void TCustomEdit::TextChanged()
{
    const bool byUser = std::exchange(FUserIsEditing, false);
    if (!byUser)
        FComposition.Drop(*this);
    FModified = FModified || byUser;
    // `Change` may rewrite the text. Done from here, later receivers of `textChanged` would get the
    // rewritten text first and the outdated one last, so wait for Qt to finish where that is possible.
    if (byUser && FInQtHandler)
        FChangeIsDue = true;
    else
        ReportChange(byUser);
}

void TCustomEdit::ReportChange(bool byUser)
{
    const QScopedValueRollback source(FChangedByUser, byUser);
    Guarded([this] { Change(); });
}

bool TCustomEdit::DefaultHandler(QEvent* event)
{
    if (MovesCaret(event->type())) {
        const QPointer alive(this);
        FComposition.Commit(*this, *this);
        if (!alive)
            return true;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::Drop)
        return Hosted::DefaultHandler(event);

    const QPointer alive(this);
    const bool wasInHandler = std::exchange(FInQtHandler, true);
    const bool handled = Hosted::DefaultHandler(event);
    if (alive) {
        FInQtHandler = wasInHandler;
        if (std::exchange(FChangeIsDue, false))
            ReportChange(true);
    }
    return handled;
}

void TCustomEdit::FocusArrived(bool byMouse)
{
    if (FAutoSelect && !byMouse)
        selectAll();
}

void TCustomEdit::focusInEvent(QFocusEvent* event)
{
    // For some reasons QLineEdit would select its text, which is for `AutoSelect` to decide.
    QFocusEvent neutral(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(event->reason() == Qt::MouseFocusReason ? event : &neutral);
}

void TCustomEdit::focusOutEvent(QFocusEvent* event)
{
    // QLineEdit keeps its selection when another window has taken the focus.
    QFocusEvent keeping(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(FHideSelection || event->reason() == Qt::PopupFocusReason ? event : &keeping);
}

void TCustomEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // QLineEdit lets the input method in again when it becomes editable.
    if (event->type() == QEvent::ReadOnlyChange && FImeMode != imDontCare)
        ApplyImeMode(*this, FImeMode, !isReadOnly());
}

void TCustomEdit::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Paste) || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    Paste(QClipboard::Clipboard);
    event->accept();
}

void TCustomEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // Where the system has a selection, the middle button pastes it.
    const bool pastes = event->button() == Qt::MiddleButton && !isReadOnly();
    if (!pastes || !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
}

void TCustomEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // Qt's menu names no action; the one that pastes is the one connected to `paste`, by its signature.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void TCustomEdit::Paste(QClipboard::Mode mode)
{
    const QString line = OneLine(QGuiApplication::clipboard()->text(mode));
    if (HoldsValue())
        Guarded([&] { TypeText(line); });
    else if (!line.isEmpty() || hasSelectedText())
        insert(line);
}

QVariant TCustomEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // QLineEdit tells whether it takes compositions by itself, not by its attribute.
    if (query == Qt::ImEnabled && !AdmitsInputMethod(FImeMode))
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TCustomEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty() || isReadOnly()) {
        ShowComposition(event);
        return;
    }

    QInputMethodEvent endOfComposition;
    endOfComposition.setCommitString({}, event->replacementStart(), event->replacementLength());
    ShowComposition(&endOfComposition);

    bool stayed = false;
    Guarded([&] { stayed = TypeText(event->commitString()); });

    if (stayed && !event->preeditString().isEmpty()) {
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        ShowComposition(&rest);
    }
    event->accept();
}

void TCustomEdit::ShowComposition(QInputMethodEvent* event)
{
    FComposition.Follow(*event);
    QLineEdit::inputMethodEvent(event);
}

namespace {

/// A key that text arriving whole stands for, and the code point of that text that it comes from.
struct ArrivedKey {
    char32_t Character;
    /// Where the rest of the text starts, with and without the code point.
    qsizetype From;
    qsizetype After;
};

/// The keys of `arrived`, each code point's keys as `keysOf` gives them.
QList<ArrivedKey> SplitIntoKeys(const QString& arrived, const std::function<QString(const QString&)>& keysOf)
{
    QList<ArrivedKey> keys;
    for (qsizetype at = 0; at < arrived.size();) {
        const qsizetype after = at + (arrived[at].isHighSurrogate() && at + 1 < arrived.size() ? 2 : 1);
        const QList<uint> characters = keysOf(arrived.sliced(at, after - at)).toUcs4();
        // A code point of several keys is passed on whole or not at all.
        for (qsizetype i = 0; i < characters.size(); ++i)
            keys.append({characters[i], i == 0 ? at : after, after});
        at = after;
    }
    return keys;
}

/// The edit as text that arrived whole found it, so that a refusal can put it back.
struct EditState {
    QString Text;
    int Anchor = 0;
    int Caret = 0;

    static EditState Of(const QLineEdit& edit)
    {
        const int caret = edit.cursorPosition();
        const bool fromStart = !edit.hasSelectedText() || caret > edit.selectionStart();
        return {edit.text(), fromStart ? SelectionStartOf(edit) : edit.selectionEnd(), caret};
    }

    void Restore(QLineEdit& edit) const
    {
        if (edit.text() != Text)
            edit.setText(Text);
        edit.setSelection(Anchor, Caret - Anchor);
    }
};

} // namespace

/// Types text that arrives whole as keys would type it. Returns false when a character has moved the focus
/// on, and the rest of the text with it.
bool TCustomEdit::TypeText(const QString& arrived)
{
    const QPointer alive(this);
    const bool hadFocus = Focused();
    const EditState before = EditState::Of(*this);
    const bool wasModified = FModified;
    BeginText();
    // A value takes the place of the selection as a whole; a sign would go in front of it.
    if (HoldsValue() && hasSelectedText())
        del();

    const QList<ArrivedKey> keys =
        SplitIntoKeys(arrived, [this](const QString& text) { return KeysOf(text); });
    const auto mayDrop = [this](const ArrivedKey& key) { return !HoldsValue() || MayDrop(key.Character); };
    bool refused = false;
    for (auto key = keys.begin(); key != keys.end() && !refused; ++key) {
        char32_t character = key->Character;
        KeyPress(character);
        if (!alive)
            return false;
        if (Focused() != hadFocus) {
            EndText(false);
            // `KeyPress` leaves a character that it moved on without taking.
            const bool taken = character == 0;
            if (hadFocus)
                PassOn(arrived.sliced(taken ? key->After : key->From), taken);
            return false;
        }
        if (character == 0) {
            refused = !mayDrop(*key);
        } else if (!TypeCharacter(character)) {
            // The text is full. A narrower character further on must not slip in behind the gap.
            refused = !std::all_of(key, keys.end(), mayDrop);
            break;
        }
    }

    if (refused) {
        before.Restore(*this);
        FModified = wasModified;
    }
    EndText(refused);
    return true;
}

/// Types a character that `KeyPress` has let through. Returns false when there was no room for it.
bool TCustomEdit::TypeCharacter(char32_t character)
{
    const QString before = hasSelectedText() ? QString() : text();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
    DefaultHandler(&typed);
    return text() != before;
}

namespace {

/// How deep commits are being passed on from edit to edit.
int passingOn = 0;
/// The edits that the commit being passed on has left without taking a character. Coming back to one of
/// them, the character has found no field that takes it.
QList<const QWidget*> leftUntaken;

} // namespace

/// Gives the rest of a commit to the widget that the focus has moved on to, as the input method would have
/// given it there.
void TCustomEdit::PassOn(const QString& rest, bool tookOne)
{
    QWidget* next = window()->focusWidget();
    if (rest.isEmpty() || !next || next == this)
        return;
    if (tookOne)
        leftUntaken.clear();
    else
        leftUntaken.append(this);
    // Back where the character has been left already: no field takes it, and the focus rests here.
    if (leftUntaken.contains(next))
        return;

    {
        const QScopedValueRollback depth(passingOn, passingOn + 1);
        QInputMethodEvent event;
        event.setCommitString(rest);
        QCoreApplication::sendEvent(next, &event);
    }
    if (passingOn == 0)
        leftUntaken.clear();
}

} // namespace Kivaro::Platform

#include "moc_TCustomEdit.cpp"
