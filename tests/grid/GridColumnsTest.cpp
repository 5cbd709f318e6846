/*
 * Checks that a grid's columns, kept as TGridColumn objects in a collection, stay in step with its
 * cells and sizes. A test usually writes through one side and reads through the other: Column(i)
 * and Grid of a Sheet, or Items(i) and the grid itself. Handlers on the grid's signals record the
 * changes, interfere by setting widths, or throw. Each test function builds its own grid, so no
 * state passes from one to the next.
 */
#include "Sheet.h"

#include <QMetaProperty>

class GridColumnsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridAndCollectionFollowEachOther()
    {
        TSDBGrid grid;
        TGridColumns& columns = *grid.GridColumns();
        QCOMPARE(QList({grid.ColCount(), grid.RowCount(), columns.Count(), grid.Col(), grid.Row()}),
                 QList({2, 2, 2, 1, 1}));
        QCOMPARE(grid.Options().toInt(), 0x649F);
        QVERIFY(!columns.Items(0)->Stay());

        QList<QPoint> oldSizes;
        connect(&grid, &TSDBGrid::OnSizeChanged, [&](QObject*, int c, int r) { oldSizes << QPoint(c, r); });
        TGridColumn* added = columns.Add();
        added->SetText("数量");
        added->SetWidth(90);
        added->SetAutoSequence(5);
        QCOMPARE(grid.Cells(2, 0), "数量");
        QCOMPARE(grid.ColWidths(2), 90);
        QCOMPARE(added->AutoSequence(), -1);

        grid.SetColCount(4);
        QCOMPARE(columns.Count(), 4);
        grid.SetColCount(2);
        QCOMPARE(columns.Count(), 2);
        // The handler is given the size before the change: 3 columns before growing to 4, then 4
        // before shrinking to 2. The Add that took the grid from 2 to 3 columns sent no signal,
        // though the handler was already connected.
        QCOMPARE(oldSizes, QList({QPoint(3, 2), QPoint(4, 2)}));

        columns.Clear();
        columns.Add();
        columns.Add();
        QCOMPARE(grid.FixedCols(), 1);
    }

    void rowsAreNumberedOrGetFixedTexts()
    {
        Sheet s;
        s.Column(0).SetNumericType(ntgZeroFillInteger);
        s.Column(0).SetMaxLength(3);
        s.Column(0).SetAutoSequence(7);
        // Row 2 belongs to the numbering, so this text must not last: after the append it reads
        // 008, and the four data rows run from 007 to 010, padded to the length of 3.
        s.Grid.SetCells(0, 2, "spoilt");
        s.Grid.AppendLine();
        QCOMPARE(s.Texts(0), "007|008|009|010");

        // A fixed text is refused while the cursor may stop in the column, and it is not kept for
        // later: it is still empty once Stay is false. The next one is taken, without its outer
        // spaces.
        s.Column(3).SetFixedText("ignored");
        s.Column(3).SetStay(false);
        QCOMPARE(s.Column(3).FixedText(), "");
        s.Column(3).SetFixedText(" 円 ");
        s.Column(0).SetAutoSequence(-9);
        s.Grid.InsertLine(2);
        QCOMPARE(s.Column(0).AutoSequence(), -1);
        QCOMPARE(s.Texts(3), "円|円|円|円|円");
    }

    void rowZeroKeepsItsDataWithoutTitles()
    {
        Sheet s;
        s.Grid.SetFixedRows(0);
        QCOMPARE(s.Texts(1), "|||");
        QCOMPARE(s.Cursor(), QPoint(1, 0));
        s.Grid.SetCells(1, 0, "data");
        s.Grid.AppendLine();
        QCOMPARE(s.Texts(1), "data||||");
        QCOMPARE(s.Texts(0), "1|2|3|4|5");
    }

    void oneColumnTakesTheRestOfTheWidth()
    {
        Sheet s;
        s.Column(1).SetAutoSize(true);
        s.Column(3).SetAutoSize(true);
        QVERIFY(!s.Column(1).AutoSize());
        s.Column(1).SetWidth(40);
        s.Enter();
        for (const int width : {500, 350}) {
            s.Form.resize(width, 300);
            QTRY_COMPARE(s.Form.width() - s.Grid.width(), 2 * s.Grid.x());
            QCOMPARE(s.Grid.CellRect(3, 1).Right, s.Grid.ClientWidth());
        }
        // A neighbour's width changes without any resize of the form. The column with AutoSize
        // must give way at once, as no event loop runs before the check.
        s.Grid.SetColWidths(2, 100);
        QCOMPARE(s.Grid.CellRect(3, 1).Right, s.Grid.ClientWidth());
    }

    void handlersMaySetWidths()
    {
        Sheet s;
        s.On(&TSDBGrid::OnSizeChanged, [&] { s.Grid.SetColWidths(0, 10 * s.Grid.RowCount()); });
        // This handler sets a width while a width is being set. The append makes 5 rows, so column
        // 0 becomes 50; the 90 of column 2 leaves 200 - 90 = 110 for column 1.
        s.On(&TSDBGrid::OnResize, [&] { s.Grid.SetColWidths(1, 200 - s.Grid.ColWidths(2)); });
        s.Grid.AppendLine();
        s.Column(2).SetWidth(90);
        QCOMPARE(QList({s.Column(0).Width(), s.Column(1).Width(), s.Grid.ColWidths(2)}),
                 QList({50, 110, 90}));
    }

    void limitsAreTakenAsWrittenOrRefusedAloud()
    {
        Sheet s;
        s.Column(1).SetNumericType(ntgCurrency);
        s.Column(1).SetfpLength(2);
        s.Column(1).setProperty("MaxValue", 99.99);
        s.Column(1).setProperty("MinValue", 0.1);
        // Neither limit has an exact double: 99.99 is stored slightly below and 0.1 slightly above
        // the written value. A cell holding the limit itself must still pass.
        for (const char* limit : {"99.99", "0.1"}) {
            s.Grid.SetCells(1, 1, limit);
            QCOMPARE(s.Grid.SetFormat(false), ergNone);
        }
        s.Column(1).SetMinValue(100);
        QCOMPARE(s.Services.Messages, {"最小値が最大値を上回っています"});
    }

    void everySettingComesBackAsStored()
    {
        Sheet s;
        s.Column(1).SetNumericType(ntgExtend);
        s.Column(1).SetfpLength(2);
        s.Column(1).SetNumericType(ntgDontCare);
        s.Column(2).SetMinValue(0);
        s.Column(2).SetMaxLength(3);
        s.Column(2).SetFixedKeys({});
        s.Column(2).SetDataSetName("Orders");
        s.Column(3).SetNumericType(ntgDateymd);
        s.Column(3).SetNumericType(ntgInteger);
        s.Column(3).SetStay(false);
        s.Column(3).SetFixedText("円");
        s.Column(3).SetFixedFontSize(20);
        s.Column(3).SetFixedFontColor(Qt::red);
        s.Column(3).SetWidth(30);
        s.Grid.SetGStrings(s.Grid.GStrings() << "5=令和"
                                             << "5S=2018"
                                             << "5G=2019/05/01");

        // A form need not store the counts, and may deliver the fixed columns before the columns.
        TSDBGrid loaded;
        // The new grid has only 2 columns here, so 2 fixed ones leave no free column. The setting
        // has to survive until the columns arrive, as the check of FixedCols below shows.
        loaded.setProperty("FixedCols", 2);
        loaded.setProperty("GridColumns", s.Grid.property("GridColumns"));
        loaded.setProperty("GStrings", s.Grid.property("GStrings"));
        s.Grid.SetFixedCols(2);

        const QMetaObject& type = TGridColumn::staticMetaObject;
        for (int col = 0; col < 4; ++col) {
            // Walking the meta-object brings a property added later under this check without a
            // change here.
            for (int i = 0; i < type.propertyCount(); ++i) {
                const QMetaProperty property = type.property(i);
                QVERIFY2(property.read(loaded.GridColumns()->Items(col)) == property.read(&s.Column(col)),
                         property.name());
            }
        }
        QCOMPARE(loaded.FixedCols(), 2);
        QCOMPARE(loaded.ColWidths(3), 30);
        // Era 5, then year, month and day in two digits each: 2020 less the 2018 of 5S is year 02,
        // so 5 02 01 02.
        QCOMPARE(loaded.DateToWareki(EncodeDate(2020, 1, 2)), "5020102");
        QCOMPARE(s.Services.Messages, {});
    }

    void assignLeavesOutWhatIdentifiesAColumn()
    {
        Sheet s;
        s.Column(2).SetFieldName("QTY");
        s.Column(2).SetMask("0");
        s.Column(2).SetLookup({"a", "b"});
        s.Column(2).SetNeed(true);
        TGridColumn& copy = s.Column(3);
        copy.Assign(&s.Column(2));
        QVERIFY(copy.NumericType() == ntgInteger && copy.MaxValue() == 9999 && copy.Need());
        QCOMPARE(copy.Lookup().size(), 2);
        QCOMPARE(copy.FieldName() + copy.Mask() + copy.Text(), "");
        QCOMPARE(copy.GetDisplayName(), "TGridColumn");
        QVERIFY_THROWS_EXCEPTION(EConvertError, copy.Assign(&s.Grid));
    }

    void throwingHandlersLeaveNoFlagSet()
    {
        Sheet s;
        const auto fail = [] { throw EInvalidOperation("no"); };
        const auto size = s.On(&TSDBGrid::OnSizeChanged, fail);
        const auto width = s.On(&TSDBGrid::OnColWidthChanged, fail);
        QVERIFY_THROWS_EXCEPTION(EInvalidOperation, s.Grid.AppendLine());
        QVERIFY_THROWS_EXCEPTION(EInvalidOperation, s.Grid.SetColWidths(1, 10));
        disconnect(size);
        disconnect(width);

        // Both signals ended in an exception. If a guard against re-entry had stayed set, these
        // changes would no longer reach the columns or log their one select event.
        s.Grid.SetColWidths(1, 20);
        s.Grid.SetColCount(5);
        s.Grid.SetCol(2);
        QCOMPARE(s.Column(1).Width(), 20);
        QCOMPARE(s.Grid.GridColumns()->Count(), 5);
        QCOMPARE(s.Events(), "select 2/1");
    }
};

QTEST_MAIN(GridColumnsTest)
#include "GridColumnsTest.moc"
