#pragma once

#include <kivaro/grid/TCellData.h>
#include <kivaro/grid/TGridColumns.h>
#include <kivaro/grid/logic/EraTable.h>
#include <kivaro/platform/grid/TStringGrid.h>
#include <kivaro/shared/KvTypeDef.h>
#include <kivaro/shared/Tags.h>

#include <QHash>
#include <QSet>

#include <optional>

namespace Kivaro {

/// A grid for typing lines of data, such as those of an order. Each column has a type. A cell is formatted
/// and checked as the cursor leaves it, columns without `Stay` are skipped, and rows can append themselves.
///
/// ```cpp
/// grid->SetColCount(4);
/// grid->GridColumns()->Items(0)->SetAutoSequence(1);
/// grid->GridColumns()->Items(1)->SetText("数量");
/// grid->GridColumns()->Items(1)->SetNumericType(ntgInteger);
/// grid->GridColumns()->Items(3)->SetText("金額");
/// grid->GridColumns()->Items(3)->SetNumericType(ntgInteger);
/// grid->SetAutoAppendLine(true);
/// connect(grid, &TSDBGrid::OnModified, this, [this](QObject*, int, int row, bool&) {
///     const qint64 quantity = grid->CellAs("数量", row)->AsInteger();
///     grid->Cell(3, row)->SetAsInteger(quantity * 120);
/// });
/// ```
///
/// Return and Tab keep what was typed. Esc, the arrows and leaving the grid discard it.
/// Rows and columns count from 0 and include the fixed ones; a negative `row` means the current row.
/// The size, the options, `Cells`, `Col` and `Row` are those of TStringGrid.
class KIVARO_EXPORT TSDBGrid : public Platform::TStringGrid, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(bool AppendIfNull READ AppendIfNull WRITE SetAppendIfNull)
    Q_PROPERTY(bool AutoAppendLine READ AutoAppendLine WRITE SetAutoAppendLine)
    Q_PROPERTY(int MaxRows READ MaxRows WRITE SetMaxRows)
    Q_PROPERTY(bool TwoTone READ TwoTone WRITE SetTwoTone)
    Q_PROPERTY(QColor TwoToneColor READ TwoToneColor WRITE SetTwoToneColor)
    Q_PROPERTY(QColor SelectedColor READ SelectedColor WRITE SetSelectedColor)
    Q_PROPERTY(QChar WordWrapChar READ WordWrapChar WRITE SetWordWrapChar)
    Q_PROPERTY(bool Gradient READ Gradient WRITE SetGradient)
    Q_PROPERTY(QColor GradientEndColor READ GradientEndColor WRITE SetGradientEndColor)
    Q_PROPERTY(QColor GradientStartColor READ GradientStartColor WRITE SetGradientStartColor)
    Q_PROPERTY(Kivaro::TGradientType GradientType READ GradientType WRITE SetGradientType)
    Q_PROPERTY(Kivaro::TSDBGrid::TLeftTopGradientDirection LeftTopGradientDirection READ
                   LeftTopGradientDirection WRITE SetLeftTopGradientDirection)
    Q_PROPERTY(bool InvertGradient READ InvertGradient WRITE SetInvertGradient)
    Q_PROPERTY(QString TagString READ TagString WRITE SetTagString)
    KIVARO_TAG_PROPERTIES(int)
    Q_PROPERTY(QStringList GridColumns READ StoredGridColumns WRITE SetStoredGridColumns)
    Q_PROPERTY(QString OldData READ OldData STORED false DESIGNABLE false)
    Q_PROPERTY(QStringList GStrings READ GStrings WRITE SetGStrings)

public:
    /// How the corner of fixed rows and columns is filled: with a gradient, or with one colour.
    enum TLeftTopGradientDirection {
        ltgdHorizontal,
        ltgdVertical,
        ltgdStartColor,
        ltgdEndColor,
        ltgdFixedColor
    };
    Q_ENUM(TLeftTopGradientDirection)

    /// What `WarekiToDate` gives for digits that are no date.
    static constexpr Platform::TDateTime NoWareki = -2147483647.0;

    explicit TSDBGrid(QWidget* parent = nullptr);

    // Columns

    TGridColumns* GridColumns() const { return FGridColumns.get(); }
    /// Replaces the columns with new ones, each assigned from its counterpart; see `TGridColumn::Assign`.
    void SetGridColumns(const TGridColumns* value) { FGridColumns->Assign(*value); }
    /// The columns as a form stores them.
    QStringList StoredGridColumns() const { return FGridColumns->Stored(); }
    void SetStoredGridColumns(const QStringList& value) { FGridColumns->SetStored(value); }
    /// The first column with this caption, ignoring case; -1 or null when there is none.
    int GetFieldIndex(const QString& field) const;
    TGridColumn* GetColumn(const QString& field) const;
    /// The first column with exactly this `FieldName`, or -1.
    int GetFieldNameIndex(const QString& field) const;

    // Rows. An operation on a row that is no data row does nothing.

    /// Whether moving on from the last cell appends a row.
    bool AutoAppendLine() const { return FAutoAppendLine; }
    void SetAutoAppendLine(bool value) { FAutoAppendLine = value; }
    /// Whether it does so even after an empty row.
    bool AppendIfNull() const { return FAppendIfNull; }
    void SetAppendIfNull(bool value) { FAppendIfNull = value; }
    /// The number of data rows at which it stops.
    int MaxRows() const { return FMaxRows; }
    void SetMaxRows(int value) { FMaxRows = value; }

    /// Appends an empty row, whatever `MaxRows` is, and moves the cursor there.
    void AppendLine();
    void InsertLine(int row);
    /// The only data row is emptied instead.
    void DeleteLine(int row);
    void ClearLine(int row);
    /// Leaves `rc` empty data rows, and at least one.
    void Clear(int rc, bool clearFixedCols);
    /// Empties a row from a column on, that column included.
    void ClearAfterColumn(int col, int row);
    void ClearAfterColumn(const QString& field, int row);
    /// Fills a row from the current records of the columns' datasets, and empties its other cells.
    /// Returns "Invalid Row" or the empty text.
    QString SetDatabase(int row);

    /// Whether a cell is blank.
    bool IsNull(int col, int row) const;
    /// Whether a row holds nothing but blanks, zeros, fixed texts and time stamps.
    bool IsGridNull(int row);
    bool IsGridEmpty();

    /// Writes the titles, row numbers and fixed texts again, and paints.
    void Update();
    /// Formats every data cell, provided that the grid is visible.
    void UpdateCells();
    /// Suspends and resumes painting. Calls do not nest.
    void BeginUpdate();
    void EndUpdate();

    // Values. `field` is a caption. Nothing here throws for a bad row, caption or text: it reports
    // "Invalid Row", "Invalid Field Name" and the like. Row 0 is never valid.

    /// The grid's one cell cursor, moved to a cell. A row outside the grid means the current row.
    TCellData* Cell(int col, int row) { return GetCellData(col, row); }
    TCellData* GetCellData(int col, int row);
    /// The same by caption; null when no column has it.
    TCellData* CellAs(const QString& field, int row) { return GetCellDataAs(field, row); }
    TCellData* GetCellDataAs(const QString& field, int row);

    /// These four put the value's plain text, or what went wrong, into `unFormat` and `FormatResult`.
    Platform::Currency GetCurrency(const QString& field, int row, QString& unFormat);
    Platform::Extended GetFloat(const QString& field, int row, QString& unFormat);
    /// On the way in, `unFormat` is "ROUND", "ROUNDUP" or "TRUNC". Gives the low 32 bits.
    int GetInteger(const QString& field, int row, QString& unFormat);
    Platform::TDateTime GetDate(const QString& field, int row, QString& unFormat);
    QString FormatResult() const { return FFormatResult; }

    /// The text of a cell; a number comes without separators.
    QString GetField(const QString& field, int row) const;
    /// These two write in the column's form, regardless of its limits, and return the new text.
    QString SetField(const QString& field, int row, const QString& value);
    QString SetValueField(const QString& field, int row, Platform::Currency value);
    /// One of the sub-values that `WordWrapChar` separates in a cell, counted from 0.
    QString GetIndexedField(const QString& field, int row, int index) const;
    QString SetIndexedField(const QString& field, const QString& data, int row, int index);

    // Era dates. A cell of an `ntgWareki` column holds the digits EYYMMDD: "4240106" is 平成24年1月6日.

    /// The era table, from 明治 to 平成 by default. To add an era, append "5=令和", "5S=2018" (the year
    /// before its first) and "5G=2019/05/01". A first day that is no date throws `EConvertError`.
    QStringList GStrings() const { return FGStrings.Lines(); }
    void SetGStrings(const QStringList& value);
    /// The digits of a date; empty when no era holds it.
    QString DateToWareki(Platform::TDateTime dt) const;
    /// The date of the digits in `dt`, which is replaced by its text in the form of `mask` or the default.
    Platform::TDateTime WarekiToDate(QString& dt, const QString& mask) const;

    // The current cell

    /// Formats the current cell and checks its value. A cell in error keeps its text. Formatting itself
    /// cannot fail, so `flag`, which asks for `ergNotValue` in that case, makes no difference.
    TSErrorType SetFormat(bool flag);
    /// What the last validation found.
    TSErrorType ErrorType() const { return FErrorType; }
    /// A date or time in the form of column `index` (negative for the current one), the empty text for the
    /// empty text, or else "Bad Column" or "Bad Format".
    QString CheckDate(const QString& text, int index) const;
    QString CheckTime(const QString& text, int index) const;
    /// Beeps and sets `key` to 0 when the current column does not let it be added to `text`.
    void CheckChr(const QString& text, char32_t& key);

    /// Commits a cell: its text becomes `OldData`, and a number loses its separators for editing.
    /// Call it after writing to the current cell with `SetCells`.
    void SetCancel(int col, int row);
    /// Puts `OldData` back into its cell.
    void GetCancel();
    QString OldData() const { return FCancelBuff; }
    /// Whether the user has typed into the cell since it was committed.
    bool Modified() const { return FModifyB; }
    /// True during the events that the arrival of the focus raises.
    bool Enterring() const { return FEnterring; }

    /// With `crFwd`, steps on as `key` would if it is one of the column's `ExitKeys`. Returns true.
    bool MoveCell(crDirection direction, TSExitKey key);
    /// Checks the current cell and moves to another, without `OnModified` and without skipping.
    /// Returns whether that cell was entered.
    bool FoceMove(int col, int row);
    /// Moves to the first or last column with `Stay` and returns it, or -1. Without `flag`, nothing is
    /// checked and no event is raised.
    int SetFirstColumn(bool flag);
    int SetLastColumn(bool flag);

    // Looks

    /// Whether even rows have `TwoToneColor`, in the columns whose `CellColor` is the grid's `Color`.
    bool TwoTone() const { return FTwoTone; }
    void SetTwoTone(bool value) { SetAndRepaint(FTwoTone, value); }
    QColor TwoToneColor() const { return FTwoToneColor; }
    void SetTwoToneColor(const QColor& value) { SetAndRepaint(FTwoToneColor, value); }
    QColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(const QColor& value) { SetAndRepaint(FSelectedColor, value); }
    /// Breaks the lines of titles, and separates the sub-values of a cell, unless it is in double quotes.
    QChar WordWrapChar() const { return FWordWrapChar; }
    void SetWordWrapChar(QChar value) { SetAndRepaint(FWordWrapChar, value); }
    /// Whether the fixed cells are shaded from the start colour to the end colour.
    bool Gradient() const { return FGradient; }
    void SetGradient(bool value) { SetAndRepaint(FGradient, value); }
    QColor GradientStartColor() const { return FGradientStartColor; }
    void SetGradientStartColor(const QColor& value) { SetAndRepaint(FGradientStartColor, value); }
    QColor GradientEndColor() const { return FGradientEndColor; }
    void SetGradientEndColor(const QColor& value) { SetAndRepaint(FGradientEndColor, value); }
    TGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TGradientType value) { SetAndRepaint(FGradientType, value); }
    bool InvertGradient() const { return FInvertGradient; }
    void SetInvertGradient(bool value) { SetAndRepaint(FInvertGradient, value); }
    TLeftTopGradientDirection LeftTopGradientDirection() const { return FLeftTopGradientDirection; }
    void SetLeftTopGradientDirection(TLeftTopGradientDirection value)
    {
        SetAndRepaint(FLeftTopGradientDirection, value);
    }
    /// The part of a block of cells that is in view.
    Platform::TRect GetBoxRect(int left, int top, int right, int bottom) const
    {
        return BoxRect(left, top, right, bottom);
    }

    // The look of the one cell being drawn. A handler of `OnDrawCellEx` may change it.

    /// When not empty, it is shown in place of the cell's text.
    QString TempString() const { return FTempString; }
    void SetTempString(const QString& value) { FTempString = value; }
    Platform::TAlignment TempAlign() const { return FTempAlign; }
    void SetTempAlign(Platform::TAlignment value) { FTempAlign = value; }
    Platform::TTextLayout TempLayout() const { return FTempLayout; }
    void SetTempLayout(Platform::TTextLayout value) { FTempLayout = value; }
    /// The background, or the start of a gradient.
    QColor TempColor() const { return FTempColor; }
    void SetTempColor(const QColor& value) { FTempColor = value; }
    bool TempGradient() const { return FTempGradient; }
    void SetTempGradient(bool value) { FTempGradient = value; }
    QColor TempGradientEndColor() const { return FTempGradientEndColor; }
    void SetTempGradientEndColor(const QColor& value) { FTempGradientEndColor = value; }
    QColor TempFontColor() const { return FTempFontColor; }
    void SetTempFontColor(const QColor& value) { FTempFontColor = value; }
    int TempFontHeight() const { return FTempFontHeight; }
    void SetTempFontHeight(int value) { FTempFontHeight = value; }
    int TempFontSize() const;
    void SetTempFontSize(int value);

    /// Free for the application, like the nine of `Tags`.
    QString TagString() const { return FTagString; }
    void SetTagString(const QString& value) { FTagString = value; }

Q_SIGNALS:
    /// The cell being left is valid and has changed. Clearing `Accept` keeps the cursor in it.
    /// Unless a handler writes a number, it is raised again for each cell that the cursor skips. Connect it
    /// directly: a queued connection never runs the handler.
    void OnModified(QObject* Sender, int ACol, int ARow, bool& Accept);
    /// The cell being left is not valid, as `ErrorType` tells, and keeps the cursor.
    void OnEditError(QObject* Sender, int ACol, int ARow);
    /// The cursor is about to enter a cell. Clearing `CanSelect` makes it skip the cell. Connect it directly:
    /// a queued connection never runs the handler.
    void OnSelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);
    /// A key leads out of the data cells, or its step to the next column has led nowhere. A step that
    /// `OnEditError` or `OnModified` has just refused leads nowhere without it.
    void OnOutOfCells(QObject* Sender, Kivaro::crDirection Dir);
    /// A keystroke may have changed the current cell.
    void OnChanged(QObject* Sender, int ACol, int ARow);
    /// A row has appended itself, and the cursor is in this cell of it.
    void OnAutoAppended(QObject* Sender, int ACol, int ARow);
    /// When connected, it alone decides `IsGridNull`. Connect it directly: a queued connection never runs the
    /// handler.
    void OnCheckRowIsNull(QObject* Sender, int ARow, bool& Null);
    /// A column was given another width by the user or by `SetColWidths`. Clearing `Accept` undoes that.
    /// Connect it directly: a queued connection never runs the handler.
    void OnColWidthChanged(QObject* Sender, int ACol, int ARow, bool& Accept);
    /// `ColCount` or `RowCount` has been changed from `ACol` and `ARow`.
    void OnSizeChanged(QObject* Sender, int ACol, int ARow);
    /// A cell is about to be drawn. The handler may draw on `Canvas()` and say in `Need` what is left to do,
    /// or change the `Temp` values and set `Need` to `daTemp`. Connect it directly: a queued connection never
    /// runs the handler.
    void OnDrawCellEx(QObject* Sender, int ACol, int ARow, Kivaro::Platform::TRect Rect,
                      Kivaro::Platform::TStringGrid::TGridDrawState State, Kivaro::TSDrawAction& Need);

protected:
    void Loaded() override;
    void CellsChanged(int col, int row) override;
    bool DerivedText(int col, int row, QString* text) const override;
    void SizeChanged(int oldColCount, int oldRowCount) override;
    void LayoutChanged() override;
    void ColWidthsChanged() override;
    void Resize() override;
    void RowMoved(int from, int to) override;

    bool SelectCell(int col, int row) override;
    void SetEditText(int col, int row, const QString& value) override;
    void DoEnter() override;
    void DoExit() override;

    bool WantsTab(Qt::KeyboardModifiers shift) const override;
    bool MovesOnRelease(int key, Qt::KeyboardModifiers shift) const override;
    void EditorKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    QString CommittedText(const QString& text) const override;
    bool EditorHoldsValue() const override { return CurrentColumn().NumericType() != ntgDontCare; }
    bool EditorMayDrop(char32_t key) const override;
    void BeginEditorText() override;
    void EndEditorText(bool refused) override;
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(char32_t& key) override;
    void KeyUp(int& key, Qt::KeyboardModifiers shift) override;

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void DrawCell(int col, int row, Platform::TRect rect, TGridDrawState state) override;

private:
    friend class TCellData;
    friend class TGridColumns;

    /// What `UpdateLine` writes into the rows: numbers, or else fixed texts by column.
    struct LinePlan {
        int FirstRow = 0;
        int FirstNumber = -1;
        int Digits = 0;
        QHash<int, QString> FixedTexts;

        friend bool operator==(const LinePlan&, const LinePlan&) = default;
    };

    /// Who takes a forward step. They differ in the very last cell.
    enum class Stepper { Tab, Return, ReturnWithoutEditing, Program };

    // TSDBGrid.cpp: keeping the grid and its columns in step
    const TGridColumn& Column(int col) const;
    const TGridColumn& CurrentColumn() const { return Column(Col()); }
    void UpdateColumns();
    void FollowColumns();
    void UpdateColumn(int index);
    void UpdateTitles();
    void FitAutoSizeColumn();
    LinePlan PlanLines() const;
    void UpdateLine();
    bool ShowsNumber(int row) const;
    QString NumberOf(int row) const;
    void KeepNumbers();

    // TSDBGridRows.cpp
    int RowOrCurrent(int row) const { return row < 0 ? Row() : row; }
    bool IsDataRow(int row) const { return row >= FixedRows() && row < RowCount(); }
    void EmptyRow(int row, int firstCol = 0);
    void DeleteLastLine();

    // TSDBGridCells.cpp: formatting, checking and committing
    TSErrorType FormatCell(int col, int row);
    QString CheckDateTime(const QString& text, int index, bool time) const;
    void Remember(int col, int row);
    void RestoreSeparators();
    bool ValidateCell();
    bool MayLeaveCell();
    void KeepCell();
    bool CommitCell();

    // TSDBGridMoves.cpp
    bool SelectCurrentCell();
    bool MayEnter(Platform::TGridCoord cell);
    void EnterCell(Platform::TGridCoord cell);
    void DressEditor(const TGridColumn& column, const QColor& background);
    std::optional<Platform::TGridCoord> CandidateAfter(Platform::TGridCoord cell) const;
    bool SkipFrom(Platform::TGridCoord cell);
    void SkippedToEdge();
    bool HasRoom() const { return RowCount() - FixedRows() < FMaxRows; }
    bool LastRowInvitesAnother() { return FAppendIfNull || !IsGridNull(RowCount() - 1); }
    void AppendAndGo();
    void CommitAndAppend();
    void Out();
    void StepForward(Stepper stepper);
    void StepFromLastCell(Stepper stepper);
    /// With `keepTyped` (Shift+Tab), the first cell is committed before the application hears that the
    /// cells end there, as Tab does in the last.
    void StepBackward(bool keepTyped, bool reportStandstill);
    bool StepAside(int cols);
    int MoveToStayColumn(int from, int step, bool validate);

    // TSDBGridKeys.cpp
    bool ExitsBy(TSExitKey key) const { return CurrentColumn().ExitKeys().testFlag(key); }
    void DiscardUnlessKept(int key);
    void TabStep(Qt::KeyboardModifiers shift, bool onPress);
    bool ReturnDown(Qt::KeyboardModifiers shift);
    bool ReturnUp();
    void EscapeDown();
    void ArrowDown(int& key);
    void RightFromLastCell();
    bool RefusesDelete();
    void DeleteUp();
    void FilterCharacter(char32_t& key);
    /// Drops a character with a beep.
    void RejectKey(char32_t& key);
    bool EditorDiffersFromOldData() const;

    // TSDBGridValues.cpp: the accessors by index; a negative `col` is a caption that was not found
    QString Objection(int col, int& row) const;
    template <class Reader>
    auto Read(int col, int row, Reader reader);
    Platform::Currency CurrencyAt(int col, int row);
    Platform::Extended FloatAt(int col, int row);
    qint64 IntegerAt(int col, int row, const QString& rounding);
    Platform::TDateTime DateAt(int col, int row);
    QString TextAt(int col, int row) const;
    QString SetTextAt(int col, int row, const QString& value);
    QString SetNumberAt(int col, int row, const Platform::Decimal& value);
    void WriteCell(int col, int row, const QString& text);

    // TSDBGridPaint.cpp
    void FillTempValues(const TGridColumn& column, int col, int row, TGridDrawState state);
    int RowHeaderAt(int x, int y) const;

    std::unique_ptr<TGridColumns> FGridColumns;
    /// Stands in for the one column that is left while the collection is empty.
    TGridColumn FSpareColumn;
    TCellData FCell{this};
    SDBGrid::EraTable FGStrings;
    QString FFormatResult;
    QString FTagString;

    bool FAutoAppendLine = false;
    bool FAppendIfNull = true;
    int FMaxRows = 99;

    /// Set while the grid and the collection are being brought in step.
    bool FColAdd = false;
    /// Set while the columns get the widths of their items.
    bool FColSize = false;
    bool FHasTitles = false;
    /// The rows above `FFirstStaleRow` are as this plan wants them.
    LinePlan FLinePlan;
    int FFirstStaleRow = 0;
    /// Column 0 of the data rows below `FNumberedRows` shows the plan's numbers without storing them, so
    /// that inserting a row renumbers those below it at no cost. Rows whose number has been overwritten
    /// since the last `UpdateLine` show what was written.
    int FNumberedRows = 0;
    QSet<int> FOverwrittenNumbers;

    /// The move in progress; `crGoodCol` between moves.
    crDirection FDirection = crGoodCol;
    /// While set, the cursor moves without checks and events.
    bool FInhibitSelectCell = false;
    /// Set when the cell being left has kept the cursor, by its error or by `OnModified`.
    bool FLeaveRefused = false;
    /// Set while the cursor passes through cells that the grid itself has just made empty.
    bool FNeedWaived = false;
    bool FEnterring = false;
    TSErrorType FErrorType = ergNone;

    Platform::TGridCoord FCancelCell{1, 1};
    QString FCancelBuff;
    bool FModifyB = false;
    /// The current cell's text at the last press or release, and the characters typed since.
    QString FKeyBuff;
    /// While text that arrived whole is typed: the state before it, and the beeps held back, so that the
    /// text gets one at most.
    struct TextEntry {
        QString KeyBuff;
        bool Modified = false;
        int Beeps = 0;
    };
    std::optional<TextEntry> FTextEntry;
    /// Whether the press of the Return that is held has done the stroke's work.
    bool FReturnIsSpent = false;
    /// The row whose header the pointer is dragging over, or -1.
    int FDraggedRow = -1;

    bool FTwoTone = true;
    QColor FTwoToneColor{0xF8, 0xF8, 0xF8};
    QColor FSelectedColor{0x80, 0x80, 0xD0};
    QChar FWordWrapChar = u';';
    bool FGradient = true;
    QColor FGradientStartColor{0x80, 0xB0, 0x80};
    QColor FGradientEndColor = Platform::clWhite;
    TGradientType FGradientType = gtDual;
    bool FInvertGradient = false;
    TLeftTopGradientDirection FLeftTopGradientDirection = ltgdFixedColor;

    QString FTempString;
    Platform::TAlignment FTempAlign = Platform::taLeftJustify;
    Platform::TTextLayout FTempLayout = Platform::tlTop;
    QColor FTempColor = Platform::clWindow;
    bool FTempGradient = false;
    QColor FTempGradientEndColor = Platform::clBlack;
    QColor FTempFontColor = Platform::clWindowText;
    int FTempFontHeight;
};

} // namespace Kivaro
