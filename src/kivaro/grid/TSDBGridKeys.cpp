// What each key does in the data-entry grid.
//
// Return with the editor open, and Tab without `goTabs`, move on release; the other keys on their press.
// The keys that a fast typist presses before such a release wait for the move.

#include <kivaro/grid/TSDBGrid.h>

#include <kivaro/grid/logic/KeyFilter.h>
#include <kivaro/platform/Services.h>
#include <kivaro/shared/Globals.h>
#include <kivaro/shared/Text.h>

#include <QScopedValueRollback>

#include <utility>

namespace Kivaro {

using namespace Platform;
using namespace SDBGrid;

namespace {

TSExitKey ExitKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Return:
        return ekgReturn;
    case Qt::Key_Tab:
        return ekgTab;
    case Qt::Key_Left:
        return ekgLeft;
    case Qt::Key_Right:
        return ekgRight;
    case Qt::Key_Up:
        return ekgUp;
    case Qt::Key_Down:
        return ekgDown;
    default:
        return ekgNone;
    }
}

/// Whether the key only moves or modifies, so that its release is no sign of a change.
bool IsSilent(int key)
{
    const bool movesCursor = key >= Qt::Key_Home && key <= Qt::Key_PageDown;
    const bool modifies = key >= Qt::Key_Shift && key <= Qt::Key_Alt;
    return movesCursor || modifies || key == Qt::Key_Escape;
}

bool OpensEditor(int key)
{
    return key == Qt::Key_F2 || key < Qt::Key_F1 || key > Qt::Key_F12;
}

} // namespace

bool TSDBGrid::WantsTab(Qt::KeyboardModifiers shift) const
{
    return TStringGrid::WantsTab(shift) || (ExitsBy(ekgTab) && !shift.testFlag(Qt::ControlModifier));
}

bool TSDBGrid::MovesOnRelease(int key, Qt::KeyboardModifiers shift) const
{
    if (key == Qt::Key_Return)
        return EditorMode() && ExitsBy(ekgReturn);
    return key == Qt::Key_Tab && !Has(goTabs) && WantsTab(shift);
}

void TSDBGrid::DiscardUnlessKept(int key)
{
    const TSExitKey exitKey = ExitKeyOf(key);
    if (exitKey != ekgNone && !CurrentColumn().FixedKeys().testFlag(exitKey))
        GetCancel();
}

void TSDBGrid::EditorKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Return) {
        FReturnIsSpent = false;
        if (ExitsBy(ekgReturn))
            DiscardUnlessKept(key);
    }
    FKeyBuff = Cells(Col(), Row());
    TStringGrid::EditorKeyDown(key, shift);
}

void TSDBGrid::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == 0)
        return;
    DiscardUnlessKept(key);
    const QScopedValueRollback direction(FDirection, crGoodCol);

    switch (key) {
    case Qt::Key_Backspace:
        if (InplaceEditor() && InplaceEditor()->isReadOnly()) {
            GetCancel();
            key = 0;
        }
        break;
    case Qt::Key_Delete:
        if (RefusesDelete()) {
            key = 0;
            return;
        }
        break;
    case Qt::Key_Tab:
        if (Has(goTabs) && ExitsBy(ekgTab)) {
            TabStep(shift, true);
            key = 0;
        }
        break;
    case Qt::Key_Return:
        if (!ReturnDown(shift))
            return;
        break;
    case Qt::Key_Escape:
        EscapeDown();
        key = 0;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        ArrowDown(key);
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        // A corner that the cursor may not stop in, such as a computed column, gives way to the nearest cell
        // on the way back from it that the cursor may stop in.
        FDirection = key == Qt::Key_End ? crRev : crFwd;
        break;
    default:
        break;
    }

    FKeyBuff = Cells(Col(), Row());
    TStringGrid::KeyDown(key, shift);
    // A dialog's default button must not act on it as well.
    if (key == Qt::Key_Return && FReturnIsSpent)
        key = 0;
}

void TSDBGrid::KeyUp(int& key, Qt::KeyboardModifiers shift)
{
    const QScopedValueRollback direction(FDirection, crGoodCol);
    switch (key) {
    case Qt::Key_Backspace:
        if (EditorDiffersFromOldData())
            Q_EMIT OnChanged(this, Col(), Row());
        break;
    case Qt::Key_Delete:
        if (RefusesDelete()) {
            key = 0;
            return;
        }
        DeleteUp();
        break;
    case Qt::Key_Tab:
        if (!Has(goTabs) && ExitsBy(ekgTab)) {
            TabStep(shift, false);
            key = 0;
        }
        break;
    case Qt::Key_Return:
        if (!ReturnUp())
            return;
        break;
    default:
        if (IsSilent(key))
            break;
        if (InplaceEditor() && OpensEditor(key))
            ShowEditor();
        Q_EMIT OnChanged(this, Col(), Row());
    }

    FKeyBuff = Cells(Col(), Row());
    TStringGrid::KeyUp(key, shift);
    if (InplaceEditor())
        InplaceEditor()->SetModified(false);
}

void TSDBGrid::TabStep(Qt::KeyboardModifiers shift, bool onPress)
{
    if (shift == Qt::ShiftModifier)
        StepBackward(true, onPress);
    else
        StepForward(Stepper::Tab);
}

/// Returns whether the application gets to see the press.
bool TSDBGrid::ReturnDown(Qt::KeyboardModifiers shift)
{
    FReturnIsSpent = false;
    if (EditorMode())
        return false;

    const bool editing = Has(goEditing);
    if (TInplaceEdit* editor = InplaceEditor(); !editing) {
        if (ExitsBy(ekgReturn) && shift.testFlag(Qt::ShiftModifier))
            return false;
    } else if (!editor) {
        return true;
    } else if (editor->hasSelectedText()) {
        editor->end(false);
        return false;
    } else if (!CurrentColumn().AutoSelect()) {
        FReturnIsSpent = true;
        ShowEditor();
        return false;
    }

    if (ExitsBy(ekgReturn)) {
        FReturnIsSpent = true;
        StepForward(editing ? Stepper::Return : Stepper::ReturnWithoutEditing);
    }
    return true;
}

/// Returns whether the application gets to see the release.
bool TSDBGrid::ReturnUp()
{
    // The Return that ends a composition never comes here: the input method keeps its press.
    FComposission = false;
    if (InplaceEditor() && !EditorMode())
        return false;
    // A cell that has changed since the press was being filled by this very stroke.
    if (StoreIfChanged(FKeyBuff, Cells(Col(), Row())))
        return false;
    if (!FReturnIsSpent && EditorMode() && ExitsBy(ekgReturn))
        StepForward(Stepper::Return);
    return true;
}

bool TSDBGrid::EditorDiffersFromOldData() const
{
    return Cells(Col(), Row()) != FCancelBuff || (InplaceEditor() && InplaceEditor()->Modified());
}

void TSDBGrid::EscapeDown()
{
    if (EditorDiffersFromOldData())
        Q_EMIT OnChanged(this, Col(), Row());
    GetCancel();
    if (InplaceEditor())
        InplaceEditor()->deselect();
}

/// An arrow that is not among the column's `ExitKeys` is left to the plain string grid.
void TSDBGrid::ArrowDown(int& key)
{
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        FDirection = key == Qt::Key_Up ? crUp : crDown;
    if (!ExitsBy(ExitKeyOf(key)))
        return;

    switch (std::exchange(key, 0)) {
    case Qt::Key_Left:
        StepBackward(false, false);
        break;
    case Qt::Key_Right:
        if (Col() == ColCount() - 1 && Row() == RowCount() - 1)
            RightFromLastCell();
        else
            StepForward(Stepper::Tab);
        break;
    case Qt::Key_Up:
        if (Row() > FixedRows())
            SetRow(Row() - 1);
        else
            Out();
        break;
    default:
        if (Row() < RowCount() - 1)
            SetRow(Row() + 1);
        else if (FAutoAppendLine && LastRowInvitesAnother() && HasRoom())
            CommitAndAppend();
        else
            Out();
    }
}

void TSDBGrid::RightFromLastCell()
{
    FDirection = crFwd;
    const bool wanted = FAutoAppendLine && LastRowInvitesAnother();
    if (wanted && HasRoom())
        CommitAndAppend();
    else if (!wanted || !InplaceEditor() || InplaceEditor()->WholeTextSelected())
        Out();
}

/// Where nothing can be edited, Delete restores the cell instead.
bool TSDBGrid::RefusesDelete()
{
    const bool refuses =
        Has(goRowSelect) || !Has(goEditing) || (InplaceEditor() && InplaceEditor()->isReadOnly());
    if (refuses)
        GetCancel();
    return refuses;
}

void TSDBGrid::DeleteUp()
{
    if (!InplaceEditor())
        return;
    if (!EditorMode() || CurrentColumn().Alignment() == taRightJustify)
        SetCells(Col(), Row(), {});
    if (EditorDiffersFromOldData())
        Q_EMIT OnChanged(this, Col(), Row());
}

// A clerk who leaves the input method on types full-width digits and the signs of its mode into a number, a
// date or a time.
QString TSDBGrid::CommittedText(const QString& text) const
{
    return EditorHoldsValue() ? ToKeyCharacters(text) : text;
}

/// Only a number does without a character, the thousands separator that its format puts back.
bool TSDBGrid::EditorMayDrop(char32_t key) const
{
    return CurrentColumn().Format().IsNumeric() && key == U',';
}

void TSDBGrid::BeginEditorText()
{
    FTextEntry = TextEntry{FKeyBuff, FModifyB};
}

void TSDBGrid::EndEditorText(bool refused)
{
    const TextEntry entry = FTextEntry.value_or(TextEntry{FKeyBuff, FModifyB});
    FTextEntry.reset();
    if (refused) {
        FKeyBuff = entry.KeyBuff;
        FModifyB = entry.Modified;
    }
    if (refused || entry.Beeps > 0)
        MessageBeep();
}

void TSDBGrid::RejectKey(char32_t& key)
{
    key = 0;
    if (FTextEntry)
        ++FTextEntry->Beeps;
    else
        MessageBeep();
}

void TSDBGrid::KeyPress(char32_t& key)
{
    if (!InplaceEditor())
        return;
    TStringGrid::KeyPress(key);
    if (key == ReturnChar && ExitsBy(ekgReturn))
        key = 0;
    if (key == 0)
        return;

    if (key != BackspaceChar && key != EscapeChar) {
        FilterCharacter(key);
        if (key != 0) {
            Q_EMIT OnChanged(this, Col(), Row());
            FKeyBuff += QChar::fromUcs4(key);
            FModifyB = true;
        }
    }
    InplaceEditor()->SetModified(false);
}

void TSDBGrid::FilterCharacter(char32_t& key)
{
    const TGridColumn& column = CurrentColumn();
    const TInplaceEdit& editor = *InplaceEditor();
    const EditorState state{editor.text(), editor.SelStart(), editor.SelLength()};

    KeyVerdict verdict = KeyVerdict::Drop;
    if (IsFull(column.Format(), state))
        verdict = KeyVerdict::Reject;
    else if (column.Alignment() != taRightJustify || !editor.isReadOnly())
        verdict = FilterKey(column.Format(), state, key);

    if (verdict == KeyVerdict::Check)
        CheckChr(state.Text, key);
    else if (verdict == KeyVerdict::Reject)
        RejectKey(key);
    else if (verdict == KeyVerdict::Drop)
        key = 0;
}

void TSDBGrid::CheckChr(const QString& text, char32_t& key)
{
    TInplaceEdit* editor = InplaceEditor();
    if (!editor)
        return;
    if (!AdmitsCharacter(CurrentColumn().Format(), text, key)) {
        RejectKey(key);
    } else if (key == U'-' && CurrentColumn().NumericType() != ntgDontCare) {
        editor->SetSelStart(editor->SelStart());
        if (editor->SelStart() != 0)
            RejectKey(key);
    }
}

} // namespace Kivaro
