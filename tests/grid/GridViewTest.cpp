/*
 * Paints the grid, grabs pixels of its cells and compares colours, ink or whole pictures, and
 * drives the grid with mouse and keys to see where the cursor, the editor and the rows end up.
 * Where a look is hard to state in numbers, a second, plain cell in the same picture serves as the
 * model. The tests enter or click the grid first, as painting, focus and dragging need a shown
 * window. Mouse and key tests also read the Sheet's event log, whose order matters.
 */
#include "Sheet.h"

#include "support/Pictures.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Green and White are the two colours of the fixed cells' shading, and PaleGreen is their flat
// fill where no gradient is drawn.
const QColor Green(0x80, 0xB0, 0x80);
const QColor PaleGreen(0xB0, 0xD0, 0xB0);
const QColor White(Qt::white);

QImage Picture(const Sheet& s, int col, int row)
{
    // Grabbing paints the area anew, so a draw handler runs again with the settings of that
    // moment.
    return s.Grid.viewport()->grab(s.Grid.CellRect(col, row).ToQRect()).toImage();
}

QColor Background(const Sheet& s, int col, int row)
{
    // The spot lies in the top pixel row near the right edge of a 64 pixel wide cell, away from
    // the text.
    return Picture(s, col, row).pixelColor(62, 0);
}

/// Drags from one point of the cells to another, and looks at the grid before letting go.
void Drag(
    Sheet& s, QPoint from, QPoint to, const std::function<void()>& look = [] {})
{
    QWindow* window = s.Form.windowHandle();
    // The events go to the form's window, so points of the viewport have to be shifted by its
    // place on the form.
    const QPoint origin = s.Grid.viewport()->mapTo(&s.Form, QPoint());
    QTest::mousePress(window, Qt::LeftButton, {}, origin + from);
    QTest::mouseMove(window, origin + to);
    // The button is still down here, so look sees the state that lasts just during the drag.
    look();
    QTest::mouseRelease(window, Qt::LeftButton, {}, origin + to);
}

} // namespace

class GridViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A handler that fails on every cell is reported once after the picture, with no message box in the
    // middle of painting; the next picture reports it again.
    void aFailingDrawHandlerIsReportedOnceAPicture()
    {
        Sheet s;
        s.On(&TSDBGrid::OnDrawCell, [](QObject*, int, int, TRect, TStringGrid::TGridDrawState) {
            throw Exception("描画できません");
        });
        s.Enter();
        s.Grid.repaint();
        // The repaint is finished but its report waits for the event loop, so nothing has arrived
        // yet.
        QCOMPARE(s.Services.Exceptions, QStringList());
        QCoreApplication::processEvents();
        QCOMPARE(s.Services.Exceptions, QStringList{"描画できません"});
        // Two repaints before the loop runs share one report: the list grows from one entry to
        // two, not to three.
        s.Grid.repaint();
        s.Grid.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(s.Services.Exceptions, QStringList(2, "描画できません"));
    }

    void fixedCellsAreShaded()
    {
        Sheet s;
        s.Enter();
        const auto shades = [&](int col, int row, QPoint step) {
            const QImage cell = Picture(s, col, row);
            // Downward samples start at the right edge, clear of the title; samples across start
            // at the left.
            const QPoint start = step.x() ? QPoint(0, 0) : QPoint(63, 0);
            return QList{cell.pixelColor(start), cell.pixelColor(start + step / 2),
                         cell.pixelColor(start + step)};
        };
        // A cell is 64 by 24 pixels, so these steps end on its last pixel.
        const QPoint down(0, 23), across(63, 0);
        QCOMPARE(shades(2, 0, down), QList({Green, White, Green}));
        QCOMPARE(shades(0, 1, across), QList({Green, White, Green}));
        QCOMPARE(shades(0, 0, across), QList<QColor>(3, PaleGreen));

        // Inverting swaps the outer colour with the middle one. The corner, flat until now, gets
        // its shading from the horizontal direction.
        s.Grid.SetInvertGradient(true);
        s.Grid.SetLeftTopGradientDirection(TSDBGrid::ltgdHorizontal);
        QCOMPARE(shades(0, 0, across), QList({White, Green, White}));
        s.Grid.SetGradientType(gtNormal);
        // The normal type runs from one colour to the other without returning, so inverted it ends
        // in Green, where the mirrored shading would end in White.
        QCOMPARE(shades(2, 0, down).last(), Green);
        s.Grid.SetGradient(false);
        QCOMPARE(shades(2, 0, down) + shades(0, 1, across), QList<QColor>(6, PaleGreen));
    }

    void linesAreOneDevicePixelOnScaledScreens_data() { AddScreenRatios(); }

    // A line of one pixel is one device pixel wherever it lands, and the cells on both sides reach it, also
    // the grey rows of two tones and the shaded fixed cells.
    void linesAreOneDevicePixelOnScaledScreens()
    {
        QFETCH(qreal, ratio);
        Sheet s;
        // Eight data rows under the header give lines at many positions, so different roundings
        // are met on a scaled screen.
        s.Grid.SetRowCount(9);
        s.Form.resize(400, 400);
        s.Enter();
        SetFocus(&s.After);
        const QImage image = Rendered(*s.Grid.viewport(), ratio);

        const TRect first = s.Grid.CellRect(2, 1);
        const TRect last = s.Grid.CellRect(3, 8);
        const TRect fixed = s.Grid.CellRect(0, 1);
        // Where Qt puts the edge of a pixel.
        const auto device = [ratio](int position) {
            // At a ratio of 1.5, for example, pixel 24 reaches from device pixel 36 up to 38. A
            // line simply filled as that pixel would be two device pixels thick.
            return static_cast<int>(std::floor(position * ratio + 0.5));
        };
        // The extra 1 takes in the line behind the last cell, so a scan ends with a line.
        const int down = device(last.Bottom + 1) - device(first.Top);
        const int across = device(last.Right + 1) - device(first.Left);
        const QColor line(0xC0, 0xC0, 0xC0);
        const QColor fixedLine(0x80, 0x80, 0x80);
        struct Scan {
            QList<std::pair<QColor, int>> Runs;
            QColor Line;
            int Cells;
        };
        // The scans go down a data column, across columns 2 and 3, and down the fixed column,
        // which has a darker line.
        const QList<Scan> scans{
            {Runs(image, {device(first.Left + 10), device(first.Top)}, {0, 1}, down), line, 8},
            {Runs(image, {device(first.Left), device(first.Top + 12)}, {1, 0}, across), line, 2},
            {Runs(image, {device(fixed.Right - 2), device(fixed.Top)}, {0, 1}, down), fixedLine, 8}};
        for (const auto& [runs, lineColor, cells] : scans) {
            // A cell gives one run of its own colour and one of its line. A gap between them, or a
            // line that is missing, would change the count.
            QCOMPARE(runs.size(), 2 * cells);
            for (int i = 0; i < runs.size(); ++i) {
                const auto& [color, length] = runs[i];
                if (i % 2 == 0)
                    QVERIFY2(color != lineColor && length > 1, qPrintable(QString::number(i)));
                else
                    QVERIFY2(color == lineColor && length == 1, qPrintable(QString::number(i)));
            }
        }
    }

    void rowsAlternateAndTheSelectionShows()
    {
        Sheet s;
        s.Column(3).SetCellColor(Qt::yellow);
        // The cursor is in column 1, yet column 3 must look selected: the whole row is marked,
        // over the column's own yellow.
        s.Grid.SetOptions(s.Grid.Options() | TSDBGrid::goRowSelect);
        Clerk& clerk = s.Enter(1, 2);
        const QColor selected(0x80, 0x80, 0xD0);
        QCOMPARE(Background(s, 3, 2), selected);
        clerk.Press(Qt::Key_Down);
        QCOMPARE(s.Events(), "select 1/3");
        // Odd rows are white and even rows slightly grey, but a colour set on the column wins over
        // both.
        QCOMPARE(Background(s, 2, 1), White);
        QCOMPARE(Background(s, 2, 2), QColor(0xF8, 0xF8, 0xF8));
        QCOMPARE(Background(s, 3, 2), QColor(Qt::yellow));

        // Without the focus the selection is not drawn, until goDrawFocusSelected asks for it.
        SetFocus(&s.After);
        QCOMPARE(Background(s, 2, 3), White);
        s.Grid.SetOptions(s.Grid.Options() | TSDBGrid::goDrawFocusSelected);
        QCOMPARE(Background(s, 2, 3), selected);
    }

    void cellsShowMoreThanTheyHold_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* column, const char* held, const char* shown) {
            QTest::newRow(name) << column << held << shown;
        };
        // A zero is left blank unless the column needs a value. Lookup entries count from 0, so 1
        // finds "B;C", whose semicolon breaks the line, and 7 has no entry and shows itself.
        // Quotes keep a semicolon in the text.
        row("zero", R"("NumericType":"ntgInteger")", "0.00", "");
        row("needed zero", R"("NumericType":"ntgInteger","Need":true)", "0.00", "0.00");
        row("computed zero", R"("NumericType":"ntgInteger","ZeroDisp":true,"Stay":false)", "", "0");
        row("lookup", R"("Lookup":["A","B;C"])", "1", "B\nC");
        row("beyond the lookup", R"("Lookup":["A","B"])", "7", "7");
        row("fixed text", R"("FixedText":" x ","Stay":false)", "other", "x");
        row("lines", R"("WordWrap":true)", R"(a;"b;c")", "a\nb;c");
        row("time", R"("NumericType":"ntgTimehm","Mask":"h'h'")", "09:05", "9h");
        row("era", R"("NumericType":"ntgWareki","Mask":"%s%d")", "4240106", "平成24");
    }
    void cellsShowMoreThanTheyHold()
    {
        QFETCH(QString, column);
        QFETCH(QString, held);
        QFETCH(QString, shown);
        Sheet s;
        // The first entry is the fixed column, so the tested settings go to column 2, while column
        // 3 stays plain and gets the expected text.
        s.Grid.SetStoredGridColumns({"{}", "{}", '{' + column + '}', "{}"});
        // The rows must be high enough for two lines of text.
        s.Grid.SetDefaultRowHeight(44);
        s.Grid.SetCells(2, 3, held);
        s.Grid.SetCells(3, 3, shown);
        s.Enter();
        // Both cells are in row 3, so they share the row's background and differ just in how their
        // text came about.
        QCOMPARE(Picture(s, 2, 3), Picture(s, 3, 3));
        // Two blank pictures would also be equal. This makes sure that ink is there when a text is
        // expected.
        QCOMPARE(InkBounds(Picture(s, 3, 3)).isEmpty(), shown.isEmpty());
    }

    void textsAreAligned()
    {
        Sheet s;
        s.Grid.setFont(SharpFont(12));
        // A flat header gives InkBounds a single background colour to measure against.
        s.Grid.SetGradient(false);
        s.Grid.SetDefaultRowHeight(50);
        s.Grid.SetCells(3, 1, "■");
        TGridColumn& column = s.Column(3);
        column.SetCellFontHeight(-12);
        column.SetLayout(tlTop);
        s.Enter();
        // The mark at the top left is the starting point, and the later positions are given as
        // shifts from it.
        const QRect home = InkBounds(Picture(s, 3, 1));
        const int spare = 50 - QFontMetrics(SharpFont(12)).height();

        column.SetGap(5);
        column.SetLayout(tlCenter);
        QCOMPARE(InkBounds(Picture(s, 3, 1)), home.translated(5, spare / 2));
        column.SetAlignment(taRightJustify);
        column.SetLayout(tlBottom);
        // The gap now counts from the right and the bottom: the shift across is 64 - 12 - 2 - 5 =
        // 45, and the one down is the spare height less 5.
        QCOMPARE(InkBounds(Picture(s, 3, 1)), home.translated(64 - 12 - 2 - 5, spare - 5));

        column.SetText("■");
        column.SetFontHeight(-12);
        // The title does not follow the column's right alignment: it is shifted by 25 pixels, not
        // 45.
        QCOMPARE(InkBounds(Picture(s, 3, 0), PaleGreen), home.translated(25, spare / 2 + 5));
        column.SetText("■;■");
        // The semicolon splits the title into two lines. With the space between them, the ink is
        // more than twice as high as one mark.
        QVERIFY(InkBounds(Picture(s, 3, 0), PaleGreen).height() > 2 * home.height());
    }

    void aNumberWiderThanItsCellStaysOnOneLine()
    {
        Sheet s;
        s.Grid.setFont(SharpFont(12));
        s.Grid.SetDefaultRowHeight(50);
        s.Column(2).SetCellFontHeight(-12);
        s.Column(2).SetLayout(tlTop);
        s.Column(2).SetMaxValue(1e12);
        s.Grid.SetField("Qty", 2, "1234567890");
        s.Enter();
        // Row 2 has the grey background of even rows, which must not be taken for ink.
        const QRect ink = InkBounds(Picture(s, 2, 2), QColor(0xF8, 0xF8, 0xF8));
        QVERIFY2(ink.height() <= 12, "one line");
        // The digits run to the last pixel of the cell and stop there, instead of wrapping to a
        // second line.
        QCOMPARE(ink.right(), 63);
    }

    void aHandlerTakesOverPartsOfACell()
    {
        Sheet s;
        s.Enter();
        s.Grid.SetCells(2, 1, "7");
        s.Grid.SetCells(3, 3, "new");
        // The handler sees this variable by reference, so setting it changes the next picture
        // without a new handler.
        TSDrawAction action = daAll;
        s.On(&TSDBGrid::OnDrawCellEx, [&](QObject*, int col, int row, TRect rect, auto, TSDrawAction& need) {
            if (col != 2 || row != 1)
                return;
            need = action;
            // Cyan shows whether the grid still fills the cell after the handler: where it does,
            // the cyan is covered.
            s.Grid.Canvas()->fillRect(rect.ToQRect(), Qt::cyan);
            // An empty temporary string leaves the cell its own 7, which is the ink expected in
            // the cases below.
            s.Grid.SetTempString(action == daAll ? "new" : "");
            s.Grid.SetTempColor(action == daTemp ? Qt::red : Qt::white);
        });
        QCOMPARE(Picture(s, 2, 1), Picture(s, 3, 3));
        // The neighbour has no text of its own, so the temporary string must not carry over to it.
        QVERIFY(InkBounds(Picture(s, 3, 1)).isEmpty());

        // daNotFill keeps the handler's cyan under the text, daNotText fills but writes nothing,
        // daNotBoth does neither, and daTemp fills with the temporary colour.
        const struct {
            TSDrawAction Action;
            QColor Background;
            bool HasText;
        } cases[] = {{daNotFill, Qt::cyan, true},
                     {daNotText, Qt::white, false},
                     {daNotBoth, Qt::cyan, false},
                     {daTemp, Qt::red, true}};
        for (const auto& c : cases) {
            action = c.Action;
            QCOMPARE(Background(s, 2, 1), c.Background);
            QCOMPARE(!InkBounds(Picture(s, 2, 1), c.Background).isEmpty(), c.HasText);
        }
    }

    void theViewFollowsTheCursor()
    {
        Sheet s;
        s.Grid.SetRowCount(1001);
        s.Grid.SetColCount(20);
        Clerk& clerk = s.Enter();
        // The editor must both cover the cursor's cell exactly and lie fully inside the visible
        // area.
        const auto editorIsInView = [&] {
            const QRect editor = s.Grid.InplaceEditor()->geometry();
            return editor == s.Grid.CellRect(s.Grid.Col(), s.Grid.Row()).ToQRect() &&
                   s.Grid.viewport()->rect().contains(editor);
        };

        clerk.Press(Qt::Key_PageDown);
        // A row takes 25 pixels with its line, and the last line may be cut off, hence the + 1. A
        // height of 249 holds ten rows, one of them the header, so the cursor goes from row 1 to
        // row 10.
        QCOMPARE(s.Grid.Row(), 1 + (s.Grid.viewport()->height() + 1) / 25 - 1);
        clerk.Press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(s.Cursor(), QPoint(19, 1000));
        QVERIFY(editorIsInView());
        QCOMPARE(s.Grid.verticalScrollBar()->value(), s.Grid.verticalScrollBar()->maximum());
        clerk.Press(Qt::Key_Home);
        QCOMPARE(s.Grid.LeftCol(), 1);

        const int top = s.Grid.TopRow();
        // One wheel notch is 120 and scrolls three rows.
        QWheelEvent wheel({}, {}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(s.Grid.viewport(), &wheel);
        QCOMPARE(s.Grid.TopRow(), top - 3);
        // Scrolling leaves the cursor where it was, so its editor is out of view until typing
        // brings the view back.
        QVERIFY(!editorIsInView());
        clerk.Type("x");
        QVERIFY(editorIsInView());

        // The cursor's row 1000 is gone now, so both the view and the editor have to come back to
        // the rows that remain.
        s.Grid.SetRowCount(3);
        QCOMPARE(s.Grid.TopRow(), 1);
        QVERIFY(editorIsInView());
    }

    void aClickCommitsAndMoves()
    {
        Sheet s;
        // Enter is not used here: the first click itself brings the focus, which logs select 1/1
        // before select 2/2.
        Clerk clerk(s.Form);
        clerk.Click(*s.Grid.viewport(), s.Middle(2, 2));
        clerk.Type("1000");
        // A click on a fixed cell moves no cursor, so it leaves no select event.
        clerk.Click(*s.Grid.viewport(), s.Middle(0, 3));
        clerk.Click(*s.Grid.viewport(), s.Middle(3, 3));
        clerk.Type("x");
        QCOMPARE(s.Texts(2) + s.Texts(3), "|1,000|||x");
        // The change is reported before the cursor arrives in 3/3. The x can already be read from
        // its cell, but without a modified event, since the cell has not been left.
        QCOMPARE(s.Events(), "select 1/1, select 2/2, modified 2/2, select 3/3");
    }

    void rangesAreSelectedWhereNothingIsEdited()
    {
        Sheet s;
        s.Grid.SetOptions(s.Grid.Options().setFlag(TSDBGrid::goEditing, false));
        Clerk& clerk = s.Enter();
        Drag(s, s.Middle(3, 3), s.Middle(2, 2));
        clerk.Press(Qt::Key_Home, Qt::ShiftModifier);
        // The anchor stays at 3/3 through the drag and the Shift key. The rectangle starts at
        // column 1, row 2 and is 3 columns wide and 2 rows high.
        QCOMPARE(s.Grid.Selection(), QRect(1, 2, 3, 2));
    }

    void columnsAreSizedByMouse()
    {
        Sheet s;
        s.Enter();
        s.On(&TSDBGrid::OnColWidthChanged, [](QObject*, int col, int, bool& accept) { accept = col == 1; });
        for (const int col : {1, 2}) {
            // The border is looked up anew for column 2, since widening column 1 has moved it.
            const QPoint border(s.Grid.CellRect(col, 0).Right, 10);
            Drag(s, border, border + QPoint(20, 0));
        }
        // Column 1 grows from 64 to 84. The handler refuses column 2, which must keep its width in
        // the column and in the grid alike.
        QCOMPARE(QList({s.Column(1).Width(), s.Column(2).Width(), s.Grid.ColWidths(2)}), QList({84, 64, 64}));
        QCOMPARE(s.Grid.InplaceEditor()->width(), 84);
    }

    void rowsAreMovedByMouse()
    {
        Sheet s;
        s.Grid.SetOptions(s.Grid.Options() | TSDBGrid::goRowMoving);
        for (int row = 1; row <= 3; ++row)
            s.Grid.Cell(1, row)->SetAsString(QChar('a' + row - 1));
        s.Enter();
        QColor dragged;
        // The target row has a colour of its own while the button is down, and is plain white
        // again after the drop.
        Drag(s, s.Middle(0, 1), s.Middle(0, 3), [&] { dragged = Background(s, 2, 3); });
        QCOMPARE(dragged, QColor(0x82, 0x85, 0xC6));
        QCOMPARE(Background(s, 2, 3), White);
        QCOMPARE(s.Cursor(), QPoint(1, 3));
        // The cursor has gone along to row 3. Leaving the grid now must not write the editor's
        // text into another row.
        SetFocus(&s.After);
        // The contents move but the row numbers do not: "1|2|3" is followed directly by "b|c|a".
        QCOMPARE(s.Texts(0) + s.Texts(1), "1|2|3b|c|a");
    }
};

QTEST_MAIN(GridViewTest)
#include "GridViewTest.moc"
