/*
 * Edits the text of the grid's current cell and leaves the decisions to the grid. `KeyDown` sorts
 * the keys: those that leave the cell go to the grid's own `KeyDown`, the others to
 * `EditorKeyDown`. Characters and releases go to the grid as well, and a change by the user
 * reaches the cell through `SetEditText`. The grid is held by reference and must outlive the
 * editor, which is a child of its viewport.
 */
#include <kivaro/platform/grid/TInplaceEdit.h>

#include <kivaro/platform/grid/TStringGrid.h>

#include <QFocusEvent>

#include <limits>

namespace Kivaro::Platform {

TInplaceEdit::TInplaceEdit(TStringGrid& grid) : TCustomEdit(grid.viewport()), FGrid(grid)
{
    setFrame(false);
    // A Qt line edit stops at 32767 characters by default, which would cut a longer cell text.
    setMaxLength(std::numeric_limits<int>::max());
    SetTabStop(false);
    hide();
}

// Most desktop input methods ignore the hints.
QVariant TInplaceEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && !FGrid.TakesInputMethod())
        return false;
    return TCustomEdit::inputMethodQuery(query);
}

QString TInplaceEdit::KeysOf(const QString& text) const
{
    return FGrid.CommittedText(text);
}

bool TInplaceEdit::HoldsValue() const
{
    return FGrid.EditorHoldsValue();
}

bool TInplaceEdit::MayDrop(char32_t key) const
{
    return FGrid.EditorMayDrop(key);
}

void TInplaceEdit::BeginText()
{
    FGrid.BeginEditorText();
}

void TInplaceEdit::EndText(bool refused)
{
    // The text that the editor has put back is no change by the user, so the cell would keep the rest.
    if (refused)
        FGrid.SetCells(FGrid.Col(), FGrid.Row(), text());
    FGrid.EndEditorText(refused);
}

bool TInplaceEdit::IsForGrid(int key, Qt::KeyboardModifiers shift) const
{
    const bool plain = shift == Qt::NoModifier;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
        return true;
    case Qt::Key_Left:
        // A fully selected text lets both arrows leave the cell at once, and so does an empty one.
        // With Shift they stay here to extend the selection.
        return plain && (CaretAtStart() || WholeTextSelected());
    case Qt::Key_Right:
        return plain && (CaretAtEnd() || WholeTextSelected());
    case Qt::Key_Home:
        // The first Home brings the caret to the start, and only the next one goes to the grid. A
        // selection does not count as being at the start, unlike for the arrows.
        return shift == Qt::ControlModifier || (plain && CaretAtStart());
    case Qt::Key_End:
        return shift == Qt::ControlModifier || (plain && CaretAtEnd());
    default:
        return false;
    }
}

void TInplaceEdit::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (IsForGrid(key, shift))
        FGrid.KeyDown(key, shift);
    else
        FGrid.EditorKeyDown(key, shift);
    // The grid's handlers get the key by reference first, so F2 counts only if they leave it as it
    // is.
    if (key == Qt::Key_F2)
        end(false);
}

void TInplaceEdit::KeyPress(char32_t& key)
{
    // The scroll bars can take the current cell out of view without moving the cursor, so typing
    // brings it back.
    FGrid.ScrollToCursor();
    FGrid.KeyPress(key);
}

void TInplaceEdit::KeyUp(int& key, Qt::KeyboardModifiers shift)
{
    FGrid.KeyUp(key, shift);
}

bool TInplaceEdit::WantsTab(Qt::KeyboardModifiers shift) const
{
    return FGrid.WantsTab(shift);
}

bool TInplaceEdit::MovesOnRelease(int key, Qt::KeyboardModifiers shift) const
{
    return FGrid.MovesOnRelease(key, shift);
}

void TInplaceEdit::DblClick()
{
    FGrid.DblClick();
}

void TInplaceEdit::Change()
{
    // Text that the grid loads into the editor also arrives here and must not be reported as
    // typed.
    if (ChangedByUser())
        FGrid.SetEditText(FGrid.Col(), FGrid.Row(), text());
    TCustomEdit::Change();
}

void TInplaceEdit::focusOutEvent(QFocusEvent* event)
{
    // The grid hands the focus straight back, so keep the selection as for a switch of windows.
    QFocusEvent passing(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // The viewport's focus proxy is the grid, so this asks whether the grid itself has taken the
    // focus. A line edit drops its selection on losing the focus, except for reasons such as a
    // switch of windows.
    TCustomEdit::focusOutEvent(parentWidget()->hasFocus() ? &passing : event);
}

} // namespace Kivaro::Platform

#include "moc_TInplaceEdit.cpp"
