#include <kivaro/platform/controls/TCustomEdit.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/controls/InputLimiter.h>
#include <kivaro/platform/controls/Selection.h>
#include <kivaro/platform/controls/WidgetColors.h>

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

void TCustomEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }

    QInputMethodEvent endOfComposition;
    endOfComposition.setCommitString({}, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&endOfComposition);

    bool stayed = false;
    Guarded([&] { stayed = TypeCommitted(event->commitString()); });

    if (stayed && !event->preeditString().isEmpty()) {
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&rest);
    }
    event->accept();
}

/// Returns false when a character has moved the focus on.
bool TCustomEdit::TypeCommitted(const QString& committed)
{
    const QPointer alive(this);
    const bool hadFocus = Focused();
    for (char32_t character : committed.toUcs4()) {
        KeyPress(character);
        if (!alive || Focused() != hadFocus)
            return false;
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

} // namespace Kivaro::Platform

#include "moc_TCustomEdit.cpp"
