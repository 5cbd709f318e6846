// The in-place editor of the string grid, and how the two share the focus.

#include <kivaro/platform/grid/TStringGrid.h>

#include <kivaro/platform/controls/InputMethod.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace Kivaro::Platform {

namespace {

Qt::InputMethodHints HintsOf(TImeMode mode)
{
    switch (mode) {
    case imDisable:
        return Qt::ImhLatinOnly;
    case imClose:
    case imSAlpha:
        return Qt::ImhPreferLatin;
    default:
        return Qt::ImhNone;
    }
}

bool EntersText(const QEvent& event)
{
    if (event.type() == QEvent::InputMethod) {
        const auto& input = static_cast<const QInputMethodEvent&>(event);
        return !input.commitString().isEmpty() || !input.preeditString().isEmpty();
    }
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() != Qt::Key_Delete && key.text() >= u" " &&
           !key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

void TStringGrid::SetEditorMode(bool value)
{
    if (value)
        ShowEditor();
    else
        HideEditor();
}

void TStringGrid::SetImeMode(TImeMode value)
{
    if (StoreIfChanged(FImeMode, value))
        UpdateInputMethod();
}

bool TStringGrid::TakesInputMethod() const
{
    return AdmitsInputMethod(FImeMode);
}

void TStringGrid::UpdateInputMethod()
{
    // The grid takes compositions itself only to open the editor with them.
    setAttribute(Qt::WA_InputMethodEnabled, TakesInputMethod() && CanEdit() && !Has(goAlwaysShowEditor));
    setInputMethodHints(HintsOf(FImeMode));
    if (FEditor)
        FEditor->setInputMethodHints(HintsOf(FImeMode));
    if (EditorHasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void TStringGrid::CreateEditor()
{
    if (FEditor || !CanEdit())
        return;
    FEditor = new TInplaceEdit(*this);
    UpdateInputMethod();
    LoadEditor(false);
}

void TStringGrid::ShowEditor()
{
    if (!CanEdit() || !Focused())
        return;
    CreateEditor();
    if (!EditorMode()) {
        PlaceEditor();
        FEditor->show();
        LoadEditor(true);
    }
    FEditor->SetFocus();
}

void TStringGrid::HideEditor()
{
    if (!EditorMode())
        return;
    // Left to itself, Qt would pass the focus of a widget that it hides to the next control.
    if (EditorHasFocus()) {
        const QScopedValueRollback holding(FHoldingFocus, true);
        SetFocus();
    }
    FEditor->deselect();
    FEditor->hide();
}

void TStringGrid::UpdateEditor()
{
    if (!CanEdit() || !Focused())
        HideEditor();
    else if (Has(goAlwaysShowEditor) || EditorMode())
        ShowEditor();
}

void TStringGrid::PlaceEditor()
{
    if (!FEditor)
        return;
    // Out of view it stays open, so that the user can type on.
    constexpr TRect offStage{-9999, -9999, -9900, -9980};
    const TRect cell = CellRect(Col(), Row());
    FEditor->setGeometry((cell.IsEmpty() ? offStage : cell).ToQRect());
}

void TStringGrid::LoadEditor(bool selectAll)
{
    if (!FEditor)
        return;
    FEditor->setText(Cells(Col(), Row()));
    if (selectAll && EditorMode() && FEditor->AutoSelect())
        FEditor->selectAll();
}

void TStringGrid::SetEditText(int col, int row, const QString& value)
{
    SetCells(col, row, value);
    Q_EMIT OnSetEditText(this, col, row, value);
}

/// Lets text that is entered while the editor is closed open it and replace the cell's text.
bool TStringGrid::OpenEditorWith(QEvent* event)
{
    if (EditorMode() || !EntersText(*event))
        return false;
    ShowEditor();
    if (!EditorMode())
        return false;
    FEditor->selectAll();
    QCoreApplication::sendEvent(FEditor, event);
    return true;
}

bool TStringGrid::Dispatch(QEvent* event)
{
    return OpenEditorWith(event) || Hosted::Dispatch(event);
}

void TStringGrid::FocusArrived(bool byMouse)
{
    if (FHoldingFocus)
        return;
    if (!byMouse)
        ScrollToCursor();
    UpdateEditor();
    Invalidate();
}

void TStringGrid::DoExit()
{
    const auto close = qScopeGuard([this] { UpdateEditor(); });
    Invalidate();
    Hosted::DoExit();
}

// The editor has no place in the tab order, so Qt has to look for the neighbour from the grid.
bool TStringGrid::focusNextPrevChild(bool next)
{
    const auto handBack = qScopeGuard([this] { UpdateEditor(); });
    const QScopedValueRollback holding(FHoldingFocus, true);
    if (EditorHasFocus())
        SetFocus();
    return QAbstractScrollArea::focusNextPrevChild(next);
}

} // namespace Kivaro::Platform
