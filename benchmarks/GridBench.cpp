#include "Bench.h"

#include <kivaro/grid/SDBGrid.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include <malloc.h>

using namespace Kivaro;

namespace {

constexpr int Columns = 10;
constexpr int ManyRows = 100'000;
constexpr QSize WindowSize{1200, 700};
constexpr int ColumnWidth = 100;

int NumberAt(int col, int row)
{
    return row * 79 + col * 1009 + 1;
}

std::unique_ptr<TSDBGrid> FilledGrid(int rows)
{
    auto grid = std::make_unique<TSDBGrid>();
    grid->SetColCount(Columns + 1);
    grid->SetRowCount(rows + 1);
    grid->GridColumns()->Items(0)->SetAutoSequence(1);
    for (int col = 1; col <= Columns; ++col) {
        TGridColumn* column = grid->GridColumns()->Items(col);
        column->SetText(QString::number(col));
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

/// The same texts in cells of the same size and font.
std::unique_ptr<QTableWidget> FilledTable(int rows)
{
    auto table = std::make_unique<QTableWidget>(rows, Columns);
    QFont font = table->font();
    font.setPixelSize(17);
    table->setFont(font);
    table->horizontalHeader()->setDefaultSectionSize(ColumnWidth + 1);
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(25);
    const QLocale english(QLocale::English);
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= Columns; ++col)
            table->setItem(row - 1, col - 1, new QTableWidgetItem(english.toString(NumberAt(col, row))));
    }
    return table;
}

template <class Widget>
std::unique_ptr<Widget> Shown(std::unique_ptr<Widget> widget)
{
    widget->resize(WindowSize);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget.get()))
        qFatal("The window did not appear");
    return widget;
}

template <class Make>
double BytesOf(Make make)
{
    const auto inUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    const double before = inUse();
    const auto widget = make(ManyRows);
    return inUse() - before;
}

/// The grid paints its fixed cells along with the others, where the table has two more widgets.
void Repaint(QTableWidget& table)
{
    table.viewport()->repaint();
    table.horizontalHeader()->viewport()->repaint();
    table.verticalHeader()->viewport()->repaint();
}

/// A stroke and the painting that follows it. It stays within the last twenty rows.
void PressReturn(TSDBGrid& grid)
{
    if (grid.Row() == 1 || grid.Row() == grid.RowCount() - 1)
        grid.SetRow(grid.RowCount() - 20);
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

void AgainstTableWidget()
{
    Bench::Report("Fill 100,000 x 10 numbers", "QTableWidget",
                  Bench::Measure([] { FilledGrid(ManyRows); }, [] { FilledTable(ManyRows); }), 1);
    Bench::ReportBytes("Memory of 100,000 x 10 numbers", "QTableWidget", BytesOf(FilledGrid),
                       BytesOf(FilledTable), 1.0 / 3);

    const auto grid = Shown(FilledGrid(ManyRows));
    const auto table = Shown(FilledTable(ManyRows));
    Bench::Report("Repaint", "QTableWidget",
                  Bench::Measure([&] { grid->Repaint(); }, [&] { Repaint(*table); }), 1);
}

void AgainstFewRows()
{
    const auto large = Shown(FilledGrid(ManyRows));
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
    const auto append = [&] {
        grid->AppendLine();
        QCoreApplication::processEvents();
        grid->DeleteLine(-1);
    };
    Bench::Report("AppendLine at 10,000 numbered rows, painted", "one repaint",
                  Bench::Measure(append, [&] { grid->Repaint(); }), 2);
}

const Bench::Family Grid("grid", [] {
    AgainstTableWidget();
    AgainstFewRows();
    Appending();
});

} // namespace
