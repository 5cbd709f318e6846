/*
 * Writes texts, numbers, dates and dataset records into grid cells and reads them back, mostly by
 * another route than the one that wrote them. What a cell holds depends on the route: SetField and
 * the cell cursor put a text into the form of the column's numeric type, while SetCells stores it
 * as given. Failures come back as message texts or as a zero with a report, so the tests compare
 * strings instead of expecting exceptions. A test builds its own Sheet, so column settings and
 * cell texts do not pass from one test to the next.
 */
#include "Sheet.h"

#include <kivaro/binding/DBFrontEnd.h>
#include <kivaro/platform/data/TClientDataSet.h>

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per table row.
class GridValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accessorsReportWhatWentWrong()
    {
        Sheet s;
        TSDBGrid& grid = s.Grid;
        // A date type on Note gives SetField a format to check: month 13 in 2012/13/1 is what gets
        // refused below.
        s.Column(3).SetNumericType(ntgDateymd);
        // Row 0 is the header and row 4 lies just past the three data rows, so both ends of the
        // valid range are tried.
        QCOMPARE(grid.GetField("Qty", 0), "Invalid Row");
        QCOMPARE(grid.SetField("Qty", 4, "1"), "Invalid Row");
        QCOMPARE(grid.GetField("nothing", 1), "Invalid Field Name");
        QCOMPARE(grid.SetField("Note", 1, "2012/13/1"), "Invalid Date Format");
        QCOMPARE(grid.SetValueField("Note", 1, {}), "Invalid Value Field");
        // Parts are counted from 0. The cell is empty, so it has no second part for index 1.
        QCOMPARE(grid.GetIndexedField("Code", 1, 1), "Invalid Index");
        QCOMPARE(grid.CheckDate("2012/1/1", 99), "Bad Column");
        // The text is a good date, so it is column 2, which was given no date type, that makes the
        // check fail.
        QCOMPARE(grid.CheckDate("2012/1/1", 2), "Bad Format");
        QCOMPARE(grid.CheckTime("2012/1/1", 3), "Bad Format");

        QString report;
        // The numeric getters have no room for a message in their result. They return 0 and put
        // the reason in report, so a caller must look there to tell a failure from a real zero.
        QCOMPARE(grid.GetDate("Note", 9, report), 0);
        QCOMPARE(report, "Invalid Row");
        QVERIFY(grid.GetFloat("Code", 1, report) == 0);
        // The grid also keeps the message of the last conversion, here the one from GetFloat on
        // the empty Code cell.
        QCOMPARE(grid.FormatResult(), "Invalid Value Field");

        // The two lookups fail differently. CellAs gives null for an unknown name, whereas Cell
        // gives an object that can still be called and shows its bad column as -1.
        QVERIFY(!grid.CellAs("nothing", 1));
        QCOMPARE(grid.Cell(99, 1)->GetCol(), -1);
        QCOMPARE(grid.Cell(99, 1)->AsDateTime(), 2);
        // Writing to the header through the cursor is dropped. The cursor reads back a message,
        // and Cells still finds the title in row 0.
        grid.Cell(1, 0)->SetAsString("title");
        QCOMPARE(grid.Cell(1, 0)->AsString(), "Invalid Row");
        QCOMPARE(grid.Cells(1, 0), "Code");
    }

    void valuesAreWrittenInTheColumnsForm()
    {
        Sheet s;
        TSDBGrid& grid = s.Grid;
        s.Column(2).SetNumericType(ntgCurrency);
        s.Column(2).SetfpLength(2);
        s.Column(3).SetNumericType(ntgZeroFillInteger);
        // The field name matches without regard to case, and row -1 lands in row 1, as the reads
        // by number below show. The returned text has the thousands comma, which the cell cursor
        // leaves out.
        QCOMPARE(grid.SetField("qty", -1, "1234.5"), "1,234.50");
        QCOMPARE(grid.Cell(2, 99)->AsString(), "1234.50");
        // This string works both ways: it goes in as a rounding request and comes back as the
        // cell's text, so the request is gone after the calls.
        QString report = "ROUNDUP";
        QCOMPARE(grid.GetInteger("Qty", 1, report), 1235);
        // Currency counts in ten-thousandths: 1234.50 is 12345000 scaled.
        QCOMPARE(grid.GetCurrency("Qty", 1, report).Scaled(), 12345000);
        QCOMPARE(report, "1234.50");
        // 425000 scaled is 42.5. A zero-filled column drops the fraction instead of rounding, and
        // pads 42 to five digits.
        QCOMPARE(grid.SetValueField("Note", 1, Currency::FromScaled(425000)), "00042");

        grid.SetField("Code", 1, "a;b;c");
        QCOMPARE(grid.SetIndexedField("Code", "x", 1, 2), "x");
        QCOMPARE(grid.GetIndexedField("Code", 1, 1), "b");
        // OldData holds the whole cell text even though the last call returned just the part b.
        QCOMPARE(grid.OldData(), "a;b;x");

        // Day 40914 is 2012/01/06 and .75 is 18:00. The column's type decides which part survives:
        // ntgInteger keeps the day number, ntgDateym the year and month, ntgTimehm the time, and
        // ntgWareki gets no text.
        const std::pair<TSNumericType, const char*> dates[] = {{ntgDontCare, "2012/01/06 18:00:00"},
                                                               {ntgInteger, "40914"},
                                                               {ntgDateym, "2012/01"},
                                                               {ntgTimehm, "18:00"},
                                                               {ntgWareki, ""}};
        for (const auto& [type, text] : dates) {
            s.Column(3).SetNumericType(type);
            // Without this, 18:00 from the case before could remain in the cell and hide what the
            // ntgWareki case does.
            grid.SetCells(3, 2, {});
            grid.Cell(3, 2)->SetAsDateTime(40914.75);
            QCOMPARE(grid.Cell(3, 2)->AsString(), text);
        }

        // The digits read as era 4, year 24, month 01 and day 06, which is the same day 40914.
        QString digits = "4240106";
        QCOMPARE(grid.WarekiToDate(digits, " %s%d "), 40914);
        QCOMPARE(digits, "平成24");
        // The first call has replaced the digits with the formatted era and year, so this call
        // finds no date in them and returns its failure value.
        QCOMPARE(grid.WarekiToDate(digits, {}), -2147483647.0);
    }

    void textsAreWrittenInTheColumnsForm_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("commas");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("cells");

        // The position of a text here is the position of its result in the lists below, so a new
        // text needs a new entry in all five. Blanks and commas are ignored, a plus sign is
        // dropped, minus zero loses its sign and abc counts as 0. Sixteen digits stay exact, while
        // twenty nines come back as a 1 with twenty zeros.
        const QStringList numbers{"1234567",
                                  "-42",
                                  "007",
                                  "0",
                                  "-0",
                                  " 12 ",
                                  "1,234",
                                  "12.5",
                                  "+5",
                                  "abc",
                                  "999999999999999",
                                  "-999999999999999",
                                  "1234567890123456",
                                  "99999999999999999999",
                                  "0.125",
                                  "-2.5"};
        // Integers round halves away from zero: 12.5 gives 13 and -2.5 gives -3, while 0.125 gives
        // 0.
        QTest::newRow("integer with commas") << int(ntgInteger) << 0 << true << numbers
                                             << QStringList{"1,234,567",
                                                            "-42",
                                                            "7",
                                                            "0",
                                                            "0",
                                                            "12",
                                                            "1,234",
                                                            "13",
                                                            "5",
                                                            "0",
                                                            "999,999,999,999,999",
                                                            "-999,999,999,999,999",
                                                            "1,234,567,890,123,456",
                                                            "100,000,000,000,000,000,000",
                                                            "0",
                                                            "-3"};
        QTest::newRow("integer") << int(ntgInteger) << 0 << false << numbers
                                 << QStringList{"1234567",
                                                "-42",
                                                "7",
                                                "0",
                                                "0",
                                                "12",
                                                "1234",
                                                "13",
                                                "5",
                                                "0",
                                                "999999999999999",
                                                "-999999999999999",
                                                "1234567890123456",
                                                "100000000000000000000",
                                                "0",
                                                "-3"};
        // The decimals are filled up or rounded to two places, so 12.5 becomes 12.50 and 0.125
        // becomes 0.13.
        QTest::newRow("extended with commas") << int(ntgExtend) << 2 << true << numbers
                                              << QStringList{"1,234,567.00",
                                                             "-42.00",
                                                             "7.00",
                                                             "0.00",
                                                             "0.00",
                                                             "12.00",
                                                             "1,234.00",
                                                             "12.50",
                                                             "5.00",
                                                             "0.00",
                                                             "999,999,999,999,999.00",
                                                             "-999,999,999,999,999.00",
                                                             "1,234,567,890,123,456.00",
                                                             "100,000,000,000,000,000,000.00",
                                                             "0.13",
                                                             "-2.50"};
        // With three decimals 0.125 is kept whole, and without the comma option the thousands stay
        // unseparated.
        QTest::newRow("currency") << int(ntgCurrency) << 3 << false << numbers
                                  << QStringList{"1234567.000",
                                                 "-42.000",
                                                 "7.000",
                                                 "0.000",
                                                 "0.000",
                                                 "12.000",
                                                 "1234.000",
                                                 "12.500",
                                                 "5.000",
                                                 "0.000",
                                                 "999999999999999.000",
                                                 "-999999999999999.000",
                                                 "1234567890123456.000",
                                                 "100000000000000000000.000",
                                                 "0.125",
                                                 "-2.500"};
        // Zero filling cuts the fraction where the integer type rounds: 12.5 gives 00012 and -2.5
        // gives -00002. The minus sign comes on top of the five digits, and longer numbers are not
        // shortened.
        QTest::newRow("zero filled") << int(ntgZeroFillInteger) << 0 << false << numbers
                                     << QStringList{"1234567",
                                                    "-00042",
                                                    "00007",
                                                    "00000",
                                                    "00000",
                                                    "00012",
                                                    "01234",
                                                    "00012",
                                                    "00005",
                                                    "00000",
                                                    "999999999999999",
                                                    "-999999999999999",
                                                    "1234567890123456",
                                                    "100000000000000000000",
                                                    "00000",
                                                    "-00002"};
    }

    /// What a program writes through the cell cursor is kept in the column's form, limits or not.
    void textsAreWrittenInTheColumnsForm()
    {
        QFETCH(int, type);
        QFETCH(int, decimals);
        QFETCH(bool, commas);
        QFETCH(QStringList, written);
        QFETCH(QStringList, cells);
        Sheet s;
        s.Column(2).SetNumericType(TSNumericType(type));
        s.Column(2).SetfpLength(decimals);
        s.Column(2).SetCharTypes(commas ? TSCharTypes(ctgConmma | ctgPeriod) : TSCharTypes(ctgPeriod));
        QStringList seen;
        for (const QString& text : written) {
            // The texts go into the same cell one after another, so a text that was ignored would
            // show up as the result of the one before it.
            s.Grid.Cell(2, 2)->SetAsString(text);
            seen << s.Grid.Cells(2, 2);
        }
        QCOMPARE(seen, cells);
    }

    void largeNumbersStayThemselves()
    {
        Sheet s;
        TCellData& cell = *s.Grid.Cell(2, 2);
        // The largest 64-bit value has no exact double, so a detour through double would change it
        // and fail the comparison.
        for (const qint64 value :
             {5'000'000'000LL, 9'223'372'036'854'775'807LL, -1'234'567'890'123'456'789LL}) {
            cell.SetAsInteger(value);
            QCOMPARE(cell.AsInteger(), value);
        }
        cell.SetAsFloat(1e16L);
        // Infinity has no text a cell could keep. The write is ignored, and the cell still holds
        // the 1e16 from the line before, written out without an exponent.
        cell.SetAsFloat(std::numeric_limits<double>::infinity());
        QCOMPARE(cell.AsString(), "10000000000000000");

        QString report;
        // GetInteger gives the low 32 bits, so 4294967296 + 7 returns 7. The full number is still
        // found in report.
        cell.SetAsInteger((1LL << 32) + 7);
        QCOMPARE(s.Grid.GetInteger("Qty", 2, report), 7);
        QCOMPARE(report, "4294967303");
    }

    void aCellKeepsItsTextExactly()
    {
        Sheet s;
        // The text has two unpaired surrogates and, between them, a character made of a proper
        // pair. A conversion to UTF-8 and back would replace the unpaired halves, so equality
        // shows that the text travels as it is.
        const QString text = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("𠮷") + QChar(0xDFFF) + "b";
        s.Grid.SetCells(1, 1, text);
        QCOMPARE(s.Grid.Cells(1, 1), text);
        QCOMPARE(s.Grid.SetField("Note", 2, text), text);
        QCOMPARE(s.Grid.GetField("Note", 2), text);
        s.Grid.Cell(1, 3)->SetAsString(text);
        QCOMPARE(s.Grid.Cell(1, 3)->AsString(), text);
        // A leading byte order mark is part of the text too; a decoding step would be likely to
        // swallow it.
        const QString marked = QChar(QChar::ByteOrderMark) + text;
        s.Grid.SetCells(3, 1, marked);
        QCOMPARE(s.Grid.Cells(3, 1), marked);

        TClientDataSet data(&s.Form);
        data.FieldDefs() = {{"NOTE", ftString}};
        data.CreateDataSet();
        data.AppendRecord({text});
        s.Column(3).SetFieldName("NOTE");
        TDBFrontEnd binding(&s.Form);
        binding.SetDataSet(&data);
        binding.SetAutoSetup(true);
        binding.FindField("NOTE")->SetControl(&s.Grid);
        // The dataset's record is fetched into grid row 3, and the text has to survive this route
        // as well.
        binding.Fetch(3);
        QCOMPARE(s.Grid.Cells(3, 3), text);
        binding.SetRow(3);
        // The field compares row 3 with the record it came from. If the text had changed on the
        // way, an untouched row would count as edited.
        QVERIFY(!binding.FindField("NOTE")->Different());
    }

    void anIndexReachesItsOwnColumn()
    {
        Sheet s;
        // Columns 1 and 3 now have the same title. A name finds the first of them, so column 3 can
        // be reached just by its index.
        s.Column(3).SetText("Code");
        s.Grid.Cell(1, 2)->SetAsString("first");
        s.Grid.Cell(3, 2)->SetAsString("second");
        QCOMPARE(s.Grid.Cell(3, 2)->AsString(), "second");
        QCOMPARE(s.Grid.GetField("Code", 2), "first");
        s.Grid.ClearAfterColumn("Qty", 2);
        // Clearing after Qty empties column 3 and leaves column 1 alone. The expected string is
        // the two columns joined: "|first|" and "||".
        QCOMPARE(s.Texts(1) + s.Texts(3), "|first|||");
    }

    void zerosAndTimeStampsLeaveARowEmpty()
    {
        Sheet s;
        s.Column(3).SetStay(false);
        s.Column(3).SetTimeStamp(true);
        // Row 2 holds a zero and a time in a time stamp column, and neither counts as content. Row
        // 4 does not exist, which is not the same as being null.
        s.Grid.SetCells(2, 2, "0");
        s.Grid.SetCells(3, 2, "12:00");
        QVERIFY(s.Grid.IsGridEmpty() && !s.Grid.IsGridNull(4));
        s.Column(3).SetTimeStamp(false);
        // Once column 3 is no time stamp column, its 12:00 counts and the grid is not empty. Row
        // -1 means the cursor's row, which is still blank.
        QVERIFY(!s.Grid.IsGridEmpty() && s.Grid.IsGridNull(-1));
        // The handler's answer outranks the contents: row 2 is null despite its texts, and blank
        // row 1 is not.
        s.On(&TSDBGrid::OnCheckRowIsNull, [](QObject*, int row, bool& null) { null = row == 2; });
        QVERIFY(s.Grid.IsGridNull(2) && !s.Grid.IsGridNull(1));
    }

    void aRowIsLoadedFromDatasets()
    {
        Sheet s;
        TClientDataSet data(&s.Form);
        // The columns find their dataset by this object name, so it must match the SetDataSetName
        // call below.
        data.setObjectName("Orders");
        data.FieldDefs() = {{"N", ftInteger},  {"AT", ftDateTime}, {"T", ftTime},
                            {"B", ftBytes, 2}, {"V", ftVarBytes},  {"S", ftString}};
        data.CreateDataSet();
        data.AppendRecord({1234, QDateTime({2012, 1, 6}, {12, 30}), QTime(12, 30), QByteArray("\x01\xAB"),
                           QByteArray("v"), "soon"});

        // The same AT field gives a date or a time, depending on the column's type. Bytes appear
        // as hexadecimal, and a text that is no date, a time field, a missing field or a blank
        // name leaves the cell empty.
        const struct {
            const char* Field;
            TSNumericType Type;
            const char* Cell;
        } cases[] = {{"N", ntgInteger, "1,234"}, {"AT", ntgDateymd, "2012/01/06"}, {"AT", ntgTimehm, "12:30"},
                     {"T", ntgTimehm, ""},       {"B", ntgDontCare, "0x01AB"},     {"V", ntgDontCare, ""},
                     {"S", ntgDateym, ""},       {"MISSING", ntgDontCare, ""},     {"", ntgDontCare, ""}};
        // Just the fixed column stays, so the added columns are numbered from 1 in the order of
        // the cases.
        s.Grid.SetColCount(1);
        for (const auto& c : cases) {
            TGridColumn* column = s.Grid.GridColumns()->Add();
            column->SetDataSetName("Orders");
            column->SetFieldName(c.Field);
            column->SetNumericType(c.Type);
            // The old text proves that an expected blank was written and not merely left there.
            s.Grid.SetCells(column->Index(), 2, "stale");
        }
        QCOMPARE(s.Grid.SetDatabase(0), "Invalid Row");
        QCOMPARE(s.Grid.SetDatabase(2), "");
        for (int col = 1; const auto& c : cases)
            QCOMPARE(s.Grid.Cells(col++, 2), c.Cell);
        // Two columns show AT and the first one is found. Unlike SetField, this search minds upper
        // and lower case.
        QCOMPARE(s.Grid.GetFieldNameIndex("AT"), 2);
        QCOMPARE(s.Grid.GetFieldNameIndex("at"), -1);

        // Loading from a closed dataset blanks the row instead of keeping the old record.
        data.Close();
        s.Grid.SetDatabase(2);
        QVERIFY(s.Grid.IsGridNull(2));
    }

    void rowsComeAndGo()
    {
        Sheet s;
        for (int row = 1; row <= 3; ++row)
            s.Grid.Cell(2, row)->SetAsInteger(row * 1000);
        Clerk& clerk = s.Enter(2, 2);
        // The 7 is typed over 2,000 but not committed. InsertLine moves the row down with its
        // 2,000, and the typing is lost.
        clerk.Type("7");
        s.Grid.InsertLine(-1);
        QCOMPARE(s.Texts(2), "1,000||2,000|3,000");
        QCOMPARE(s.Texts(0), "1|2|3|4");

        // Row 0 is refused and -1 removes the blank row at the cursor. The insert at 1 then pushes
        // 1,000 down to row 2, and clearing row 4 takes out 3,000.
        s.Grid.DeleteLine(0);
        s.Grid.DeleteLine(-1);
        s.Grid.InsertLine(1);
        s.Grid.ClearLine(4);
        // Leaving the grid would commit a pending edit, so this shows that the 7 is really gone.
        SetFocus(&s.After);
        QCOMPARE(s.Texts(2), "|1,000|2,000|");
        QCOMPARE(s.Texts(0), "1|2|3|4");
        QVERIFY(!s.Events().contains("modified"));

        s.Grid.SetRow(4);
        // The last row goes, and the cursor moves up to row 3 so that it stays on the grid.
        s.Grid.DeleteLine(-1);
        QCOMPARE(s.Cursor(), QPoint(2, 3));
        s.Grid.SetMaxRows(1);
        // Three rows are left, and appending makes a fourth although the maximum is set to 1.
        s.Grid.AppendLine();
        QCOMPARE(s.Texts(2), "|1,000|2,000|");

        s.Column(2).SetNeed(true);
        // Reading the events empties the log, so the next comparison sees what Clear alone causes.
        s.Events();
        s.Grid.Clear(0, false);
        QCOMPARE(s.Events(), "select 2/1");
        s.Grid.SetField("Code", 1, "only");
        // The last remaining row is emptied instead of removed, so row number 1 is still there.
        s.Grid.DeleteLine(1);
        QCOMPARE(s.Texts(0) + s.Texts(1), "1");
        s.Grid.Clear(3, true);
        QCOMPARE(s.Texts(0), "1|2|3");
    }

    void aDeletedRowsTextDoesNotComeBack()
    {
        Sheet s;
        s.Grid.SetField("Code", 1, "gone");
        s.Column(1).SetNeed(true);
        s.Enter();
        s.Grid.DeleteLine(1);
        // The editor stood on the deleted row. Losing the focus must not write "gone" into the row
        // that moved up into its place.
        SetFocus(&s.After);
        QCOMPARE(s.Texts(1), "|");
    }

    void updateCellsFormatsAVisibleGrid()
    {
        Sheet s;
        s.Grid.SetCells(2, 3, "1234");
        // The form is not shown yet, so the raw text stays as it is. After Enter the same call
        // adds the comma, and the joined log proves that it raises no event.
        s.Grid.UpdateCells();
        QCOMPARE(s.Texts(2), "||1234");
        s.Enter();
        s.Grid.UpdateCells();
        QCOMPARE(s.Texts(2) + s.Events(), "||1,234");
    }
};

// The class with Q_OBJECT stands in a source file, so its moc output has to be included here for
// the test to link.
QTEST_MAIN(GridValuesTest)
#include "GridValuesTest.moc"
