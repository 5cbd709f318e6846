// Each class of control, there and back.
#include "BoundForm.h"

#include <kivaro/grid/SDBGrid.h>
#include <kivaro/input/SEdit.h>
#include <kivaro/platform/controls/TCheckListBox.h>
#include <kivaro/platform/controls/TPanel.h>
#include <kivaro/platform/controls/TRadioGroup.h>

#include "support/Clerk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;
using enum TDBFrontEndItem::TIntegerType;

namespace {

/// Puts a control for the field F on the form, and returns a way to read what it shows.
using Reader = std::function<QString()>;
using Maker = std::function<Reader(BoundForm&)>;

// Each entry is name=value, so one list serves the text, value, name and index cases: itValues
// finds "bank=2" by 2, itValuesName by "bank", and itItemIndex by its position 2.
const QStringList Pairs = {"none=0", "cash=1", "bank=2"};

// IsNumeric answers for the type just set, so SetNumericType comes first. The maximum of 18 nines
// leaves room for the 18-digit bigint case, and the length of 2 turns 1234.567 into 1,234.57.
TSEdit* AddEdit(BoundForm& form, TNumericType type, const QString& field = "F")
{
    auto* edit = form.Add<TSEdit>(field);
    edit->SetNumericType(type);
    if (edit->IsNumeric()) {
        edit->SetfpLength(2);
        edit->SetMaxValue(999'999'999'999'999'999);
    }
    return edit;
}

// Nothing is created here: the maker runs later, once a test has its form. It therefore captures
// the type by value, and the reader it returns is text() bound to the new edit.
Maker Edit(TNumericType type)
{
    return [=](BoundForm& form) { return std::bind_front(&TSEdit::text, AddEdit(form, type)); };
}

// For a control that needs no preparation. `read` is a pointer to the getter, which the reader
// calls on the control.
template <class Control>
Maker Plain(auto read)
{
    return [=](BoundForm& form) { return std::bind_front(read, form.Add<Control>("F")); };
}

// The items must be in place before a record is shown, since a stored value is matched against
// them.
template <class Combo = QComboBox>
Maker ComboBox(const QStringList& items)
{
    return [=](BoundForm& form) {
        auto* combo = form.Add<Combo>("F");
        combo->addItems(items);
        return [combo] { return combo->currentText(); };
    };
}

// Reads the selection, not the current row, because focus alone can move the current row. Nothing
// selected reads as an empty text.
Reader ListBox(BoundForm& form)
{
    auto* list = form.Add<QListWidget>("F");
    list->addItems(Pairs);
    return [list] { return list->selectedItems().isEmpty() ? "" : list->selectedItems().first()->text(); };
}

// With no button checked the index is -1, for which value() gives an empty text instead of
// failing.
Reader RadioGroup(BoundForm& form)
{
    auto* group = form.Add<TRadioGroup>("F");
    group->SetItems({"a", "b", "c"});
    return [group] { return group->Items().value(group->ItemIndex()); };
}

// The first control belongs to no field. For radio buttons it is a sibling under the same parent,
// which makes the two exclusive, and Qt then ignores setChecked(false) on the checked one. The row
// that goes from 1 to 0 thus shows that a record can still take the mark away.
template <class Control>
Reader Button(BoundForm& form)
{
    form.Add<Control>("");
    auto* button = form.Add<Control>("F");
    // With itValues the caption is the value that a checked box stands for, as in the row that
    // stores 256.
    button->setText("256");
    return [button] { return button->isChecked() ? "on" : "off"; };
}

// Ten items need more than one byte of marks, so the order of the bytes matters: item 9 is bit 9
// of a number, but bit 1 of the second byte of a binary value.
Reader CheckList(BoundForm& form)
{
    auto* list = form.Add<TCheckListBox>("F");
    list->SetItems(QStringList(10, "item"));
    return [list] {
        QString checked;
        // Joins the indexes of the checked items without a separator, which is unambiguous as they
        // run from 0 to 9: marks on the first and last item read "09".
        for (int i = 0; i < list->count(); ++i)
            checked += list->Checked(i) ? QString::number(i) : "";
        return checked;
    };
}

// The field goes into the third column, which leaves columns 0 and 1 free for a test that shows
// further fields.
TSDBGrid* AddGrid(BoundForm& form, TSNumericType type)
{
    auto* grid = form.Add<TSDBGrid>("F");
    grid->SetColCount(3);
    grid->SetRowCount(4);
    TGridColumn* column = grid->GridColumns()->Items(2);
    column->SetFieldName("F");
    column->SetNumericType(type);
    return grid;
}

Maker Grid(TSNumericType type)
{
    return [=](BoundForm& form) {
        // Row -1 stands for the grid's own current row, which is also where the reader looks.
        form.FrontEnd->SetRow(-1);
        return [grid = AddGrid(form, type)] { return grid->Cells(2, grid->Row()); };
    };
}

// Settings of the bound item that a row of the table may override; the defaults suit a plain
// field.
struct Options {
    TDBFrontEndItem::TIntegerType Type = itInteger;
    // The stored number of the first entry: with 10, a stored 12 selects index 2.
    int Offset = 0;
    bool ZeroIsNull = false;
    // Null leaves the item's display format alone, whereas "" sets an empty one.
    const char* Format = nullptr;
};

// One row of the table. Previous and Stored are SQL literals that go into the insert statement as
// they stand, so texts carry their own quotes.
struct Case {
    Maker Control;
    QString Column;
    /// The record shown before.
    QString Previous;
    QString Stored;
    // What the reader returns once the record is shown, with grouping, rounding and format
    // applied.
    QString Shown;
    /// The control's literal; "=" when that is the stored one.
    QString Literal;
    Options Item{};
};

} // namespace

// QFETCH and addColumn pass a Case through the meta-type system. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Case)

class BoundControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the function of the same name without _data once for each row. Previous differs
    // from Stored in each of them, so a control that keeps the earlier record's state is noticed.
    void ShowsARecordAndLeavesItAsItWas_data()
    {
        QTest::addColumn<Case>("c");
        const auto row = [](const char* name, const Case& c) { QTest::newRow(name) << c; };
        const Maker lineEdit = Plain<QLineEdit>(&QLineEdit::text);
        const Maker memo = Plain<QPlainTextEdit>(&QPlainTextEdit::toPlainText);
        const QString moment = "'2012/01/06 13:05:09.123'";
        const QString day = "'2000/01/01 01:01:01.000'";

        row("edit, text", {Edit(ntDontCare), "nvarchar", "'x'", "N'It''s'", "It's", "="});
        row("edit, 64 bits",
            {Edit(ntZeroFillInteger), "bigint", "1", "123456789012345678", "123456789012345678", "="});
        // The literal follows what is shown, without the grouping comma: 1234.57, not 1234.567.
        // The stored value survives only because an untouched control is not written.
        row("edit, rounded", {Edit(ntExtend), "decimal", "1", "1234.567", "1,234.57", "1234.57"});
        row("edit, number as text",
            {Edit(ntDontCare), "int", "1", "1234", "1,234", "=", {.Format = "#,##0"}});
        row("edit, date",
            {Edit(ntDateymd), "datetime", day, moment, "2012/01/06", "'2012/01/06 00:00:00.000'"});
        // A time without a day is held on 1899/12/30, so the literal equals the stored one. The
        // grid's time row drops 2012/01/06 for that same day.
        row("edit, time", {Edit(ntTimehm), "datetime", day, "'1899/12/30 09:30:00.000'", "09:30", "="});
        row("edit, early date",
            {Edit(ntDateymd), "date", day, "'1899/12/31'", "", "null", {.ZeroIsNull = true}});
        row("edit, rejected", {Edit(ntDateymd), "text", "'2012/01/06'", "'unknown'", "", "''"});

        row("grid, rounded", {Grid(ntgInteger), "decimal", "1", "1234.5", "1,235", "1235"});
        row("grid, number as text", {Grid(ntgDontCare), "int", "1", "42", "42", "="});
        row("grid, date as text",
            {Grid(ntgDontCare), "datetime", day, moment, "2012/01/06 13:05:09.123", "="});
        row("grid, month",
            {Grid(ntgDateym), "datetime", day, moment, "2012/01", "'2012/01/01 00:00:00.000'"});
        row("grid, time",
            {Grid(ntgTimehms), "datetime", day, moment, "13:05:09", "'1899/12/30 13:05:09.000'"});
        // 4240106 reads as era 4, year 24 (2012), month 01 and day 06.
        row("grid, era", {Grid(ntgWareki), "date", day, "'2012/01/06 00:00:00.000'", "4240106", "="});
        row("grid, rejected", {Grid(ntgDateymd), "text", "'2012/01/06'", "'unknown'", "", "''"});

        // A stored vertical tab stands for a line break and is shown as CR LF. The memo shows the
        // same break as a bare line feed, and both must turn it back into the vertical tab.
        row("line edit, breaks", {lineEdit, "text", "'x'", "'A\vB'", "A\r\nB", "="});
        row("line edit, line feed", {lineEdit, "text", "'x'", "'A\nB'", "A\nB", "="});
        // The control shows 0 although its literal is null, since ZeroIsNull acts on what would be
        // written and not on the display here.
        row("line edit, zero", {lineEdit, "int", "1", "0", "0", "null", {.ZeroIsNull = true, .Format = ""}});
        row("line edit, date", {lineEdit, "datetime", day, moment, "2012/01/06 13:05:09.123", "="});
        // Not shown in full, and so not written unless the clerk changes it.
        row("line edit, finer digits", {lineEdit, "datetime", day, "'2012/01/06 13:05:09.123456'",
                                        "2012/01/06 13:05:09.123", "'2012/01/06 13:05:09.123'"});
        row("line edit, bytes", {lineEdit, "binary(2)", "0x0101", "0x0AFF", "0x0AFF", "="});
        // These bytes are not shown, and the empty control would give null. The record must keep
        // its 0x0AFF all the same.
        row("line edit, varbinary",
            {lineEdit, "varbinary", "0x01", "0x0AFF", "", "null", {.ZeroIsNull = true}});
        row("line edit, blob", {lineEdit, "blob", "0x01", "0x0AFF", "", "", {.ZeroIsNull = true}});
        row("label, pattern",
            {Plain<QLabel>(&QLabel::text), "text", "'x'", "'1'", "No.1", "'No.1'", {.Format = "No.%s"}});
        row("panel", {Plain<TPanel>(&TPanel::Caption), "float", "1", "-0.5", "-.5", "="});
        row("memo", {memo, "text", "'x'", "'A\vB'", "A\nB", "="});
        // In the raw string \n is a backslash and an n, which the display format turns into a line
        // break. The format has no seconds, so the literal ends in 13:05:00.000.
        row("memo, date", {memo,
                           "datetime",
                           day,
                           moment,
                           "2012/01/06\n13:05",
                           "'2012/01/06 13:05:00.000'",
                           {.Format = R"(yyyy/mm/dd\nhh:nn)"}});

        row("combo, free text", {ComboBox<TSComboBox>(Pairs), "text", "'cash=1'", "'x=y'", "x=y", "="});
        // Unlike the TSComboBox above, this combo box cannot show a text that is not in its list,
        // so it ends up empty and its literal is an empty nchar.
        row("combo, unlisted", {ComboBox(Pairs), "nchar", "'cash=1'", "'x'", "", "N''"});
        row("combo, value", {ComboBox<TSComboBox>(Pairs), "int", "1", "2", "bank=2", "=", {itValues}});
        row("combo, value zero", {ComboBox(Pairs), "int", "1", "0", "none=0", "=", {itValues}});
        row("combo, no such value", {ComboBox<TSComboBox>(Pairs), "int", "1", "7", "", "", {itValues}});
        row("combo, name", {ComboBox(Pairs), "text", "'cash'", "'bank'", "bank=2", "=", {itValuesName}});
        row("combo, index", {ComboBox(Pairs), "int", "2", "1", "none=0", "=", {itItemIndex, 1}});
        // 4 less the offset 1 is index 3, past the last entry at 2. Nothing is selected, and index
        // -1 plus the offset gives the literal 0.
        row("combo, no such index", {ComboBox(Pairs), "int", "2", "4", "", "0", {itItemIndex, 1}});
        // Entries match without regard to case, but the literal takes the spelling of the list.
        row("list, text", {ListBox, "text", "'none=0'", "'CASH=1'", "cash=1", "'cash=1'"});
        row("list, value", {ListBox, "text", "'1'", "'2'", "bank=2", "=", {itValues}});
        row("list, index", {ListBox, "int", "10", "12", "bank=2", "=", {itItemIndex, 10}});
        row("list, nothing", {ListBox, "int", "1", "7", "", "", {itValues}});

        row("radio group", {RadioGroup, "int", "1", "3", "c", "=", {itInteger, 1}});
        row("radio group, digits", {RadioGroup, "text", "'1'", "'3'", "c", "=", {itItemIndex, 1}});
        row("radio group, text", {RadioGroup, "text", "'a'", "'b'", "b", "=", {itValues}});
        // 5 less the offset 1 is index 4, which has no button. The literal is then empty, where
        // the combo box gives 0.
        row("radio group, nothing", {RadioGroup, "int", "1", "5", "", "", {itItemIndex, 1}});
        row("check box", {Button<QCheckBox>, "bit", "0", "1", "on", "="});
        row("check box, digit", {Button<QCheckBox>, "char", "'0'", "'1'", "on", "="});
        row("check box, caption", {Button<QCheckBox>, "int", "0", "256", "on", "=", {itValues}});
        row("radio button", {Button<QRadioButton>, "int", "1", "0", "off", "="});
        // 513 is 1 + 512, the bits 0 and 9. In the binary row below, the low items come first:
        // 0x01 marks item 0 and 0x02 in the second byte marks item 9.
        row("check list, mask", {CheckList, "int", "2", "513", "09", "="});
        row("check list, bytes", {CheckList, "binary(2)", "0x02", "0x0102", "09", "="});
        row("check list, text", {CheckList, "text", "'0x02'", "'0x0102'", "09", "="});
        // A text that is no mask checks nothing. The literal is still two bytes wide, enough for
        // ten items.
        row("check list, no marks", {CheckList, "text", "'0x02'", "'none'", "", "'0x0000'"});
    }

    // Shows one record after another, compares the text and the literal, then posts a change to
    // NOTE alone. F must stay out of the statement even where its literal differs from the stored
    // value.
    void ShowsARecordAndLeavesItAsItWas()
    {
        QFETCH(Case, c);
        ScratchDatabase database;
        BoundForm form(database);
        form.CreateTable("NOTE text, F " + c.Column);
        database.Run(
            QString("insert into T values (1, 1, '', %1), (2, 1, '', %2)").arg(c.Previous, c.Stored));
        const Reader shown = c.Control(form);
        auto* note = form.Add("NOTE");
        form.Bind();
        // Item dereferences what FindField returns, so it is used after Bind has set the fields
        // up.
        TDBFrontEndItem& item = form.Item("F");
        item.SetIntegerType(c.Item.Type);
        item.SetIndexOffset(c.Item.Offset);
        item.SetZeroAndNullIsNull(c.Item.ZeroIsNull);
        if (c.Item.Format)
            item.SetDisplayFormat(c.Item.Format);

        form.Show(1);
        form.Show(2);
        QCOMPARE(shown(), c.Shown);
        QCOMPARE(item.SQLStringNew(), c.Literal == "=" ? c.Stored : c.Literal);
        // Where the literal is expected to differ, Different is left unchecked, and the statement
        // below decides.
        QVERIFY(c.Literal != "=" || !item.Different());

        note->setText("new");
        form.FrontEnd->Post();
        // The third line of the statement holds the first assignment. A further assignment of F
        // would come with a comma.
        QCOMPARE(form.Statement().section('\n', 2, 2), "NOTE='new'");
    }

    void OnlyTheUsersChangeReplacesAValueThatWasNotShownInFull()
    {
        ScratchDatabase database;
        BoundForm form(database);
        form.CreateTable("PRICE decimal, QTY int, KIND text");
        // None of these is shown as stored: the price gets rounded to two decimals, and 'other' is
        // not in the list, so no entry is selected.
        database.Run("insert into T values (1, 1, 1234.567, -5, 'other')");
        TSEdit* price = AddEdit(form, ntExtend, "PRICE");
        TSEdit* quantity = AddEdit(form, ntInteger, "QTY");
        auto* kind = form.Add<QListWidget>("KIND");
        kind->addItems(Pairs);
        form.Bind();
        form.Show(1);

        // Merely visiting a control changes its text or its current row, but not its value.
        Clerk clerk(form.Form);
        kind->setFocus();
        price->setFocus();
        QCOMPARE(price->text(), "1234.57");
        // Text set by the program counts as a change too, while the price, whose text lost its
        // comma on focus, does not.
        quantity->setText("6");
        form.FrontEnd->Post();
        QCOMPARE(database.Value("select PRICE || ' ' || QTY || ' ' || KIND from T"), "1234.567 6 other");

        // The trigger has advanced VER after the first post, so the record is read again before
        // the next one.
        form.Show(1);
        price->selectAll();
        clerk.Type("2000");
        form.FrontEnd->Post();
        QCOMPARE(database.Value("select PRICE from T"), "2000");
    }

    // Both marks are 1, yet buttons under one parent can show only one. The mark that Qt removes
    // while the record is shown must not be written, whereas the one that a click removes must be.
    void OnlyTheUserTakesAMarkOrATimeAway()
    {
        ScratchDatabase database;
        BoundForm form(database);
        form.CreateTable("CASH bit, CARD bit, OPENS time");
        database.Run("insert into T values (1, 1, 1, 1, '09:30')");
        auto* cash = form.Add<QRadioButton>("CASH");
        form.Add<QRadioButton>("CARD");
        TSEdit* opens = AddEdit(form, ntTimehm, "OPENS");
        form.Bind();
        form.Item("OPENS").SetZeroAndNullIsNull(true);
        const auto post = [&] {
            form.FrontEnd->Post();
            return form.Statement().section('\n', 2, 2);
        };

        form.Show(1);
        opens->clear();
        QCOMPARE(post(), "OPENS=null");
        form.Show(1);
        cash->click();
        // The click checks CASH, which is stored as 1 already, and unchecks CARD, so CARD=0 is the
        // first change.
        QCOMPARE(post(), "CARD=0");
    }

    void ALabelShowsMarkupAsText()
    {
        ScratchDatabase database;
        BoundForm form(database);
        form.CreateTable("F text");
        database.Run("insert into T values (1, 1, '<b></b>'), (2, 1, 'x')");
        const auto* label = form.Add<QLabel>("F");
        form.Bind();
        form.Show(1);
        const int width = label->sizeHint().width();
        form.Show(2);
        // Read as markup, the first text would be empty and about as wide as nothing. As plain
        // text it has seven characters against one.
        QVERIFY(width > 4 * label->sizeHint().width());
    }

    void AGridHoldsARecordInEachRow()
    {
        ScratchDatabase database;
        BoundForm form(database);
        form.CreateTable("NOTE text, F datetime");
        database.Run("insert into T values (1, 1, 'a', '2012/01/06 13:05'), (2, 1, 'b', '2012/01/07 14:00')");
        TSDBGrid* grid = AddGrid(form, ntgDateymd);
        grid->GridColumns()->Items(0)->SetFieldName("ID");
        grid->GridColumns()->Items(1)->SetFieldName("NOTE");
        form.Bind();
        // Add ties the grid to F alone through its tool tip, so the other two fields are given the
        // same grid by hand.
        form.Item("NOTE").SetControl(grid);
        form.Item("ID").SetControl(grid);
        form.Item("ID").SetFetchOnly(true);
        form.Show(1, 2);
        form.Show(2, 3);
        // ID is fetch-only and its cell stays empty, so the sum is "" + "a" + "2012/01/07".
        QCOMPARE(grid->Cells(0, 3) + grid->Cells(1, 2) + grid->Cells(2, 3), "a2012/01/07");

        // Showing the second record left the query on it, so record 1 is selected again before its
        // row is posted. No Fetch follows, as that would overwrite the edited cells.
        const auto post = [&](int row) {
            database.Select("select * from T where ID = 1");
            form.FrontEnd->SetRow(row);
            return FailureOf([&] { form.FrontEnd->Post(); });
        };
        grid->SetCells(1, 2, "changed");
        QVERIFY(post(0).contains("行(0)"));
        QVERIFY(!post(grid->RowCount()).isEmpty());
        QCOMPARE(post(2), "");
        grid->SetCells(2, 2, "2012/2/31");
        QVERIFY(post(2).contains("2012/2/31"));
        // The rejected day leaves the record as the post before it did: NOTE changed, and F still
        // with the time that the grid does not show.
        QCOMPARE(database.Value("select NOTE || ' ' || F from T"), "changed 2012/01/06 13:05");
    }

    void SpreadsAFieldOverSeveralControls()
    {
        ScratchDatabase database;
        BoundForm form(database);
        form.CreateTable("TEL text");
        database.Run("insert into T values (1, 1, '03-1234-5678'), (2, 1, '03-1234'), (3, 1, '0312345')");
        QList<QLineEdit*> edits;
        // Prepending reverses the order of creation, and HelpContext falls from 9 to 7, so
        // edits[0] has the lowest. The parts must follow HelpContext, not creation. HelpKeyword
        // holds the width of each part.
        for (const int width : {4, 4, 3}) {
            edits.prepend(width == 3 ? form.Add<TSEdit>("tel") : form.Add("Tel"));
            edits.first()->setProperty("HelpContext", 10 - edits.size());
            edits.first()->setProperty("HelpKeyword", QString::number(width));
        }
        form.Bind();
        TDBFrontEndItem& item = form.Item("TEL");
        const auto shown = [&](int id) {
            form.Show(id);
            return edits[0]->text() + '|' + edits[1]->text() + '|' + edits[2]->text();
        };

        item.SetValuesSeparator("-");
        QCOMPARE(shown(2), "03|1234|");
        QCOMPARE(shown(1), "03|1234|5678");
        edits[1]->clear();
        // An empty part is left out together with its separator.
        QCOMPARE(item.SQLStringNew(), "'03-5678'");
        // A part that contains the separator or a double quote could not be split again in the
        // same way, so the post is refused.
        for (const QString lost : {"12-34", "1\"2"}) {
            edits[1]->setText(lost);
            QVERIFY(FailureOf([&] { form.FrontEnd->Post(); }).contains("分割"));
        }

        item.SetValuesSeparator("");
        // Without a separator the widths 3, 4 and 4 cut the text: 031, then 2345, and nothing for
        // the last.
        QCOMPARE(shown(3), "031|2345|");
        QVERIFY(!item.Different());
    }

    void RefusesWhatCannotBeWritten()
    {
        ScratchDatabase database;
        BoundForm form(database);
        form.CreateTable("DAY date, HASH binary(2), FLAG int, STAMP datetime");
        TSEdit* day = AddEdit(form, ntDateymd, "DAY");
        auto* hash = form.Add("HASH");
        auto* flag = form.Add<QCheckBox>("FLAG");
        auto* stamp = form.Add("STAMP");
        form.Bind();
        form.Item("FLAG").SetIntegerType(itValues);
        // Shows record 1 after the attempt. While the table is empty this clears the controls, so
        // that the next failure comes from the next field.
        const auto failsOn = [&](const QString& field) {
            const bool failed = FailureOf([&] { form.FrontEnd->Post(); }).startsWith(field);
            form.Show(1);
            return failed;
        };

        day->setText("2012/2/31");
        QVERIFY(failsOn("DAY"));
        hash->setText("0x00); drop table T --");
        QVERIFY(failsOn("HASH"));
        flag->setText("1\n");
        flag->setChecked(true);
        QVERIFY(failsOn("FLAG"));
        QCOMPARE(database.Value("select count(*) from T"), "0");

        stamp->setText("getdate()");
        // This one expression passes without quotes. With anything after it, as in the loop below,
        // it is refused as no date.
        QCOMPARE(form.Item("STAMP").SQLStringNew(), "getdate()");

        // A date that the dataset reads, but a clerk's edit does not, must not become day 0.
        database.Run("insert into T (ID, STAMP) values (1, '2012/01/06 13:05:09.000')");
        form.Show(1);
        for (const QString text : {"2012-01-06 13:05:09", "getdate() --"}) {
            stamp->setText(text);
            QCOMPARE(FailureOf([&] { form.FrontEnd->Post(); }),
                     "STAMPの値(" + text + ")は日付ではありません。");
            form.Show(1);
            QCOMPARE(stamp->text(), "2012/01/06 13:05:09.000");
        }
    }

    void RefusesWhatSqliteWouldNotGiveBack()
    {
        // The refused numbers are beyond what SQLite holds: 18 significant digits exceed a double,
        // 9223372036854775807 is the largest 64-bit integer, and 1e400 overflows. Several texts
        // are joined with "/" before they are judged.
        const struct {
            QString Column;
            /// One for each control.
            QStringList Texts;
            bool Kept;
        } cases[] = {
            {"numeric(18,4)", {"-12345678901.2345"}, true},
            {"numeric(18,4)", {"99999999999999.9997"}, false},
            {"bigint", {"9223372036854775807"}, true},
            {"bigint", {"9223372036854775809"}, false},
            {"float", {"0.30000000000000004"}, true},
            {"float", {"1e400"}, false},
            {"int", {"12", "3x"}, false},
            {"date", {"2012", "01", "06"}, true},
            {"date", {"2012", "02", "31"}, false},
            {"date", {"2012", "", ""}, false},
        };
        for (const auto& [column, texts, kept] : cases) {
            ScratchDatabase database;
            BoundForm form(database);
            form.CreateTable("F " + column);
            database.Run("insert into T (ID) values (1)");
            for (const QString& text : texts)
                form.Add("F")->setText(text);
            form.Bind();
            form.Item("F").SetValuesSeparator("/");
            // Selects the record without Fetch, which would replace the texts just set.
            database.Select("select * from T");

            // Only an EDatabaseError counts as a refusal here; an error of an unrelated type
            // leaves FailureOf and fails the test.
            QCOMPARE(FailureOf<EDatabaseError>([&] { form.FrontEnd->Post(); }).isEmpty(), kept);
            QCOMPARE(database.Select("select F from T").Fields(0)->AsString(), kept ? texts.join('/') : "");
        }
    }

    void ARadioGroupKeepsItsPlaceInTheTabOrder()
    {
        QWidget form;
        auto* group = new TRadioGroup(&form);
        auto* before = new QLineEdit(&form);
        auto* after = new QLineEdit(&form);
        auto* last = new QLineEdit(&form);
        // As uic does it: the order first, then the items.
        QWidget::setTabOrder(before, group);
        QWidget::setTabOrder(group, after);
        QWidget::setTabOrder(after, last);
        // The buttons come into being after the tab order was set, so the group has to fit them in
        // between its neighbours itself.
        group->SetItems({"a", "b", "c"});
        group->SetItemIndex(1);

        Clerk clerk(form);
        before->setFocus();
        // Tab enters the group at its checked button and leaves it with the next press, so the
        // group is a single stop.
        const QList<QWidget*> stops = {before, group->findChildren<QRadioButton*>()[1], after, last};
        for (qsizetype i = 1; i < stops.size(); ++i) {
            clerk.Press(Qt::Key_Tab);
            QCOMPARE(clerk.Focus(), stops[i]);
        }
        for (qsizetype i = stops.size() - 2; i >= 0; --i) {
            clerk.Press(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(clerk.Focus(), stops[i]);
        }
    }

    void ARadioGroupLoadsInEitherOrderAndTakesClicks()
    {
        TRadioGroup group;
        // The index arrives before there are items. It must be kept until they come, since
        // properties may be loaded in either order.
        group.setProperty("ItemIndex", 2);
        group.setProperty("Items", QStringList{"a", "b", "c"});
        group.setProperty("Columns", 2);
        QCOMPARE(group.ItemIndex(), 2);

        int clicks = 0;
        connect(&group, &TRadioGroup::OnClick, [&] { ++clicks; });
        Clerk(group).Click(*group.findChildren<QRadioButton*>().first(), {6, 8});
        QCOMPARE(group.ItemIndex(), 0);
        QCOMPARE(clicks, 1);

        // A handler may take away the very button that was clicked.
        connect(&group, &TRadioGroup::OnClick, [&] { group.SetItems({"a"}); });
        Clerk(group).Click(*group.findChildren<QRadioButton*>().last(), {6, 8});
        // The first handler is still connected and runs as well. After it the items are replaced
        // while the click is being handled, and the new button starts unchecked.
        QCOMPARE(group.ItemIndex(), -1);
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so its moc output is
// included here.
QTEST_MAIN(BoundControlsTest)
#include "BoundControlsTest.moc"
