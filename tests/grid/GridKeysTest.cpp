/*
 * Plays a user's keys, clicks, pastes and input-method commits into a TSDBGrid and compares what
 * comes out: cell texts, the cursor as column/row, and the log of grid signals. Enter puts the
 * cursor into a cell and returns the Clerk that sends the strokes. Events returns the log and
 * empties it, so a bare call throws earlier entries away. Texts joins the data rows of a column
 * with bars. A function ending in _data fills the table for the test of the same name, which
 * fetches the values by column name.
 */
#include "Sheet.h"

#include <kivaro/input/SEdit.h>
#include <kivaro/shared/Globals.h>

#include <QRandomGenerator>

class GridKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aClerkTypesLinesAndRowsAppendThemselves_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<bool>("rolled");
        for (const bool rolled : {false, true}) {
            const char* how = rolled ? ", rolled" : "";
            QTest::addRow("Return%s", how) << "\n" << false << rolled;
            QTest::addRow("Tab%s", how) << "\t" << false << rolled;
            QTest::addRow("Tab with goTabs%s", how) << "\t" << true << rolled;
        }
    }
    void aClerkTypesLinesAndRowsAppendThemselves()
    {
        QFETCH(QString, key);
        QFETCH(bool, tabs);
        QFETCH(bool, rolled);
        Sheet s;
        s.Grid.SetOptions(s.Grid.Options().setFlag(TSDBGrid::goTabs, tabs));
        s.Grid.SetRowCount(3);
        s.Grid.SetAutoAppendLine(true);
        s.Column(3).SetNeed(true);
        Clerk& clerk = s.Enter();
        const auto type = [&](const QString& keys) { rolled ? clerk.Roll(keys) : clerk.Type(keys); };

        type(QString("A 1200 x ").replace(' ', key));
        // From the end of a row the cursor goes first to column 1 of the same row and then down,
        // so one key logs two select events, 1/1 and 1/2.
        QCOMPARE(s.Events(),
                 "modified 1/1, select 2/1, modified 2/1, select 3/1, modified 3/1, select 1/1, select 1/2");
        type(QString("B 5 ").replace(' ', key));
        s.Events();
        type("y" + key);
        // Rows 1 and 2 are full, so this key appends row 3. Here the row changes before the
        // column, and the append is reported last, when the cursor already stands in 1/3.
        QCOMPARE(s.Events(), "modified 3/2, select 3/3, select 1/3, appended 1/3");
        QCOMPARE(QStringList({s.Texts(0), s.Texts(1), s.Texts(2), s.Texts(3)}).join(' '),
                 "1|2|3 A|B| 1,200|5| x|y|");
        QCOMPARE(clerk.Focus(), s.Grid.InplaceEditor());
    }

    void keysPressedBeforeTheReleaseOfAMoveFollowIt_data()
    {
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<bool>("need");
        QTest::addColumn<QString>("keys"); // as `Play` takes them
        QTest::addColumn<QString>("texts");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QString>("events");
        // A character is reported on its press and on its release.
        const auto typed = [](const char* cell, int count) {
            // Two entries a character: typed("2/1", 2) gives "changed 2/1" four times.
            return QStringList(count * 2, QString("changed ") + cell).join(", ");
        };
        const QString moved = typed("1/1", 1) + ", modified 1/1, select 2/1, " + typed("2/1", 2);
        QTest::newRow("Return") << false << false << "A R+ 12 R-"
                                << "A|12|" << QPoint(2, 1) << moved;
        QTest::newRow("Tab") << false << false << "A T+ 12 T-"
                             << "A|12|" << QPoint(2, 1) << moved;
        QTest::newRow("Tab with goTabs") << true << false << "A T+ 12 T-"
                                         << "A|12|" << QPoint(2, 1) << moved;
        // Two moves overlap: 1 goes to the cell after the Return, 2 to the cell after the Tab. The
        // release of Return while Tab is still down must not add a third move, so 3 joins the 2.
        QTest::newRow("Return, then Tab")
            << false << false << "A R+ 1 T+ 2 R- 3 T-"
            << "A|1|23" << QPoint(3, 1)
            << typed("1/1", 1) + ", modified 1/1, select 2/1, " + typed("2/1", 1) +
                   ", modified 2/1, select 3/1, " + typed("3/1", 2);
        // A+ and A- press and let go the key itself, hence the small a. Its release comes after
        // Return went down, yet it is still reported for 1/1, the cell it was pressed in; only the
        // 1 goes to the next cell.
        QTest::newRow("a key let go while Return is down")
            << false << false << "A+ R+ A- 1 R-"
            << "a|1|" << QPoint(2, 1) << typed("1/1", 1) + ", modified 1/1, select 2/1, " + typed("2/1", 1);
        QTest::newRow("a key let go while Tab is down")
            << false << false << "A+ T+ A- 1 T-"
            << "a|1|" << QPoint(2, 1) << typed("1/1", 1) + ", modified 1/1, select 2/1, " + typed("2/1", 1);
        // Cell 1/1 is empty and needs data. The refusal is logged first, then 12 goes into the
        // cell that kept the cursor instead of being lost.
        QTest::newRow("refused Return") << false << true << "R+ 12 R-"
                                        << "12||" << QPoint(1, 1) << "ergDataNeed, " + typed("1/1", 2);
        QTest::newRow("refused Tab") << false << true << "T+ 12 T-"
                                     << "12||" << QPoint(1, 1) << "ergDataNeed, " + typed("1/1", 2);
    }
    void keysPressedBeforeTheReleaseOfAMoveFollowIt()
    {
        QFETCH(bool, tabs);
        QFETCH(bool, need);
        QFETCH(QString, keys);
        Sheet s;
        s.Grid.SetOptions(s.Grid.Options().setFlag(TSDBGrid::goTabs, tabs));
        s.Column(1).SetNeed(need);
        s.On(&TSDBGrid::OnChanged,
             [&](QObject*, int col, int row) { s.Log << QString("changed %1/%2").arg(col).arg(row); });
        s.Enter().Play(keys);
        QTEST(QStringList({s.Grid.Cells(1, 1), s.Grid.Cells(2, 1), s.Grid.Cells(3, 1)}).join('|'), "texts");
        QTEST(s.Cursor(), "cursor");
        QTEST(s.Events(), "events");
    }

    void keysFollowAMoveFromTheLastCell_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("append");
        // The last cell, the first cell of an appended row, and the edit after the grid.
        QTest::addColumn<QString>("texts");
        // The 9 is typed into 3/3, the last cell. OnOutOfCells hands the focus to the edit after
        // the grid, and the 12 typed before the release must follow it there.
        QTest::newRow("Tab out of the grid") << "9 T+ 12 T-" << false << "9||12";
        QTest::newRow("Return that appends a row") << "9 R+ 12 R-" << true << "9|12|";
    }
    void keysFollowAMoveFromTheLastCell()
    {
        QFETCH(QString, keys);
        QFETCH(bool, append);
        Sheet s;
        s.Grid.SetAutoAppendLine(append);
        s.On(&TSDBGrid::OnOutOfCells, [&] { SetFocus(&s.After); });
        s.Enter(3, 3).Play(keys);
        // Without an append there is no row 4, since rows run from 0 to 3; reading 1/4 then gives
        // an empty text.
        QTEST(QStringList({s.Grid.Cells(3, 3), s.Grid.Cells(1, 4), s.After.text()}).join('|'), "texts");
    }

    // As X11 delivers a held key: the auto-repeat's releases may come late, or not at all.
    void aHeldKeyMovesOnceARepeat_data()
    {
        QTest::addColumn<QString>("keys"); // as `Clerk::Play` takes them
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QString>("texts");
        // Three presses make three moves: from 1/1 to 2/1, 3/1 and 1/2. The three rows below
        // deliver the releases in another order or use Tab, and must end in the same cell.
        QTest::newRow("Return") << "R+ R-* R+* R-* R+* R-" << QPoint(1, 2) << "|||";
        QTest::newRow("Return, releases late") << "R+ R+* R-* R+* R-* R-" << QPoint(1, 2) << "|||";
        QTest::newRow("Return, releases bunched") << "R+ R+* R+* R-* R-* R-" << QPoint(1, 2) << "|||";
        QTest::newRow("Tab, releases late") << "T+ T+* T-* T+* T-* T-" << QPoint(1, 2) << "|||";
        // Two presses of Return reach 3/1. The missing release must not swallow the next key: two
        // presses of Tab go on to 1/2 and 2/2.
        QTest::newRow("a release lost, then Tab held") << "R+ R+* R- T+ T+* T-* T-" << QPoint(2, 2) << "|||";
        QTest::newRow("a release lost, then Down held") << "R+ R+* R- ↓+ ↓+* ↓-* ↓-" << QPoint(3, 3) << "|||";
        QTest::newRow("a release lost, then a digit") << "R+ R+* R- 5" << QPoint(3, 1) << "||5|";
    }
    void aHeldKeyMovesOnceARepeat()
    {
        QFETCH(QString, keys);
        QFETCH(QString, texts);
        Sheet s;
        s.Enter().Play(keys);
        // A release that never comes is waited for a moment only.
        const auto cells = [&s] {
            return QStringList(
                {s.Grid.Cells(1, 1), s.Grid.Cells(2, 1), s.Grid.Cells(3, 1), s.Grid.Cells(1, 2)});
        };
        QTRY_COMPARE(cells().join('|'), texts);
        QTEST(s.Cursor(), "cursor");
    }

    void aReleaseLostToAnotherWindowHoldsNothingBack_data()
    {
        QTest::addColumn<bool>("activated");
        QTest::newRow("another window activated") << true;
        QTest::newRow("the release in another window") << false;
    }
    void aReleaseLostToAnotherWindowHoldsNothingBack()
    {
        QFETCH(bool, activated);
        Sheet s;
        Clerk& clerk = s.Enter();
        // Return goes down and its release never reaches the grid, so the 1 typed next has no move
        // to follow.
        clerk.Hold(Qt::Key_Return);
        clerk.Type("1");
        QWidget other;
        if (activated) {
            // Braces are needed: Clerk(other); would declare a variable named other instead of
            // making a Clerk for the widget. The temporary is dropped at once; only the effect of
            // its constructor counts.
            Clerk{other};
        } else {
            other.setAttribute(Qt::WA_ShowWithoutActivating);
            other.show();
            QTest::keyRelease(other.windowHandle(), Qt::Key_Return);
        }
        // The move is given up, not carried out late: the 1 stays in 1/1, and a 2 typed after
        // coming back joins it.
        QCOMPARE(s.Grid.Cells(1, 1), "1");
        Clerk{s.Form}.Type("2");
        QCOMPARE(s.Grid.Cells(1, 1), "12");
        QCOMPARE(s.Cursor(), QPoint(1, 1));
    }

    void aNumberIsEditedWithoutSeparators()
    {
        Sheet s;
        s.Grid.Cell(2, 1)->SetAsInteger(1234);
        Clerk& clerk = s.Enter();
        clerk.Type("\n");
        // The editor holds the bare digits, while OldData keeps the formatted text. Leaving brings
        // the comma back, and the log has no modified entry, because a difference in format alone
        // is no change.
        QCOMPARE(s.Grid.InplaceEditor()->selectedText(), "1234");
        QCOMPARE(s.Grid.OldData(), "1,234");
        clerk.Type("\n");
        QCOMPARE(s.Grid.Cells(2, 1), "1,234");
        QCOMPARE(s.Events(), "select 2/1, select 3/1");
    }

    void onlyFixedKeysKeepWhatWasTyped()
    {
        Sheet s;
        s.Grid.SetField("Code", 1, "old");
        Clerk& clerk = s.Enter();
        int changes = 0;
        clerk.Type("new");
        QVERIFY(s.Grid.Modified() && s.Grid.Cells(1, 1) == "new");
        s.On(&TSDBGrid::OnChanged, [&] { ++changes; });
        clerk.Press(Qt::Key_Escape);
        QVERIFY(changes == 1 && !s.Grid.Modified() && s.Grid.InplaceEditor()->text() == "old");

        clerk.Type("er");
        // Down is not among the column's fixed keys at this point, so "er" is dropped and 1/1
        // shows "old" again. Losing the focus drops the text of 1/2 in the same way.
        clerk.Press(Qt::Key_Down);
        clerk.Type("lost");
        QCOMPARE(ApplicationComponent, &s.Grid);
        clerk.Click(s.After);
        QVERIFY(!ApplicationComponent && !s.Grid.EditorMode());
        QCOMPARE(s.Texts(1), "old||");

        // The new set replaces the old one: Down now keeps the text and Return no longer does, so
        // "lost" is dropped although the Return still moves from 1/3 to 2/3.
        s.Column(1).SetFixedKeys(ekgDown);
        s.Grid.SetFocus();
        clerk.Type("kept");
        clerk.Press(Qt::Key_Down);
        clerk.Type("lost\n");
        QCOMPARE(s.Texts(1), "old|kept|");
        QCOMPARE(s.Cursor(), QPoint(2, 3));
    }

    void arrowsLeaveOnlyAtTheEdgeOfTheText()
    {
        Sheet s;
        Clerk& clerk = s.Enter(1, 2);
        clerk.Type("ac");
        clerk.Press(Qt::Key_Left);
        clerk.Type("b");
        clerk.Press(Qt::Key_Home);
        QCOMPARE(s.Grid.Cells(1, 2), "abc");
        // The caret stands before the a, so Left leaves the cell, back to the end of the row
        // above. That cell is empty, where both ends of the text are one place, so a single Right
        // returns.
        clerk.Press(Qt::Key_Left);
        QCOMPARE(s.Cursor(), QPoint(3, 1));
        clerk.Press(Qt::Key_Right);
        QCOMPARE(s.Cursor(), QPoint(1, 2));
    }

    void refusedCellsKeepTheCursor()
    {
        Sheet s;
        s.Column(2).SetNeed(true);
        s.Column(2).SetMaxValue(50);
        Clerk& clerk = s.Enter();
        // The first Return leaves 1/1, the second is refused in the empty 2/1, and the third finds
        // 51 above the maximum of 50. The text stays selected, so that the 13 typed next replaces
        // it rather than adding to it.
        clerk.Type("\n\n51\n");
        QCOMPARE(s.Events(), "select 2/1, ergDataNeed, ergMaxValue");
        QCOMPARE(s.Grid.InplaceEditor()->selectedText(), "51");

        // The cell already holds the new text when the handler is asked, so it can judge by Cells.
        s.On(&TSDBGrid::OnModified,
             [&](QObject*, int c, int r, bool& accept) { accept = s.Grid.Cells(c, r) != "13"; });
        clerk.Type("13\n");
        QCOMPARE(s.Cursor(), QPoint(2, 1));
        clerk.Type("14\n");
        QCOMPARE(s.Cursor(), QPoint(3, 1));
        QCOMPARE(s.Grid.ErrorType(), ergNone);
    }

    void aRefusedStepDoesNotLeadOut_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("shift");
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<int>("row");
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << false << 1;
        QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers() << false << 1;
        QTest::newRow("Tab with goTabs") << Qt::Key_Tab << Qt::KeyboardModifiers() << true << 1;
        QTest::newRow("Shift+Tab with goTabs")
            << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << true << 1;
        QTest::newRow("Tab in the last row") << Qt::Key_Tab << Qt::KeyboardModifiers() << false << 3;
    }
    void aRefusedStepDoesNotLeadOut()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, shift);
        QFETCH(bool, tabs);
        QFETCH(int, row);
        Sheet s;
        s.Grid.SetOptions(s.Grid.Options().setFlag(TSDBGrid::goTabs, tabs));
        if (row == s.Grid.RowCount() - 1)
            s.Grid.SetColCount(3);
        s.Column(2).SetMaxValue(50);
        // This would carry the focus away if the grid took the refusal for a step out of the last
        // cell.
        s.On(&TSDBGrid::OnOutOfCells, [&] { SetFocus(&s.After); });
        Clerk& clerk = s.Enter(2, row);
        clerk.Type("51");
        clerk.Press(key, shift);
        QCOMPARE(s.Events(), "ergMaxValue");
        QCOMPARE(clerk.Focus(), s.Grid.InplaceEditor());
        QCOMPARE(s.Grid.InplaceEditor()->text(), "51");
    }

    void refusedTargetsAreSkipped()
    {
        Sheet s;
        s.Column(2).SetStay(false);
        s.On(&TSDBGrid::OnSelectCell,
             [](QObject*, int col, int row, bool& can) { can = col != 3 || row != 2; });
        Clerk& clerk = s.Enter();
        // OnModified is reported twice for one key: the step to 2/1 fails because that column has
        // Stay false, and the next one goes to 3/1.
        clerk.Type("A\n");
        QCOMPARE(s.Events(), "modified 1/1, modified 1/1, select 3/1");
        clerk.Press(Qt::Key_Down);
        QCOMPARE(s.Cursor(), QPoint(3, 3));
        // Back from 3/3: column 2 is passed over in each row and 3/2 is refused by the handler,
        // which leaves 1/3, 1/2 and 3/1.
        for (const QPoint expected : {QPoint(1, 3), QPoint(1, 2), QPoint(3, 1)}) {
            clerk.Press(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(s.Cursor(), expected);
        }

        // A click has no direction, whatever the last key's was.
        s.Events();
        clerk.Click(*s.Grid.viewport(), s.Middle(2, 3));
        QCOMPARE(s.Cursor(), QPoint(3, 1));
        QCOMPARE(s.Events(), "");
    }

    void theCornersAreCellsTheCursorMayStopIn_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("shift");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        const Qt::KeyboardModifiers plain;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        // The first point is the start and the second the goal, the nearest cell to the corner
        // that is open: with column 3 closed, End goes from 1/2 to 2/2.
        QTest::newRow("End, computed last column")
            << Qt::Key_End << plain << "column 3" << QPoint(1, 2) << QPoint(2, 2);
        QTest::newRow("Ctrl+End, computed last column")
            << Qt::Key_End << ctrl << "column 3" << QPoint(1, 1) << QPoint(2, 3);
        QTest::newRow("Ctrl+End, refused last row")
            << Qt::Key_End << ctrl << "row 3" << QPoint(1, 1) << QPoint(3, 2);
        QTest::newRow("End, all beyond refused")
            << Qt::Key_End << plain << "columns 2 and 3" << QPoint(1, 2) << QPoint(1, 2);
        QTest::newRow("Home, computed first column")
            << Qt::Key_Home << plain << "column 1" << QPoint(3, 2) << QPoint(2, 2);
        QTest::newRow("Ctrl+Home, computed first column")
            << Qt::Key_Home << ctrl << "column 1" << QPoint(3, 3) << QPoint(2, 1);
        QTest::newRow("Ctrl+Home, refused first row")
            << Qt::Key_Home << ctrl << "row 1" << QPoint(3, 3) << QPoint(1, 2);
    }
    void theCornersAreCellsTheCursorMayStopIn()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, shift);
        QFETCH(QString, refused);
        QFETCH(QPoint, from);
        Sheet s;
        // Columns are closed by Stay and rows by the handler, the two ways to refuse a cell.
        // "columns 2 and 3" also starts with "column", so both its digits are found here.
        for (int col = 1; col < 4; ++col)
            s.Column(col).SetStay(!refused.startsWith("column") || !refused.contains(QString::number(col)));
        if (refused.startsWith("row")) {
            const int row = refused.back().digitValue();
            s.On(&TSDBGrid::OnSelectCell, [row](QObject*, int, int r, bool& can) { can = r != row; });
        }
        Clerk& clerk = s.Enter(from.x(), from.y());
        clerk.Type("7");
        // The first Home takes the caret to the start of the text.
        if (key == Qt::Key_Home && shift == Qt::NoModifier)
            clerk.Press(key);
        clerk.Press(key, shift);
        QTEST(s.Cursor(), "to");
        // The corner keys keep what was typed.
        SetFocus(&s.After);
        // Losing the focus drops text that was not stored, so a 7 found now was stored by the key
        // itself, even where the cursor could not move.
        QCOMPARE(s.Grid.Cells(from.x(), from.y()), "7");
    }

    void skippingAppendsOneRow()
    {
        Sheet s;
        s.Grid.SetAutoAppendLine(true);
        s.Column(3).SetStay(false);
        Clerk& clerk = s.Enter(2, 3);
        clerk.Type("1500\n");
        QCOMPARE(s.Cursor(), QPoint(1, 4));
        QCOMPARE(s.Texts(2), "||1,500|");

        s.Grid.SetRow(3);
        // Row 4 is refused, so Down passes it, appends row 5 and stops there. Six rows, 0 to 5,
        // prove that only one was added.
        s.On(&TSDBGrid::OnSelectCell, [](QObject*, int, int row, bool& can) { can = row != 4; });
        clerk.Press(Qt::Key_Down);
        QCOMPARE(s.Cursor(), QPoint(1, 5));
        QCOMPARE(s.Grid.RowCount(), 6);
    }

    // Each row gives the key, the append setting, the text typed into the last cell 2/3, the
    // events, and column 2 afterwards. A refused value comes before the setting: 5001 is above the
    // maximum of 5000 and gives ergMaxValue alone, with no way out and no new row.
    void theLastCell_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("kept");
        const auto row = [](Qt::Key key, const char* setting, const char* typed, const char* events,
                            const char* kept) {
            QTest::addRow("%x %s %s", key, setting, typed) << key << setting << typed << events << kept;
        };
        row(Qt::Key_Return, "off", "1000", "modified 2/3, crFwd", "||1,000");
        // On a full grid Return stores the text and stays, whereas Tab, further down, stores it
        // and leaves.
        row(Qt::Key_Return, "full", "1000", "modified 2/3", "||1,000");
        row(Qt::Key_Return, "notIfNull", "", "crFwd", "||");
        row(Qt::Key_Return, "on", "5001", "ergMaxValue", "||");
        row(Qt::Key_Return, "off", "5001", "ergMaxValue", "||");
        row(Qt::Key_Tab, "off", "1000", "modified 2/3, crFwd", "||1,000");
        row(Qt::Key_Tab, "off", "5001", "ergMaxValue", "||");
        row(Qt::Key_Tab, "full", "1000", "modified 2/3, crFwd", "||1,000");
        // On an empty cell with AppendIfNull off, Tab does nothing, neither leaving nor appending,
        // while Return leaves.
        row(Qt::Key_Tab, "notIfNull", "", "", "||");
        row(Qt::Key_Tab, "notIfNull", "1000", "modified 2/3, select 2/4, select 1/4, appended 1/4",
            "||1,000|");
        row(Qt::Key_Tab, "on", "5001", "ergMaxValue", "||");
        row(Qt::Key_Down, "off", "", "crDown", "||");
        row(Qt::Key_Down, "notIfNull", "", "crDown", "||");
        // Down appends a row but does not store the 7, so the column ends up as four empty cells.
        row(Qt::Key_Down, "on", "7", "select 2/4, select 1/4, appended 1/4", "|||");
        row(Qt::Key_Right, "off", "", "crFwd", "||");
        row(Qt::Key_Right, "on", "", "select 2/4, select 1/4, appended 1/4", "|||");
    }
    void theLastCell()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, setting);
        QFETCH(QString, typed);
        Sheet s;
        s.Grid.SetColCount(3);
        s.Column(2).SetMaxValue(5000);
        s.Grid.SetAutoAppendLine(setting != "off");
        s.Grid.SetAppendIfNull(setting != "notIfNull");
        // MaxRows counts the rows without the title: the grid already has three, so 3 is full and
        // 4 leaves room for one.
        s.Grid.SetMaxRows(setting == "full" ? 3 : 4);
        s.On(&TSDBGrid::OnOutOfCells, [&] { SetFocus(&s.After); });

        Clerk& clerk = s.Enter(2, 3);
        clerk.Type(typed);
        clerk.Press(key);
        // The focus may be in the next edit exactly when a cr entry was logged. The log is read
        // directly, since Events would empty it before the check that follows.
        QCOMPARE(clerk.Focus() == &s.After, s.Log.join(' ').contains("cr"));
        QTEST(s.Events(), "events");
        SetFocus(&s.After);
        QTEST(s.Texts(2), "kept");
    }

    void theFirstCellLeadsOut()
    {
        Sheet s;
        Clerk& clerk = s.Enter();
        clerk.Press(Qt::Key_Up);
        clerk.Press(Qt::Key_Left);
        clerk.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(s.Events(), "crUp, crRev, crRev");

        // With Return as the only exit key, Tab and Shift+Tab follow the form's tab order without
        // the help of a handler: to the edit before the grid, back in, and on to the one after it.
        s.Column(1).SetExitKeys(ekgReturn);
        clerk.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(clerk.Focus(), &s.Before);
        clerk.Type("\t");
        QCOMPARE(clerk.Focus(), s.Grid.InplaceEditor());
        clerk.Type("\t");
        QCOMPARE(clerk.Focus(), &s.After);
    }

    void theFirstCellKeepsWhatShiftTabKeeps_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("kept");
        for (const bool tabs : {false, true}) {
            const char* options = tabs ? "with goTabs" : "without goTabs";
            QTest::addRow("Shift+Tab %s", options) << Qt::Key_Backtab << tabs << "12"
                                                   << "modified 1/1, crRev"
                                                   << "12||";
            QTest::addRow("Shift+Tab, refused, %s", options) << Qt::Key_Backtab << tabs << "51"
                                                             << "ergMaxValue"
                                                             << "||";
        }
    }
    // The 12 is stored before the focus goes; 51 exceeds the maximum of 50 and must hold the focus
    // back, with or without goTabs.
    void theFirstCellKeepsWhatShiftTabKeeps()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, tabs);
        QFETCH(QString, typed);
        Sheet s;
        s.Grid.SetOptions(s.Grid.Options().setFlag(TSDBGrid::goTabs, tabs));
        s.Column(1).SetNumericType(ntgInteger);
        s.Column(1).SetMaxValue(50);
        s.On(&TSDBGrid::OnOutOfCells, [&] { SetFocus(&s.Before); });
        Clerk& clerk = s.Enter();
        clerk.Type(typed);
        clerk.Press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        const QString events = s.Events();
        QTEST(events, "events");
        QCOMPARE(clerk.Focus() == &s.Before, events.endsWith("crRev"));
        SetFocus(&s.Before);
        QTEST(s.Texts(1), "kept");
    }

    void theReturnThatBringsTheFocusMovesNothing()
    {
        Sheet s;
        // Runs on the press, so the focus is already in the grid when the release of the same key
        // arrives. That release must not move the cursor.
        connect(&s.Before, &QLineEdit::returnPressed, &s.Grid, [&] { s.Grid.SetFocus(); });
        bool entering = false;
        s.On(&TSDBGrid::OnSelectCell, [&] { entering = s.Grid.Enterring(); });
        s.Column(1).SetImeMode(imDisable);
        Clerk clerk(s.Form);
        // Left set on purpose: a stale flag must not stop the second Return below from moving.
        FComposission = true;
        clerk.Type("\n");
        QVERIFY(entering);
        QCOMPARE(s.Cursor(), QPoint(1, 1));
        QCOMPARE(s.Grid.InplaceEditor()->Color(), FocusedEditColor);
        QCOMPARE(s.Grid.InplaceEditor()->inputMethodHints(), Qt::ImhLatinOnly);
        clerk.Type("\n");
        QCOMPARE(s.Cursor(), QPoint(2, 1));

        // Nor does one that ends a composition: the input method takes its press. Nor one during which
        // the cell changes.
        clerk.Compose("５");
        clerk.Commit("5");
        clerk.Release(Qt::Key_Return);
        QCOMPARE(s.Cursor(), QPoint(2, 1));
        // This time the press does reach the grid, but a commit and a change of the cell by the
        // program come before the release, and the move is dropped.
        clerk.Hold(Qt::Key_Return);
        clerk.Commit("5");
        s.Grid.SetCells(2, 1, "6");
        clerk.Release(Qt::Key_Return);
        QCOMPARE(s.Cursor(), QPoint(2, 1));
    }

    void aReturnAfterAnEditsCompositionMoves_data()
    {
        QTest::addColumn<int>("clickedRow");
        QTest::newRow("click on the current cell") << 1;
        QTest::newRow("click on another cell") << 2;
        QTest::newRow("Tab") << 0;
    }
    void aReturnAfterAnEditsCompositionMoves()
    {
        QFETCH(int, clickedRow);
        Sheet s;
        TSEdit name(&s.Form);
        s.Form.layout()->addWidget(&name);
        Clerk& clerk = s.Enter();
        clerk.Click(name);
        clerk.Compose("やまだ");
        clerk.Commit("山田");
        // This release ends a composition in an edit outside the grid. It must leave nothing
        // behind that would make the grid ignore its own next Return.
        clerk.Release(Qt::Key_Return);
        QCOMPARE(name.text(), "山田");

        if (clickedRow > 0)
            clerk.Click(*s.Grid.viewport(), s.Middle(1, clickedRow));
        else
            SetFocus(&s.Grid);
        clerk.Type("A\n");
        QCOMPARE(s.Cursor(), QPoint(2, std::max(clickedRow, 1)));
    }

    void aColumnCanSwitchTheInputMethodOff()
    {
        for (const bool alwaysOpen : {true, false}) {
            Sheet s;
            s.Grid.SetOptions(s.Grid.Options().setFlag(TSDBGrid::goAlwaysShowEditor, alwaysOpen));
            s.Column(1).SetImeMode(imHira);
            s.Column(3).SetImeMode(imDisable);
            Clerk& clerk = s.Enter();
            // Expected for columns 1, 2 and 3 in turn. The test gives column 2 no ImeMode, and its
            // input method is off all the same.
            for (const bool enabled : {true, false, false}) {
                QInputMethodQueryEvent query(Qt::ImEnabled);
                QCoreApplication::sendEvent(clerk.Focus(), &query);
                QCOMPARE(query.value(Qt::ImEnabled).toBool(), enabled);
                clerk.Type("\t");
            }
        }
    }

    void commitsAreTakenAsTheKeysMeant_data()
    {
        QTest::addColumn<TSNumericType>("type");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("beeps");
        QTest::newRow("integer") << ntgInteger << "１２３"
                                 << "123" << 0;
        QTest::newRow("one digit") << ntgInteger << "５"
                                   << "5" << 0;
        QTest::newRow("currency") << ntgCurrency << "－１２"
                                  << "-12" << 0;
        QTest::newRow("date") << ntgDateymd << "２０１２．４．５"
                              << "2012/4/5" << 0;
        QTest::newRow("time") << ntgTimehm << "９：０５"
                              << "9:05" << 0;
        QTest::newRow("text") << ntgDontCare << "ＡＢ１"
                              << "ＡＢ１" << 0;
        // What the minus, slash, full stop and colon keys give in each mode of the input method.
        QTest::newRow("hiragana minus") << ntgInteger << "−４５"
                                        << "-45" << 0;
        QTest::newRow("long vowel as minus") << ntgExtend << "ー１２．５"
                                             << "-12.5" << 0;
        QTest::newRow("half-width katakana") << ntgExtend << "ｰ12｡5"
                                             << "-12.5" << 0;
        QTest::newRow("hiragana slash") << ntgDateymd << "２０２４・４・５"
                                        << "2024/4/5" << 0;
        QTest::newRow("hiragana colon") << ntgTimehm << "１２：３０"
                                        << "12:30" << 0;
        // Refused whole, with one beep.
        QTest::newRow("a point in an integer") << ntgInteger << "１２．５"
                                               << "" << 1;
        // With two decimals allowed, the commit is not cut to 1.23 but refused, leaving the cell
        // empty.
        QTest::newRow("a decimal too many") << ntgExtend << "1.234"
                                            << "" << 1;
        QTest::newRow("kanji in a date") << ntgDateymd << "2024年4月5日"
                                         << "" << 1;
    }
    void commitsAreTakenAsTheKeysMeant()
    {
        QFETCH(TSNumericType, type);
        QFETCH(QString, committed);
        Sheet s;
        s.Column(3).SetNumericType(type);
        s.Column(3).SetfpLength(2);
        s.Column(3).SetMinValue(-999);
        Clerk& clerk = s.Enter(3, 1);
        clerk.Commit(committed);
        QTEST(s.Grid.InplaceEditor()->text(), "typed");
        // The cell follows the editor during typing and is not formatted yet: the date reads
        // 2012/4/5, without leading zeros.
        QTEST(s.Grid.Cells(3, 1), "typed");
        QTEST(s.Services.Beeps, "beeps");
    }

    void aRequiredFirstCellIsReadyForTyping()
    {
        Sheet s;
        s.Column(1).SetStay(false);
        s.Column(2).SetNumericType(ntgDontCare);
        s.Column(2).SetNeed(true);
        s.Column(2).SetCharCase(ecUpperCase);
        // The string is Tab, a, b, Return. The Tab enters from the edit before the grid, and the
        // ergDataNeed logged before any text is stored must not keep the editor from taking the
        // letters.
        Clerk(s.Form).Type("\tab\n");
        QCOMPARE(s.Events(), "ergDataNeed, modified 2/1, select 3/1");
        QCOMPARE(s.Grid.Cells(2, 1), "AB");
    }

    void returnMovesOneCellWithOtherOptionsToo()
    {
        for (const auto option : {TSDBGrid::goAlwaysShowEditor, TSDBGrid::goEditing}) {
            Sheet s;
            s.Grid.SetOptions(s.Grid.Options().setFlag(option, false));
            s.Grid.SetField("Qty", 1, "99");
            Clerk& clerk = s.Enter();
            QVERIFY(!s.Grid.EditorMode());
            // With goAlwaysShowEditor off, typing opens the editor and 12 replaces 99. With
            // goEditing off, the digits are ignored, but both Returns still move.
            clerk.Type("\n12\n");
            QCOMPARE(s.Cursor(), QPoint(3, 1));
            QCOMPARE(s.Grid.Cells(2, 1), option == TSDBGrid::goEditing ? "99" : "12");
        }
    }

    void f2PutsTheCaretAtTheEnd_data()
    {
        QTest::addColumn<bool>("alwaysOpen");
        QTest::newRow("open editor") << true;
        QTest::newRow("closed editor") << false;
    }
    void f2PutsTheCaretAtTheEnd()
    {
        QFETCH(bool, alwaysOpen);
        Sheet s;
        s.Grid.SetOptions(s.Grid.Options().setFlag(TSDBGrid::goAlwaysShowEditor, alwaysOpen));
        s.Grid.SetField("Code", 1, "abc");
        Clerk& clerk = s.Enter();
        QCOMPARE(s.Grid.EditorMode(), alwaysOpen);
        // Entering selects the text of an open editor, so without F2 the d would replace abc.
        clerk.Press(Qt::Key_F2);
        clerk.Type("d");
        QCOMPARE(s.Grid.InplaceEditor()->text(), "abcd");
    }

    void charactersAreFiltered()
    {
        Sheet s;
        s.Column(1).SetCharCase(ecUpperCase);
        s.Column(1).SetCharTypes(ctgMinus);
        s.Column(3).SetNumericType(ntgDateymd);
        Clerk& clerk = s.Enter();
        clerk.Type("a-'b\n");
        QCOMPARE(s.Services.Beeps, 1);
        // The x and a minus behind the 1 beep; the same minus at the start is taken. After End the
        // slash beeps, 2 and 3 go in, and the 4 is dropped without a sound. That leaves -123 and,
        // with the quote from column 1, four beeps.
        clerk.Type("1x-");
        clerk.Press(Qt::Key_Home);
        clerk.Type("-");
        clerk.Press(Qt::Key_End);
        // In the date column the full stop and the minus turn into slashes, and leaving the cell
        // pads month and day to two digits.
        clerk.Type("/234\n2012.4-5\n");
        QCOMPARE(s.Services.Beeps, 4);
        QCOMPARE(QStringList({s.Texts(1), s.Texts(2), s.Texts(3)}).join(""), "A-B||-123||2012/04/05||");
    }

    // The keys that a monkey found: a composition that no input method ended outlived the cell's text.
    void aCompositionLeftBehindKeepsTheCaretInTheText()
    {
        Sheet s;
        Clerk& clerk = s.Enter();
        clerk.Type("10");
        // No Commit follows, so the composition is still open when the digits, Escape and
        // Ctrl+Delete change the text under it.
        clerk.Compose("1E400");
        clerk.Type("5070414");
        clerk.Press(Qt::Key_Escape);
        clerk.Press(Qt::Key_Delete, Qt::ControlModifier);
        const TInplaceEdit& editor = *s.Grid.InplaceEditor();
        QVERIFY2(editor.cursorPosition() <= editor.text().size(),
                 qPrintable(QString::number(editor.cursorPosition())));
        clerk.Type("7");
        clerk.Press(Qt::Key_Backspace);
        clerk.Type("8");
        QCOMPARE(editor.text(), "8");
    }

    void maxLengthCutsOnlyWhatTheUserEnters()
    {
        Sheet s;
        s.Column(1).SetMaxLength(4);
        Clerk& clerk = s.Enter();
        clerk.Compose("あいう");
        // The cell gets nothing until the commit. Then each kana counts as two, so only two of
        // them fit into a length of 4.
        QCOMPARE(s.Grid.Cells(1, 1), "");
        clerk.Commit("あいう");
        QCOMPARE(s.Grid.Cells(1, 1), "あい");
        s.Grid.InplaceEditor()->selectAll();
        // The letters take 3 of 4 places and the last character needs 2. It is also a surrogate
        // pair in UTF-16 and must go as a whole, not leave half of itself.
        clerk.Paste("abc𠮷");
        QCOMPARE(s.Grid.InplaceEditor()->text(), "abc");

        // Text set by the program is not cut. Backspace then shortens 11 characters to 10,
        // although that is still over the limit.
        s.Grid.SetField("Code", 1, "longer text");
        clerk.Press(Qt::Key_Backspace);
        QCOMPARE(s.Grid.Cells(1, 1), "longer tex");
        s.Column(1).SetCharCase(ecUpperCase);
        s.Grid.FoceMove(1, 1);
        clerk.Press(Qt::Key_End);
        clerk.Press(Qt::Key_Backspace);
        QCOMPARE(s.Grid.Cells(1, 1), "LONGER TE");
    }

    void aPasteTakesOneLine_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("beeps");
        // What the cell shows is what it holds and what is saved.
        QTest::newRow("tab and line feed") << 1 << "a\tb\nc"
                                           << "a b" << 0;
        QTest::newRow("return and line feed") << 1 << "x\r\ny"
                                              << "x" << 0;
        QTest::newRow("a number from a sheet") << 2 << "12\r\n"
                                               << "12" << 0;
        QTest::newRow("a number it cannot read") << 2 << "1-2"
                                                 << "" << 1;
    }
    void aPasteTakesOneLine()
    {
        QFETCH(int, col);
        QFETCH(QString, pasted);
        Sheet s;
        Clerk& clerk = s.Enter(col, 1);
        clerk.Press(Qt::Key_F2);
        clerk.Paste(pasted);
        QTEST(s.Grid.InplaceEditor()->text(), "cell");
        QTEST(s.Services.Beeps, "beeps");
        clerk.Type("\n");
        QCOMPARE(s.Cursor(), QPoint(col + 1, 1));
        QTEST(s.Grid.Cells(col, 1), "cell");
        QTEST(s.Grid.CellAs(s.Column(col).Text(), 1)->AsString(), "cell");
    }

    void deleteEmptiesARightAlignedCell()
    {
        Sheet s;
        s.Column(2).SetAlignment(taRightJustify);
        Clerk& clerk = s.Enter(2, 1);
        clerk.Type("123");
        // The caret is behind the 3, where Delete would find nothing to remove; in this alignment
        // it empties the cell instead.
        clerk.Press(Qt::Key_Delete);
        QCOMPARE(s.Grid.Cells(2, 1), "");

        s.Grid.SetField("Qty", 1, "5");
        s.Grid.InplaceEditor()->setReadOnly(true);
        clerk.Press(Qt::Key_Delete);
        clerk.Type("6");
        QCOMPARE(s.Grid.Cells(2, 1), "5");
    }

    void aHandlerMayComputeWhileTheUserTypes()
    {
        Sheet s;
        s.Column(3).SetNumericType(ntgInteger);
        // The column starts with a maximum of 9999, too small for the 12345 typed below.
        s.Column(2).SetMaxValue(999999);
        s.On(&TSDBGrid::OnChanged, [&] {
            const qint64 quantity = s.Grid.Cell(2, 1)->AsInteger();
            // Writes to another cell while the editor is in use; the digits still to come must not
            // be disturbed. The last stroke gives 12345 * 2 = 24690.
            s.Grid.Cell(3, 1)->SetAsInteger(quantity * 2);
        });
        s.Enter(2, 1).Type("12345");
        QCOMPARE(s.Grid.Cells(3, 1), "24,690");
    }

    void theProgramMovesTheCursor()
    {
        Sheet s;
        Clerk& clerk = s.Enter(3, 1);
        clerk.Type("x");
        // A step back with ekgReturn goes nowhere: the log holds only the second call, which wraps
        // from 3/1 to 1/2.
        s.Grid.MoveCell(crRev, ekgReturn);
        s.Grid.MoveCell(crFwd, ekgReturn);
        QCOMPARE(s.Events(), "modified 3/1, select 1/2");

        s.Grid.SetCol(2);
        clerk.Type("1234");
        s.Events();
        // FoceMove stores the 1234 of 2/2 but logs no modified entry, only the select.
        QVERIFY(s.Grid.FoceMove(3, 1));
        QCOMPARE(s.Grid.SetFirstColumn(false), 1);
        QCOMPARE(s.Events(), "select 3/1");
        QCOMPARE(s.Texts(2) + s.Texts(3), "|1,234|x||");

        s.Column(1).SetNeed(true);
        // Cell 1/1 is empty and its column now needs data, so neither call may leave it; the
        // refusals read false and -1.
        QVERIFY(!s.Grid.FoceMove(2, 2));
        QCOMPARE(s.Grid.SetLastColumn(true), -1);
        QCOMPARE(s.Cursor(), QPoint(1, 1));
    }

    void nowhereToStopEndsInTime()
    {
        Sheet s;
        s.Grid.SetRowCount(100'001);
        Clerk& clerk = s.Enter();
        for (int col = 1; col < 4; ++col)
            s.Column(col).SetStay(false);
        // This limit will not stop the search for an open cell, so the search must end by itself.
        // One row is appended, number 100001, and as no cell in it can take the cursor either, no
        // second one may follow.
        s.Grid.SetMaxRows(std::numeric_limits<int>::max());
        s.Grid.SetAutoAppendLine(true);
        clerk.Press(Qt::Key_Down);
        QCOMPARE(s.Events(), "appended 1/100001");
    }

    void anyKeysAndHandlersLeaveTheGridSound()
    {
        Sheet s;
        s.Grid.SetAutoAppendLine(true);
        Clerk& clerk = s.Enter();
        // The fixed seed makes each run draw the same sequence of numbers, so a failure can be
        // repeated.
        QRandomGenerator random(3);
        const auto meddle = [&] {
            switch (random.bounded(40)) {
            case 0:
                return s.Grid.SetRowCount(random.bounded(6));
            case 1:
                return s.Grid.SetColCount(random.bounded(6));
            case 2:
                return s.Grid.GridColumns()->Clear();
            case 3:
                return s.Grid.DeleteLine(-1);
            case 4:
                return s.Grid.InsertLine(-1);
            case 5:
                throw EInvalidOperation("no");
            }
        };
        const QList handlers{s.On(&TSDBGrid::OnSelectCell, meddle), s.On(&TSDBGrid::OnModified, meddle),
                             s.On(&TSDBGrid::OnChanged, meddle), s.On(&TSDBGrid::OnOutOfCells, meddle)};
        const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Left,
                                Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,     Qt::Key_End,
                                Qt::Key_1,      Qt::Key_Delete, Qt::Key_PageDown, Qt::Key_Escape};
        for (int stroke = 0; stroke < 1500; ++stroke) {
            clerk.Press(keys[random.bounded(int(std::size(keys)))]);
            // Must hold after every stroke, whatever a handler did: the focus is in the editor,
            // and the editor shows the text of the current cell.
            QCOMPARE(clerk.Focus(), s.Grid.InplaceEditor());
            QCOMPARE(s.Grid.InplaceEditor()->text(), s.Grid.Cells(s.Grid.Col(), s.Grid.Row()));
        }

        for (const auto& handler : handlers)
            disconnect(handler);
        s.Grid.SetColCount(1);
        s.Grid.SetColCount(3);
        s.Grid.Clear(2, true);
        s.Grid.FoceMove(1, 1);
        s.Events();
        // One ordinary entry as proof that no flag or held key was left over: the text is reported
        // once and the cursor moves one cell.
        clerk.Type("1\n");
        QCOMPARE(s.Events(), "modified 1/1, select 2/1");
    }
};

// QTEST_MAIN defines main, so this file has to be built as a program of its own. The .moc include
// is there because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(GridKeysTest)
#include "GridKeysTest.moc"
