// The row numbers of column 0 through every operation that moves, adds, drops or overwrites rows.

#include "Sheet.h"

#include <QImage>

namespace {

/// Runs one step of a script on the sheet, such as "ins 2" or "cur 3 x"; see `numbersFollowTheRows_data`.
void Run(Sheet& s, const QString& step)
{
    const QStringList words = step.split(u' ');
    const QString& verb = words[0];
    const auto number = [&](int index) { return words.value(index).toInt(); };
    if (verb == "rows")
        s.Grid.SetRowCount(number(1));
    else if (verb == "seq")
        s.Column(0).SetAutoSequence(number(1));
    else if (verb == "zero") {
        s.Column(0).SetNumericType(ntgZeroFillInteger);
        s.Column(0).SetMaxLength(number(1));
    } else if (verb == "plain")
        s.Column(0).SetNumericType(ntgDontCare);
    else if (verb == "ins")
        s.Grid.InsertLine(number(1));
    else if (verb == "del")
        s.Grid.DeleteLine(number(1));
    else if (verb == "app")
        s.Grid.AppendLine();
    else if (verb == "clr")
        s.Grid.ClearLine(number(1));
    else if (verb == "clear")
        s.Grid.Clear(number(1), words.value(2) == "all");
    else if (verb == "fixed")
        s.Grid.SetFixedRows(number(1));
    else if (verb == "fixcols")
        s.Grid.SetFixedCols(number(1));
    else if (verb == "set")
        s.Grid.SetCells(0, number(1), words.value(2));
    else if (verb == "cur")
        s.Grid.Cell(0, number(1))->SetAsString(words.value(2));
    else if (verb == "drag") {
        const QPoint origin = s.Grid.viewport()->mapTo(&s.Form, QPoint());
        QWindow* window = s.Form.windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, origin + s.Middle(0, number(1)));
        QTest::mouseMove(window, origin + s.Middle(0, number(2)));
        QTest::mouseRelease(window, Qt::LeftButton, {}, origin + s.Middle(0, number(2)));
    } else
        QFAIL(qPrintable("Unknown step " + step));
}

/// Every row's text in column 0, the fixed rows included.
QString Numbers(const Sheet& s)
{
    QStringList texts;
    for (int row = 0; row < s.Grid.RowCount(); ++row)
        texts << s.Grid.Cells(0, row);
    return texts.join(u'|');
}

} // namespace

class GridNumbersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbersFollowTheRows_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expected");

        // Each script starts from a sheet with three data rows numbered from 1, and runs with the cursor
        // in cell (1, 1). After each step, column 0 of every row.
        QTest::newRow("insert and delete")
            << "ins 1;ins 3;del 1;del 4;del 3;ins 2"
            << QStringList{"ins 1 = |1|2|3|4", "ins 3 = |1|2|3|4|5", "del 1 = |1|2|3|4",
                           "del 4 = |1|2|3",   "del 3 = |1|2",       "ins 2 = |1|2|3"};
        QTest::newRow("append and the last row")
            << "app;app;del 5;del 4;del 1;del 1;del 1;app"
            << QStringList{"app = |1|2|3|4", "app = |1|2|3|4|5", "del 5 = |1|2|3|4", "del 4 = |1|2|3",
                           "del 1 = |1|2",   "del 1 = |1",       "del 1 = |1",       "app = |1|2"};
        QTest::newRow("counts")
            << "rows 10;rows 2;rows 6;clear 4 all;clear 2;ins 2"
            << QStringList{"rows 10 = |1|2|3|4|5|6|7|8|9", "rows 2 = |1",    "rows 6 = |1|2|3|4|5",
                           "clear 4 all = |1|2|3|4",       "clear 2 = |1|2", "ins 2 = |1|2|3"};
        QTest::newRow("written numbers last until renumbered")
            << "set 2 x;cur 3 7;ins 3;set 1 y;clr 2;set 4 z;app;set 6 w;del 6;cur 2 zz;rows 8"
            << QStringList{"set 2 x = |1|x|3",       "cur 3 7 = |1|x|7",       "ins 3 = |1|2|3|4",
                           "set 1 y = |y|2|3|4",     "clr 2 = |1|2|3|4",       "set 4 z = |1|2|3|z",
                           "app = |1|2|3|4|5",       "set 6 w = |1|2|3|4|5",   "del 6 = |1|2|3|4|5",
                           "cur 2 zz = |1|zz|3|4|5", "rows 8 = |1|2|3|4|5|6|7"};
        QTest::newRow("written while off")
            << "seq -1;set 2 x;ins 1;seq 5;set 3 y;seq -1;app;seq 0"
            << QStringList{"seq -1 = |1|2|3",  "set 2 x = |1|x|3",   "ins 1 = ||1|x|3",
                           "seq 5 = |5|6|7|8", "set 3 y = |5|6|y|8", "seq -1 = |5|6|y|8",
                           "app = |5|6|y|8|",  "seq 0 = |0|1|2|3|4"};
        QTest::newRow("start and zero fill")
            << "seq 98;app;zero 4;ins 2;cur 2 12;zero 1;app;plain;del 1;seq 2147483646;app"
            << QStringList{"seq 98 = |98|99|100",
                           "app = |98|99|100|101",
                           "zero 4 = |0098|0099|0100|0101",
                           "ins 2 = |0098|0099|0100|0101|0102",
                           "cur 2 12 = |0098|00012|0100|0101|0102",
                           "zero 1 = |98|99|100|101|102",
                           "app = |98|99|100|101|102|103",
                           "plain = |98|99|100|101|102|103",
                           "del 1 = |98|99|100|101|102",
                           "seq 2147483646 = |2147483646|2147483647|2147483648|2147483649|2147483650",
                           "app = |2147483646|2147483647|2147483648|2147483649|2147483650|2147483651"};
        QTest::newRow("fixed rows")
            << "rows 6;fixed 3;ins 4;set 2 x;fixed 1;set 2 y;fixed 2;fixed 0;ins 0;set 0 t;app;fixed 1"
            << QStringList{
                   "rows 6 = |1|2|3|4|5",       "fixed 3 = |1|2|1|2|3",    "ins 4 = |1|2|1|2|3|4",
                   "set 2 x = |1|x|1|2|3|4",    "fixed 1 = |1|2|3|4|5|6",  "set 2 y = |1|y|3|4|5|6",
                   "fixed 2 = |1|1|2|3|4|5",    "fixed 0 = 1|2|3|4|5|6|7", "ins 0 = 1|2|3|4|5|6|7|8",
                   "set 0 t = t|2|3|4|5|6|7|8", "app = 1|2|3|4|5|6|7|8|9", "fixed 1 = |1|2|3|4|5|6|7|8"};
        QTest::newRow("fixed columns")
            << "fixcols 0;ins 1;set 1 x;fixcols 2;app;fixcols 1;seq 3;ins 1"
            << QStringList{"fixcols 0 = |1|2|3",   "ins 1 = ||1|2|3",     "set 1 x = |x|1|2|3",
                           "fixcols 2 = |x|1|2|3", "app = |x|1|2|3|",     "fixcols 1 = |x|1|2|3|",
                           "seq 3 = |3|4|5|6|7",   "ins 1 = |3|4|5|6|7|8"};
        QTest::newRow("dragged rows")
            << "app;app;drag 1 4;set 2 x;drag 5 2;drag 3 3"
            << QStringList{"app = |1|2|3|4",       "app = |1|2|3|4|5",      "drag 1 4 = |1|2|3|4|5",
                           "set 2 x = |1|x|3|4|5", "drag 5 2 = |1|2|3|4|5", "drag 3 3 = |1|2|3|4|5"};
    }

    void numbersFollowTheRows()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, expected);
        Sheet s;
        s.Grid.SetOptions(s.Grid.Options() | TSDBGrid::goRowMoving);
        s.Enter();
        QStringList seen;
        for (const QString& step : script.split(u';'))
            seen << step + " = " + (Run(s, step), Numbers(s));
        QCOMPARE(seen, expected);
    }

    /// Numbers that the grid works out look like the same texts written into the cells.
    void numbersArePaintedAsRead()
    {
        Sheet numbered;
        numbered.Grid.InsertLine(1);
        numbered.Grid.SetCells(0, 3, "x");
        Sheet written;
        written.Column(0).SetAutoSequence(-1);
        written.Grid.SetRowCount(numbered.Grid.RowCount());
        for (int row = 1; row < written.Grid.RowCount(); ++row)
            written.Grid.SetCells(0, row, numbered.Grid.Cells(0, row));
        QCOMPARE(numbered.Texts(0), "1|2|x|4");

        const QImage picture = numbered.Grid.grab().toImage();
        QCOMPARE(picture, written.Grid.grab().toImage());
        written.Grid.SetCells(0, 2, "3");
        QVERIFY(picture != written.Grid.grab().toImage());
    }
};

QTEST_MAIN(GridNumbersTest)
#include "GridNumbersTest.moc"
