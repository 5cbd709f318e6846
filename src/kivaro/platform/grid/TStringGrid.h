#pragma once

#include <kivaro/platform/Enums.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/canvas/TRect.h>
#include <kivaro/platform/controls/WinControl.h>
#include <kivaro/platform/grid/CellStore.h>
#include <kivaro/platform/grid/GridAxis.h>
#include <kivaro/platform/grid/TInplaceEdit.h>

#include <QAbstractScrollArea>

#include <functional>

namespace Kivaro::Platform {

/// A column and a row.
struct TGridCoord {
    int X;
    int Y;

    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

/// A table of texts with fixed rows and columns, a cursor and one in-place editor: the base of TSDBGrid.
///
/// The cursor never stands in a fixed cell, and the grid asks `SelectCell` before each move. It scrolls
/// by whole cells and paints only those in view, so its speed does not depend on the number of rows.
/// A cell outside the grid reads as empty; writing to it or moving there does nothing.
class KIVARO_EXPORT TStringGrid : public WinControlOn<QAbstractScrollArea>
{
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int ColCount READ ColCount WRITE SetColCount)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
    Q_PROPERTY(bool DefaultDrawing READ DefaultDrawing WRITE SetDefaultDrawing)
    Q_PROPERTY(QColor FixedColor READ FixedColor WRITE SetFixedColor)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE SetFixedCols)
    Q_PROPERTY(int RowCount READ RowCount WRITE SetRowCount)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE SetFixedRows)
    Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE SetGridLineWidth)
    Q_PROPERTY(Kivaro::Platform::TStringGrid::TGridOptions Options READ Options WRITE SetOptions)
    KIVARO_MOUSE_EVENTS
    KIVARO_KEYBOARD_EVENTS

public:
    enum TGridOption {
        goNone = 0,
        goFixedVertLine = 1 << 0,
        goFixedHorzLine = 1 << 1,
        goVertLine = 1 << 2,
        goHorzLine = 1 << 3,
        /// Shift and dragging select a block of cells, unless the cells are editable.
        goRangeSelect = 1 << 4,
        /// The selection stays highlighted while the focus is elsewhere.
        goDrawFocusSelected = 1 << 5,
        /// The borders of data columns can be dragged in the fixed rows.
        goColSizing = 1 << 7,
        /// Rows can be dragged by their fixed cells.
        goRowMoving = 1 << 8,
        goEditing = 1 << 10,
        /// Tab moves from cell to cell.
        goTabs = 1 << 11,
        /// Whole rows are selected, and nothing is editable.
        goRowSelect = 1 << 12,
        /// The editor is open without F2, a click or a first character.
        goAlwaysShowEditor = 1 << 13,
        /// The cells scroll while a scroll bar's thumb is being dragged.
        goThumbTracking = 1 << 14
    };
    Q_DECLARE_FLAGS(TGridOptions, TGridOption)
    Q_FLAG(TGridOptions)

    enum TGridDrawFlag { gdSelected = 1 << 0, gdFocused = 1 << 1, gdFixed = 1 << 2 };
    Q_DECLARE_FLAGS(TGridDrawState, TGridDrawFlag)
    Q_FLAG(TGridDrawState)

    /// The counts include the fixed ones and are at least 1. The texts of dropped cells are lost.
    int ColCount() const { return FCols.Count(); }
    void SetColCount(int value);
    int RowCount() const { return FRows.Count(); }
    void SetRowCount(int value);
    /// How many columns and rows do not scroll; always fewer than there are.
    int FixedCols() const { return FCols.Fixed(); }
    void SetFixedCols(int value);
    int FixedRows() const { return FRows.Fixed(); }
    void SetFixedRows(int value);

    /// Sizes in pixels, without the grid line. A negative one hides the column or row.
    int ColWidths(int col) const { return FCols.Size(col); }
    void SetColWidths(int col, int value);
    int RowHeights(int row) const { return FRows.Size(row); }
    void SetRowHeights(int row, int value);
    /// The height of each row that was not given its own.
    int DefaultRowHeight() const { return FRows.DefaultSize; }
    void SetDefaultRowHeight(int value);
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int value);

    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions value);
    /// The background of the data cells and of the room around them.
    QColor Color() const { return FColor; }
    void SetColor(const QColor& value) { SetAndRepaint(FColor, value); }
    QColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(const QColor& value) { SetAndRepaint(FFixedColor, value); }
    /// Whether each cell gets its plain text and highlight before `OnDrawCell`.
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool value) { SetAndRepaint(FDefaultDrawing, value); }

    /// The text of a cell, as it is. The current cell holds what the editor holds.
    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

    /// The current cell. A move may be refused, or end elsewhere.
    int Col() const { return FCursor.X; }
    void SetCol(int value);
    int Row() const { return FCursor.Y; }
    void SetRow(int value);
    /// The selected columns and rows.
    QRect Selection() const;

    /// The first column and row in view after the fixed ones.
    int LeftCol() const { return FCols.First(); }
    void SetLeftCol(int value);
    int TopRow() const { return FRows.First(); }
    void SetTopRow(int value);

    /// The width that the cells have, without frame and scroll bar.
    int ClientWidth() const { return viewport()->width(); }
    /// Where a cell lies in the viewport; empty when it is out of view.
    TRect CellRect(int col, int row) const { return BoxRect(col, row, col, row); }
    /// The cell at a point of the viewport, or (-1, -1).
    TGridCoord MouseCoord(int x, int y) const;

    /// Null until the grid has had the focus with editable cells.
    TInplaceEdit* InplaceEditor() const { return FEditor; }
    /// Whether the editor is open. It opens only while the grid has the focus.
    bool EditorMode() const { return FEditor && !FEditor->isHidden(); }
    void SetEditorMode(bool value);
    /// What the editor asks of the input method. `imDisable` and `imClose` switch it off, so that keys
    /// arrive as they are. Of the other modes, Qt can pass on only whether Latin text is preferred.
    TImeMode ImeMode() const { return FImeMode; }
    void SetImeMode(TImeMode value);

    /// The painter for the handlers of the drawing events; null at any other time.
    QPainter* Canvas() const { return FCanvas; }
    /// What the background of a cell covers: the cell itself, and on a canvas whose pixels are no whole
    /// number of device pixels also its lines to the right and below, which are then drawn one device pixel
    /// thin over it once all cells are drawn.
    TRect CellBackground(int col, int row, TRect rect) const;
    /// Paints the whole grid at once.
    void Repaint() { viewport()->repaint(); }

    QSize sizeHint() const override { return {320, 120}; }

Q_SIGNALS:
    /// A cell is about to be drawn on `Canvas()`.
    void OnDrawCell(QObject* Sender, int ACol, int ARow, Kivaro::Platform::TRect Rect,
                    Kivaro::Platform::TStringGrid::TGridDrawState State);
    /// The user has changed the editor's text.
    void OnSetEditText(QObject* Sender, int ACol, int ARow, const QString& Value);
    /// The user has dragged a row to another place.
    void OnRowMoved(QObject* Sender, int FromIndex, int ToIndex);
    /// The grid has scrolled.
    void OnTopLeftChanged(QObject* Sender);
    /// The room for the cells may have changed.
    void OnResize(QObject* Sender);

protected:
    /// The column that `CellsChanged` names when whole rows have changed.
    static constexpr int AllColumns = -1;

    explicit TStringGrid(QWidget* parent);

    /// Whether the cursor may move to a cell.
    virtual bool SelectCell(int col, int row) = 0;
    virtual void DrawCell(int col, int row, TRect rect, TGridDrawState state);
    /// Puts what the user has typed or pasted into the cell.
    virtual void SetEditText(int col, int row, const QString& value);
    /// `KeyDown` for a key that the editor keeps to itself.
    virtual void EditorKeyDown(int& key, Qt::KeyboardModifiers shift);
    /// What the editor makes of text that arrives whole, a commit of the input method or a paste, before
    /// it is typed. See TCustomEdit for these four.
    virtual QString CommittedText(const QString& text) const { return text; }
    virtual bool EditorHoldsValue() const { return false; }
    virtual bool EditorMayDrop(char32_t /*key*/) const { return true; }
    virtual void BeginEditorText() {}
    /// The editor has put its text back, and the cell has it again.
    virtual void EndEditorText(bool /*refused*/) {}
    /// The text of a cell has changed, or with `AllColumns` any text from `row` downwards.
    virtual void CellsChanged(int col, int row) = 0;
    /// A text that the subclass works out instead of storing it, such as a row's number: when it gives one,
    /// `Cells` reads it in place of the stored text, and a write is a change only when it differs from it.
    virtual bool DerivedText(int /*col*/, int /*row*/, QString* /*text*/) const { return false; }
    virtual void SizeChanged(int oldColCount, int oldRowCount) = 0;
    /// The fixed cells or the grid lines have changed.
    virtual void LayoutChanged() = 0;
    virtual void ColWidthsChanged() = 0;
    virtual void RowMoved(int from, int to);
    virtual void Resize();

    bool Has(TGridOption option) const { return FOptions.testFlag(option); }
    bool IsDataCell(int col, int row) const { return FCols.Clamp(col) == col && FRows.Clamp(row) == row; }
    /// What the vertical grid lines add to each column.
    int ColumnLineWidth() const { return FCols.LineWidth; }
    /// The part of a block of cells that is in view.
    TRect BoxRect(int left, int top, int right, int bottom) const;

    /// Asks `SelectCell`, also for the current cell, and moves when it agrees. Returns its answer.
    bool MoveColRow(int col, int row, bool moveAnchor = true, bool show = true);
    /// Moves without asking.
    void PlaceCursor(int col, int row, bool moveAnchor = true);
    void ScrollToCursor();
    void InsertRow(int row);
    void DeleteRow(int row);
    /// Stores a text beneath a derived one, to be read when the subclass no longer derives it. Nothing is
    /// told of it, and nothing is repainted.
    void KeepText(int col, int row, const QString& text) { FCells.SetText(col, row, text); }

    /// Makes the editor exist, closed, provided that the cells are editable.
    void CreateEditor();
    void ShowEditor();
    void HideEditor();
    /// Opens or closes the editor as the options and the focus demand.
    void UpdateEditor();

    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    bool WantsTab(Qt::KeyboardModifiers shift) const override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void DoExit() override;
    void FocusArrived(bool byMouse) override;
    void Invalidate() override { viewport()->update(); }
    bool Dispatch(QEvent* event) override;

    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class TInplaceEdit;

    /// What the left mouse button is doing, and with which column or row.
    struct Drag {
        enum { None, Selecting, SizingColumn, MovingRow } Kind = None;
        int Index = 0;
        /// The column's new width, or the row's new place.
        int Target = 0;
    };

    // TStringGrid.cpp
    void SetSize(int colCount, int rowCount);
    void SetFixed(GridAxis& axis, int value);
    void MoveRow(int from, int to);
    void Rearrange();
    void UpdateScrollBars();

    // TStringGridEditor.cpp
    bool CanEdit() const { return Has(goEditing) && !Has(goRowSelect); }
    bool TakesInputMethod() const;
    bool EditorHasFocus() const { return FEditor && window()->focusWidget() == FEditor; }
    void UpdateInputMethod();
    void PlaceEditor();
    void LoadEditor(bool selectAll);
    bool OpenEditorWith(QEvent* event);

    // TStringGridInput.cpp
    bool SelectsRanges() const { return Has(goRangeSelect) && !CanEdit(); }
    std::optional<TGridCoord> TargetOf(int key, Qt::KeyboardModifiers shift) const;
    TGridCoord TabTarget(bool backwards) const;
    int ColumnBorderAt(int x, int y) const;
    void BeginDrag(Qt::KeyboardModifiers shift, int x, int y);
    void ContinueDrag(int x, int y);

    // TStringGridPaint.cpp
    void PaintCells(const QRect& area);
    using LineFill = std::function<void(TRect line, Qt::Orientation along, const QColor& color)>;
    void PaintGround(const std::vector<GridAxis::Span>& cols, const std::vector<GridAxis::Span>& rows,
                     bool faces, const LineFill& fillLine);
    void PaintDefault(int col, int row, TRect rect, TGridDrawState state);
    void PaintDragMark();

    GridAxis FCols{64};
    GridAxis FRows{24};
    CellStore FCells;
    TGridCoord FCursor{1, 1};
    /// The corner of the selection that is opposite the cursor.
    TGridCoord FAnchor{1, 1};
    TGridOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    int FGridLineWidth = 1;
    QColor FColor = clWindow;
    QColor FFixedColor = clBtnFace;
    bool FDefaultDrawing = true;
    TImeMode FImeMode = imDontCare;
    TInplaceEdit* FEditor = nullptr;
    /// Set while the grid takes the focus from its editor and must not hand it back.
    bool FHoldingFocus = false;
    QPainter* FCanvas = nullptr;
    /// Set while the lines are drawn over the cells, in whole device pixels.
    bool FThinLines = false;
    Drag FDrag;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TStringGrid::TGridOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(TStringGrid::TGridDrawState)

} // namespace Kivaro::Platform
