/*
 * Holds the grid against Qt's table widget and table view, and against itself with fewer rows, in
 * filling, memory, painting, scrolling, a keystroke, and inserting and deleting lines. The Filled
 * functions build their widgets from the numbers of NumberAt, so both sides of a comparison carry
 * the same content. Where painting is timed, Shown first puts the widget on the screen. The family
 * at the end runs the groups in turn, and each group builds its own widgets and frees them when it
 * returns. The last argument of a report is the ratio it is held to.
 */
#include "Bench.h"

#include <kivaro/grid/SDBGrid.h>

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <vector>

using namespace Kivaro;

namespace {

// The columns of numbers alone. The grid gets one column more, its numbered column 0, while the Qt
// tables have their vertical header for that.
constexpr int Columns = 10;
constexpr int ManyRows = 100'000;
constexpr int MostRows = 1'000'000;
constexpr QSize WindowSize{1200, 700};
constexpr int ColumnWidth = 100;
constexpr int RowHeight = 25;
/// For work that should not depend on the size at all; the margin is for the noise of short runs.
constexpr double FlatGrowth = 1.5;

// Both arguments count from 1, as the grid's cells do: column 1, row 1 gives 79 + 1009 + 1 = 1089.
// The largest, column 10 in row 1,000,000, is 79,010,091 and fits an int.
int NumberAt(int col, int row)
{
    return row * 79 + col * 1009 + 1;
}

/// The text that the grid shows for a number: what a Qt developer would get from an English locale.
QString TextAt(int col, int row)
{
    // Made once and kept, since filling a million rows comes through here ten million times. The
    // first cell's 1089 becomes "1,089".
    static const QLocale english(QLocale::English);
    return english.toString(NumberAt(col, row));
}

/// A numbered column and ten columns of integers, each written as a program writes it, through the cell
/// cursor.
std::unique_ptr<TSDBGrid> FilledGrid(int rows)
{
    auto grid = std::make_unique<TSDBGrid>();
    // Column 0 and row 0 are the fixed ones, hence one more of each; the numbers start at column
    // 1, row 1.
    grid->SetColCount(Columns + 1);
    grid->SetRowCount(rows + 1);
    // Column 0 numbers the rows by itself, so the loops below leave it out. This numbering is what
    // the insert and delete measurements put to the test.
    grid->GridColumns()->Items(0)->SetAutoSequence(1);
    for (int col = 1; col <= Columns; ++col) {
        TGridColumn* column = grid->GridColumns()->Items(col);
        column->SetText(QString::number(col));
        // The cells are given bare digits. The grouping that TextAt writes out for the Qt tables
        // is left to the column's type here.
        column->SetNumericType(ntgInteger);
        column->SetAlignment(Platform::taRightJustify);
        column->SetWidth(ColumnWidth);
    }
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= Columns; ++col)
            grid->Cell(col, row)->SetAsString(QString::number(NumberAt(col, row)));
    }
    return grid;
}

/// Cells of the same size and font.
template <class View>
void Style(View& view)
{
    QFont font = view.font();
    font.setPixelSize(17);
    view.setFont(font);
    view.horizontalHeader()->setDefaultSectionSize(ColumnWidth + 1);
    // The minimum has to come down first: Qt keeps the default section size within it, and a
    // style's own minimum could make the rows higher than RowHeight.
    view.verticalHeader()->setMinimumSectionSize(1);
    view.verticalHeader()->setDefaultSectionSize(RowHeight);
}

/// The same texts, an item each.
std::unique_ptr<QTableWidget> FilledTable(int rows)
{
    auto table = std::make_unique<QTableWidget>(rows, Columns);
    Style(*table);
    for (int row = 1; row <= rows; ++row) {
        // Qt counts from 0, so the number of column 1, row 1 goes into item (0, 0). The table
        // takes ownership of the items.
        for (int col = 1; col <= Columns; ++col)
            table->setItem(row - 1, col - 1, new QTableWidgetItem(TextAt(col, row)));
    }
    return table;
}

/// The plainest model of the same texts: one vector of them, row after row.
class TextModel : public QAbstractTableModel
{
public:
    explicit TextModel(int rows) : FRows(rows)
    {
        // The cast comes before the product, which is therefore worked out in size_t. With the
        // whole room reserved, the vector never moves its texts while it is filled.
        FTexts.reserve(static_cast<size_t>(rows) * Columns);
        for (int row = 1; row <= rows; ++row) {
            for (int col = 1; col <= Columns; ++col)
                FTexts.push_back(TextAt(col, row));
        }
    }

    // A valid parent is a cell, and cells have no children in a table, so Qt must be told 0 here.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FRows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        // Row after row, from 0: row 2, column 3 is at 2 * 10 + 3 = 23. The index has to be a
        // valid one of this model, as nothing checks it here.
        return FTexts[static_cast<size_t>(index.row()) * Columns + index.column()];
    }

private:
    int FRows;
    std::vector<QString> FTexts;
};

/// A view that owns its model.
struct ModelView : QTableView {
    // Model is a member and so is complete before the body hands its address to setModel, which
    // does not take ownership.
    explicit ModelView(int rows) : Model(rows)
    {
        setModel(&Model);
        Style(*this);
    }
    TextModel Model;
};

std::unique_ptr<ModelView> FilledView(int rows)
{
    return std::make_unique<ModelView>(rows);
}

// Takes the widget over and hands it back once it is exposed. Without the wait, a repaint could
// come before there is anything to paint on, and its time would mean nothing.
template <class Widget>
std::unique_ptr<Widget> Shown(std::unique_ptr<Widget> widget)
{
    widget->resize(WindowSize);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget.get()))
        qFatal("The window did not appear");
    return widget;
}

/// The grid paints its fixed cells along with the others, where a table view has two more widgets.
void Repaint(QTableView& table)
{
    table.viewport()->repaint();
    table.horizontalHeader()->viewport()->repaint();
    table.verticalHeader()->viewport()->repaint();
}

/// One row down and the painting that follows, going back to the top at the end.
void ScrollStep(TSDBGrid& grid)
{
    // The top row runs from 1 to RowCount() - 31 and starts over: with 100,001 rows in all, 99,970
    // is followed by 1. At 25 pixels a row the window holds about 28, so the margin of 30 keeps it
    // filled at each step.
    grid.SetTopRow(grid.TopRow() + 1 < grid.RowCount() - 30 ? grid.TopRow() + 1 : 1);
    grid.Repaint();
}

// The same step for Qt's tables, whose scroll bar counts in rows by default. It turns back one
// short of the maximum: with a maximum of 100, 99 is followed by 0.
void ScrollStep(QTableView& table)
{
    QScrollBar& bar = *table.verticalScrollBar();
    bar.setValue(bar.value() < bar.maximum() - 1 ? bar.value() + 1 : 0);
    Repaint(table);
}

/// A stroke and the painting that follows it. It stays within the last twenty rows.
void PressReturn(TSDBGrid& grid)
{
    // With 100 rows of numbers RowCount() is 101, so the strokes go from row 81 to row 100 and
    // back to 81. Row 1 counts as not yet placed.
    if (grid.Row() == 1 || grid.Row() == grid.RowCount() - 1)
        grid.SetRow(grid.RowCount() - 20);
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    // The painting that the stroke asks for is waiting in the event queue; handling it here puts
    // it inside the measured time.
    QCoreApplication::processEvents();
}

// The row count is a template argument because a Resident is given a function without parameters.
// The shared_ptr<void> keeps the deleter of the real type, so the grid is still destroyed as a
// TSDBGrid.
template <int Rows>
std::shared_ptr<void> ResidentGrid()
{
    return FilledGrid(Rows);
}

template <int Rows>
std::shared_ptr<void> ResidentTable()
{
    return FilledTable(Rows);
}

template <int Rows>
std::shared_ptr<void> ResidentView()
{
    return FilledView(Rows);
}

// Filling asks for these by name, so the strings have to agree with those in its calls to
// ResidentBytes.
const Bench::Resident Grid100k("grid 100,000", ResidentGrid<ManyRows>);
const Bench::Resident Table100k("table widget 100,000", ResidentTable<ManyRows>);
const Bench::Resident View100k("table view 100,000", ResidentView<ManyRows>);
const Bench::Resident Grid1m("grid 1,000,000", ResidentGrid<MostRows>);
const Bench::Resident View1m("table view 1,000,000", ResidentView<MostRows>);

QString Count(int rows)
{
    return QLocale(QLocale::English).toString(rows);
}

// The widgets that the lambdas build are dropped at once, so the times include freeing them, on
// both sides alike.
void Filling()
{
    Bench::Report("Fill 100,000 x 10 numbers", "QTableWidget",
                  Bench::Measure([] { FilledGrid(ManyRows); }, [] { FilledTable(ManyRows); }), 1);
    Bench::Report("Fill 100,000 x 10 numbers", "QTableView, model of texts",
                  Bench::Measure([] { FilledGrid(ManyRows); }, [] { FilledView(ManyRows); }), 3);
    Bench::Report("Fill 1,000,000 x 10 numbers", "QTableView, model of texts",
                  Bench::MeasureOnce([] { FilledGrid(MostRows); }, [] { FilledView(MostRows); }), 3);

    const double grid100k = Bench::ResidentBytes("grid 100,000");
    // Written 1.0 / 3 because 1 / 3 is an integer division and would give 0.
    Bench::ReportBytes("Memory (RSS) of 100,000 x 10 numbers", "QTableWidget", grid100k,
                       Bench::ResidentBytes("table widget 100,000"), 1.0 / 3);
    Bench::ReportBytes("Memory (RSS) of 100,000 x 10 numbers", "QTableView, model of texts", grid100k,
                       Bench::ResidentBytes("table view 100,000"), 1);
    Bench::ReportBytes("Memory (RSS) of 1,000,000 x 10 numbers", "QTableView, model of texts",
                       Bench::ResidentBytes("grid 1,000,000"), Bench::ResidentBytes("table view 1,000,000"),
                       1);
}

// The three widgets stay on the screen together and serve all three reports. Scrolling comes last,
// so both repaint comparisons see the first rows.
void Painting(int rows)
{
    const auto grid = Shown(FilledGrid(rows));
    const auto table = Shown(FilledTable(rows));
    const auto view = Shown(FilledView(rows));
    const QString at = " at " + Count(rows) + " rows";
    Bench::Report("Repaint" + at, "QTableWidget",
                  Bench::Measure([&] { grid->Repaint(); }, [&] { Repaint(*table); }), 1);
    Bench::Report("Repaint" + at, "QTableView, model of texts",
                  Bench::Measure([&] { grid->Repaint(); }, [&] { Repaint(*view); }), 1);
    Bench::Report("Scroll a row and repaint" + at, "QTableView, model of texts",
                  Bench::Measure([&] { ScrollStep(*grid); }, [&] { ScrollStep(*view); }), 1);
}

void AgainstFewRows()
{
    const auto large = Shown(FilledGrid(ManyRows));
    // A hundred rows are already more than the window can show, about 700 / 25 = 28, so both grids
    // paint equally many cells and a difference can only come from the rows out of sight.
    const auto small = Shown(FilledGrid(100));
    Bench::Report("Repaint at 100,000 rows", "at 100 rows",
                  Bench::Measure([&] { large->Repaint(); }, [&] { small->Repaint(); }), 1.5);

    large->SetFocus();
    small->SetFocus();
    Bench::Report("Return at 100,000 rows", "at 100 rows",
                  Bench::Measure([&] { PressReturn(*large); }, [&] { PressReturn(*small); }), 1.5);
}

void Appending()
{
    const auto grid = Shown(FilledGrid(10'000));
    // Each run takes a line out again after adding one, so the grid does not grow from run to run.
    const auto append = [&] {
        grid->AppendLine();
        QCoreApplication::processEvents();
        grid->DeleteLine(-1);
    };
    Bench::Report("AppendLine at 10,000 numbered rows, painted", "one repaint",
                  Bench::Measure(append, [&] { grid->Repaint(); }), 2);
}

/// Inserting and deleting row 1 renumbers all rows below it.
void InsertingAndDeleting()
{
    // Neither widget is shown, so the times are those of the data and the numbering, without
    // painting.
    const auto grid = FilledGrid(MostRows);
    const auto table = FilledTable(MostRows);
    Bench::Report("InsertLine(1) at 1,000,000 numbered rows", "QTableWidget insertRow(1)",
                  Bench::Measure([&] { grid->InsertLine(1); }, [&] { table->insertRow(1); }), 2);
    Bench::Report("DeleteLine(1) at 1,000,000 numbered rows", "QTableWidget removeRow(1)",
                  Bench::Measure([&] { grid->DeleteLine(1); }, [&] { table->removeRow(1); }), 2);

    const auto fewer = FilledGrid(ManyRows);
    // Inserting and deleting go together here, which leaves both grids at their size however often
    // they run. Ten times the rows may then cost at most FlatGrowth times as much.
    const auto insertAndDelete = [](TSDBGrid& grid) {
        grid.InsertLine(1);
        grid.DeleteLine(1);
    };
    Bench::Report("InsertLine(1), DeleteLine(1) at 1,000,000 rows", "at 100,000 rows",
                  Bench::Measure([&] { insertAndDelete(*grid); }, [&] { insertAndDelete(*fewer); }),
                  FlatGrowth);
}

// Constructing this object before main only hands over the name and the function; the measuring
// starts when the benchmarks call it.
const Bench::Family Grid("grid", [] {
    Filling();
    Painting(ManyRows);
    Painting(MostRows);
    AgainstFewRows();
    Appending();
    InsertingAndDeleting();
});

} // namespace
