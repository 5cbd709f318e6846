#include <kivaro/platform/controls/TCustomEdit.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/controls/InputLimiter.h>
#include <kivaro/platform/controls/InputMethod.h>
#include <kivaro/platform/controls/Selection.h>
#include <kivaro/platform/controls/WidgetColors.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QScopedValueRollback>

#include <utility>

namespace Kivaro::Platform {

TCustomEdit::TCustomEdit(QWidget* parent) : Hosted(parent)
{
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
    Guarded([&] { stayed = TypeCommitted(event->commitString()); });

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

/// Types a commit as keys would type it. Returns false when a character has moved the focus on.
bool TCustomEdit::TypeCommitted(const QString& committed)
{
    const QPointer alive(this);
    const bool hadFocus = Focused();
    for (qsizetype at = 0; at < committed.size();) {
        const qsizetype width = committed[at].isHighSurrogate() && at + 1 < committed.size() ? 2 : 1;
        char32_t character = QStringView(committed).sliced(at, width).toUcs4().front();
        KeyPress(character);
        if (!alive || Focused() != hadFocus) {
            // `KeyPress` leaves a character that it moved on without taking.
            const bool taken = character == 0;
            if (alive && hadFocus)
                PassOn(committed.sliced(taken ? at + width : at), taken);
            return false;
        }
        at += width;
        if (character == 0)
            continue;

        const QString before = hasSelectedText() ? QString() : text();
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
        DefaultHandler(&typed);
        // The text is full. A narrower character further on must not slip in behind the gap.
        if (text() == before)
            break;
    }
    return true;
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
