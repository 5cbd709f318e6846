// The binding component: its settings, and the statements that it runs on SQLite.
#include "BoundForm.h"

#include <kivaro/input/SEdit.h>

#include "support/DesignerWindow.h"
#include "support/RecordedServices.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

// Post() gives this text when its update matches no record, and the tests compare it whole, with
// its bare carriage return.
const QString Conflict = "更新しようとしたTが見つかりません。\r表示中に修正された可能性があります。";

// An order form on T with three bound controls. Their initialisers at the end of the struct run
// after the base constructor and before this constructor's body, so the controls exist by the time
// Bind() looks for them.
struct OrderForm : BoundForm {
    explicit OrderForm(ScratchDatabase& database) : BoundForm(database)
    {
        // Value() gives "null" where the select finds nothing, which here means a database without
        // tables. A second form on the same file finds T and leaves it and its record alone.
        if (database.Value("select name from sqlite_master") == "null") {
            CreateTable("NAME nvarchar(20), QTY int");
            database.Run("insert into T values (1, 1, 'abc', 5)");
        }
        Bind();
        Show(1);
    }

    // Gives the error's message, or an empty text when the record was written. The form goes on
    // holding the lock value of its last fetch, so after a successful post a test fetches again or
    // undoes the update before it posts once more.
    QString PostName(const QString& name)
    {
        Name->setPlainText(name);
        return FailureOf<Exception>([this] { FrontEnd->Post(); });
    }
    QString Delete()
    {
        return FailureOf([this] { FrontEnd->Delete(); });
    }
    QString StoredName() { return Database.Value("select NAME from T"); }

    QLineEdit* Id = Add("ID");
    QPlainTextEdit* Name = Add<QPlainTextEdit>("NAME");
    QLineEdit* Quantity = Add("QTY");
};

} // namespace

class FrontEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void InsertsUpdatesAndDeletes_data()
    {
        QTest::addColumn<bool>("bde");
        QTest::newRow("ADO") << false;
        QTest::newRow("BDE") << true;
    }

    void InsertsUpdatesAndDeletes()
    {
        QFETCH(bool, bde);
        ScratchDatabase database;
        OrderForm form(database);
        TDatabase bdeDatabase(database.Connection.SqlDatabase());
        TQuery bdeQuery;
        bdeQuery.UseDatabase(&bdeDatabase);
        form.FrontEnd->SetQueryBDE(bde ? &bdeQuery : nullptr);
        QCOMPARE(form.FrontEnd->Query(), bde ? nullptr : &form.Writer);
        const auto statement = [&] {
            return bde ? bdeQuery.SQL().join('\n').remove('\r') : form.Statement();
        };
        form.FrontEnd->SetDatabaseName("DB");
        form.FrontEnd->SetDbo("dbo");

        // There is no record 2 yet. Delete() then succeeds without running a statement, and the
        // post that follows becomes an insert.
        form.Show(2);
        QCOMPARE(form.Delete(), "");
        QCOMPARE(statement(), "");
        form.Id->setText("2");
        QCOMPARE(form.PostName("山田"), "");
        // QTY was left empty and is written as 0. Names and values are padded to line up, a kanji
        // counting for two columns: N'山田' is 3 + 2 x 2 = 7 wide, so NAME gets three blanks.
        QCOMPARE(
            statement(),
            "-- DB.dbo.T 書き込み\ninsert into DB.dbo.T\n      (ID, NAME  ,QTY)\nvalues( 2,N'山田',  0)");
        QCOMPARE(bdeQuery.Database(), bde ? &bdeDatabase : nullptr);

        form.Show(2);
        form.Item("QTY").SetFetchOnly(true);
        form.Quantity->setText("7");
        QCOMPARE(form.PostName("田中"), "");
        QCOMPARE(statement(),
                 "-- DB.dbo.T 書き込み\nupdate DB.dbo.T set\nNAME=N'田中'\nwhere ID = 2 and VER = 1");

        // The update raised VER from 1 to 2, and this fetch picks that up. With two keys the where
        // clause names both, with the values as fetched, and then the lock.
        form.Show(2);
        form.FrontEnd->SetKey("ID;NAME");
        QCOMPARE(form.Delete(), "");
        QCOMPARE(statement(),
                 "-- DB.dbo.T 削除\ndelete from DB.dbo.T\nwhere ID = 2 and NAME = N'田中' and VER = 2");
        QCOMPARE(database.Value("select group_concat(ID) from T"), "1");
    }

    // Both forms fetch the record at VER 1, through connections of their own to one file. The
    // first post advances VER to 2, so the second form's "VER = 1" matches nothing, neither for
    // its update nor for its delete, and the first clerk's text stays.
    void TwoClerksCannotOverwriteEachOther()
    {
        const QTemporaryDir folder;
        ScratchDatabase one(folder.filePath("orders.db"));
        ScratchDatabase other(folder.filePath("orders.db"));
        OrderForm first(one);
        OrderForm second(other);

        QCOMPARE(first.PostName("first"), "");
        QCOMPARE(second.PostName("second"), Conflict);
        QCOMPARE(second.Delete(), "Tの削除件数が0件でした。");
        QCOMPARE(second.StoredName(), "first");
    }

    void NamesThatNeedQuotesAreQuoted()
    {
        ScratchDatabase database;
        database.Run(
            R"(create table "my T" ("My Id" int, Ver int default 1, "my col" int, Name text, "order" int))");
        database.Run(R"(create trigger Advance after update on "my T" )"
                     R"(begin update "my T" set Ver = old.Ver + 1 where rowid = new.rowid; end)");
        database.Run(R"(insert into "my T" values (1, 1, 2, 'x', 3))");
        BoundForm form(database);
        form.FrontEnd->SetTableName("my T");
        QList<QLineEdit*> edits;
        for (const QString field : {"My Id", "my col", "NAME", "Order"})
            edits << form.Add(field);
        database.Select(R"(select * from "my T")");
        form.FrontEnd->SetAutoSetup(true);
        form.FrontEnd->SetKey("My Id");
        form.FrontEnd->SetExclusiveField("Ver");
        form.Item("Name").SetFieldName("NAME");
        form.FrontEnd->Fetch();

        // The first edit is the key's and keeps its value. The others get a 0 appended: 2 becomes
        // 20, x becomes x0 and 3 becomes 30. With Ver advanced to 2, the values read together
        // below as "220x030".
        for (QLineEdit* edit : edits.sliced(1))
            edit->setText(edit->text() + "0");
        QCOMPARE(FailureOf<Exception>([&] { form.FrontEnd->Post(); }), "");
        // SQLite ignores the case of a name, so only a name that is no plain one, or one of its own words,
        // needs quotes.
        QCOMPARE(form.Statement(), "-- my T 書き込み\nupdate \"my T\" set\n"
                                   "\"my col\"=20,NAME='x0',\"order\"=30\n"
                                   "where \"My Id\" = 1 and Ver = 1");
        QCOMPARE(database.Value(R"(select Ver || "my col" || Name || "order" from "my T")"), "220x030");
    }

    void AnyTextIsStoredAsItIsOrRefused()
    {
        ScratchDatabase database;
        OrderForm form(database);
        for (const QString& text : HostileTexts()) {
            QCOMPARE(form.PostName(text), "");
            QCOMPARE(form.StoredName(), QString(text).replace('\n', '\v'));
            // Besides showing that the text comes back as the control gave it, this fetches the
            // new VER, without which the next text would meet the conflict.
            form.Show(1);
            QVERIFY(!form.Item("NAME").Different());
        }
        for (const QChar unfit : {QChar(0), QChar(0xD800), QChar(0xFFFE)})
            QVERIFY(form.PostName(unfit + QString("', QTY=9 --")).contains("送れない"));
    }

    void Transactions()
    {
        ScratchDatabase database;
        OrderForm form(database);
        form.FrontEnd->SetAutoTranBegin(true);
        QCOMPARE(form.PostName("left open"), "");
        QVERIFY(database.Connection.InTransaction());

        // The next statement starts by rolling that back, so the lock field matches again.
        QCOMPARE(form.PostName("again"), "");

        // Brings back 'abc' at VER 1, which the form still holds. T is then doubled, so the next
        // update matches two records.
        database.Connection.RollbackTrans();
        database.Run("insert into T select * from T");
        form.FrontEnd->SetAutoTranEnd(true);
        QCOMPARE(form.PostName("twice"), "更新しようとしたTが2件ありました");
        // The error leaves the transaction open, and undoing the double update is up to the
        // caller.
        QVERIFY(database.Connection.InTransaction());
        database.Connection.RollbackTrans();

        database.Run("delete from T where rowid = 2");
        QCOMPARE(form.PostName("committed"), "");
        QVERIFY(!database.Connection.InTransaction());
        QCOMPARE(form.StoredName(), "committed");
    }

    // The deferred foreign key lets the delete itself pass and fails at the commit. SQLite keeps
    // the transaction open after such a failure, so it takes a rollback by the front end to end it
    // and bring the record back.
    void AFailedCommitIsRolledBack()
    {
        ScratchDatabase database;
        OrderForm form(database);
        database.Run("pragma foreign_keys = on");
        database.Run("create unique index ById on T (ID)");
        database.Run("create table LINES (ID int references T (ID) deferrable initially deferred)");
        database.Run("insert into LINES values (1)");
        form.FrontEnd->SetAutoTranBegin(true);
        form.FrontEnd->SetAutoTranEnd(true);

        QVERIFY_THROWS_EXCEPTION(EDatabaseError, form.FrontEnd->Delete());
        QVERIFY(form.FrontEnd->LastErrorMessage().contains("FOREIGN KEY"));
        QVERIFY(!database.Connection.InTransaction());
        QCOMPARE(form.StoredName(), "abc");
    }

    void ALaterItemOfAColumnDecidesItsValue_data()
    {
        QTest::addColumn<bool>("unbindable");
        QTest::addColumn<QString>("assignments");
        QTest::newRow("in the place of the earlier") << false << "name=N'z',QTY=7";
        // A control that gives no value takes the column out, so the last one comes after the others.
        QTest::newRow("after one without a value") << true << "QTY=7,name=N'z'";
    }

    void ALaterItemOfAColumnDecidesItsValue()
    {
        QFETCH(bool, unbindable);
        QFETCH(QString, assignments);
        ScratchDatabase database;
        OrderForm form(database);
        // On the stack, yet a child of the form's widget. Declared after the form, it is destroyed
        // first and takes itself out of its parent, which would otherwise delete it.
        QWidget nothing(&form.Form);
        auto* later = new QLineEdit(&form.Form);
        // In the second row two items follow the form's own for NAME: one whose control gives no
        // value, then the edit. The cast gives both elements of the list one type.
        for (QWidget* control : {unbindable ? &nothing : nullptr, static_cast<QWidget*>(later)}) {
            if (!control)
                continue;
            TDBFrontEndItem* item = form.FrontEnd->Items()->Add();
            item->SetControl(control);
            item->SetFieldName("name");
        }
        form.Show(1);
        form.Quantity->setText("7");
        later->setText("z");
        QCOMPARE(form.PostName("x"), "");
        QCOMPARE(form.Statement(),
                 "-- T 書き込み\nupdate T set\n" + assignments + "\nwhere ID = 1 and VER = 1");
        QCOMPARE(form.StoredName(), "z");
    }

    void NothingToWriteIsAnError()
    {
        ScratchDatabase database;
        OrderForm form(database);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, form.FrontEnd->Post());

        // With this set, the empty edits count as null, and an insert leaves nulls out, so no
        // column remains to be written.
        for (const QString field : {"ID", "NAME", "QTY"})
            form.Item(field).SetZeroAndNullIsNull(true);
        form.Show(2);
        QCOMPARE(form.PostName(""), "Tに書き込む値がありません。");
    }

    void SaysWhatIsMissing()
    {
        ScratchDatabase database;
        OrderForm form(database);
        TDBFrontEnd& frontEnd = *form.FrontEnd;
        // Each step takes away something that is checked earlier than the one before.
        const std::pair<std::function<void()>, QString> steps[] = {
            {[&] { form.Writer.SetConnection(nullptr); }, "ｸｴﾘｰｺﾝﾎﾟｰﾈﾝﾄに接続が割り当てられていません。"},
            {[&] { form.Item("ID").SetFieldName("GONE"); }, "更新ｷｰ(ID)が空です。"},
            {[&] { frontEnd.SetKeys({}); }, "更新ｷｰが空です。"},
            {[&] { frontEnd.Items()->Delete(1); }, "排他制御用ﾌｨｰﾙﾄﾞが見つかりません。"},
            {[&] { frontEnd.SetKey(""); }, "ｲﾝﾃﾞｯｸｽﾌｨｰﾙﾄﾞが割り当てられていません。"},
            {[&] { frontEnd.SetExclusiveField(""); }, "排他制御用ﾌｨｰﾙﾄﾞが割り当てられていません。"},
            {[&] { frontEnd.SetQuery(std::make_unique<TADOQuery>().get()); },
             "ｸｴﾘｰｺﾝﾎﾟｰﾈﾝﾄが割り当てられていません。"},
            {[&] { database.Query.Close(); }, "ﾃﾞｰﾀｾｯﾄｺﾝﾎﾟｰﾈﾝﾄがｱｸﾃｨﾌﾞではありません。"},
            {[&] { frontEnd.SetDataSet(nullptr); }, "ﾃﾞｰﾀｾｯﾄｺﾝﾎﾟｰﾈﾝﾄが割り当てられていません。"},
            {[&] { frontEnd.SetTableName(""); }, "ﾃｰﾌﾞﾙ名が割り当てられていません。"},
        };
        // The steps are not undone, and the message changes at each one because the newest gap is
        // checked first. Post() and Delete() make the same checks, and the message can be read
        // afterwards. The query handed to SetQuery() is destroyed at the end of its step, and the
        // front end then reports it as not assigned.
        for (const auto& [takeAway, message] : steps) {
            takeAway();
            QCOMPARE(form.PostName("x"), message);
            QCOMPARE(form.Delete(), message);
            QCOMPARE(frontEnd.LastErrorMessage(), message);
        }
        QVERIFY_THROWS_EXCEPTION(PFault, frontEnd.Fetch());
    }

    void TheDesignerSeesMessagesAndCommitsNothing()
    {
        RecordedServices services;
        ScratchDatabase database;
        QDesignerFormWindowInterface designer;
        OrderForm form(database);
        // The blank after the semicolon belongs to the name, so " NAME" is not found and is left
        // out of the keys. The form is not in the designer yet, so the message is kept but not
        // shown, and is not among those recorded below.
        form.FrontEnd->SetKey("ID; NAME");
        QCOMPARE(form.FrontEnd->LastErrorMessage(), "ﾌｨｰﾙﾄﾞ名: NAMEは存在しません。");
        QCOMPARE(form.FrontEnd->Keys(), QStringList{"ID"});

        form.Form.setParent(&designer);
        designer.show();
        QVERIFY(form.FrontEnd->isVisible());
        // In the designer a successful statement is rolled back in place of the commit, with a
        // message that says so. The post thus leaves VER at 1, and the delete after it still
        // matches.
        form.FrontEnd->SetAutoTranEnd(true);
        form.FrontEnd->SetExclusiveField("ver");
        form.PostName("x");
        form.Delete();
        QCOMPARE(services.Messages,
                 (QStringList{"ﾌｨｰﾙﾄﾞ名:verは存在しません。", "登録は成功しましたが、ロールバックします。",
                              "削除は成功しましたが、ロールバックします。"}));
        QCOMPARE(form.StoredName(), "abc");
    }

    void FetchingCommitsTheWholeChain()
    {
        ScratchDatabase database;
        BoundForm form(database);
        form.CreateTable("A text, B text");
        database.Run("insert into T values (1, 1, 'a', 'b')");
        auto* a = form.Add<TSEdit>("A");
        auto* loose = new TSEdit(&form.Form);
        auto* b = form.Add<TSEdit>("B");
        a->SetmvRight(loose);
        loose->SetmvRight(b);
        b->SetmvLeft(loose);
        form.Bind();

        // Bound to nothing, but in the chain of two edits that are filled, and so committed with them.
        loose->setText("typed");
        form.Show(1);
        QCOMPARE(a->text() + b->text(), "ab");
        // CancelBuff() holds the text of the last commit, so "typed" here shows that the fetch
        // reached the edit between the two bound ones.
        QCOMPARE(loose->CancelBuff(), "typed");
        QCOMPARE(a->CancelBuff() + b->CancelBuff(), "ab");
    }

    void FetchingCommitsEachOfTwoChains()
    {
        ScratchDatabase database;
        BoundForm form(database);
        // The second chain's field comes first.
        form.CreateTable("B text, A text");
        database.Run("insert into T values (1, 1, 'b', 'a')");
        auto* a = form.Add<TSEdit>("A");
        auto* b = form.Add<TSEdit>("B");
        auto* looseA = new TSEdit(&form.Form);
        auto* looseB = new TSEdit(&form.Form);
        a->SetmvRight(looseA);
        b->SetmvRight(looseB);
        form.Bind();
        form.Show(1);
        // The first chain is committed once more than the second, by a value given outside a fetch.
        a->SetAsString("x");

        looseA->setText("typed A");
        looseB->setText("typed B");
        form.Show(1);
        QCOMPARE(looseA->CancelBuff() + ", " + looseB->CancelBuff(), "typed A, typed B");
    }

    void FindsControlsByFieldNameAndToolTip()
    {
        ScratchDatabase database;
        BoundForm form(database);
        form.CreateTable("CODE text, NAME text");
        database.Run("insert into T values (1, 1, 'a=b', 'n')");
        auto* edit = form.Add<TSEdit>("code");
        edit->setToolTip("NAME");
        auto* label = form.Add<QLabel>("Name");
        form.Bind();
        QCOMPARE(form.Item("CODE").Control(), edit);
        QCOMPARE(form.Item("NAME").Control(), label);

        // A second front end on the same form, with its own copies of the items. Renaming its NAME
        // item leaves the first front end's alone, and since the data set has no such field, its
        // fetch empties the label.
        TDBFrontEnd copy(&form.Form);
        copy.SetItems(*form.FrontEnd->Items());
        copy.SetDataSet(&database.Query);
        copy.FindField("NAME")->SetFieldName("　MISSING ");
        form.Show(1);
        QCOMPARE(label->text(), "n");
        copy.Fetch();
        QCOMPARE(label->text(), "");

        // With true, tool tips count as well, so the edit now gets the value of NAME.
        form.FrontEnd->SetObject(&form.Form, true);
        form.Show(1);
        QCOMPARE(edit->text(), "n");

        delete label;
        form.Show(1);
        QVERIFY(!form.Item("NAME").Valid());
    }

    // The properties name a data set and a control that do not exist yet when they are set. The
    // names are resolved later, in time for the fetch.
    void AStoredFormBindsWhateverTheOrder()
    {
        ScratchDatabase database;
        QWidget window;
        auto* frontEnd = new TDBFrontEnd(&window);
        // Both edits carry the tool tip TEL and share the field: "03-1234" is split at the
        // separator, and `number` gets the second part, 1234.
        const QStringList items = {R"({"Control":"area","FieldName":"TEL","ValuesSeparator":"-"})",
                                   R"({"FieldName":"ID"})"};
        frontEnd->setProperty("DataSet", "record");
        frontEnd->setProperty("Keys", QStringList{"ID"});
        frontEnd->setProperty("Key", "ID;TEL");
        frontEnd->setProperty("Items", items);
        auto* area = new QLineEdit(&window);
        auto* number = new QLineEdit(&window);
        area->setObjectName("area");
        area->setToolTip("TEL");
        number->setToolTip("TEL");

        auto* record = new TClientDataSet(&window);
        record->setObjectName("record");
        CopyCds(database.Select("select 1 as ID, '03-1234' as TEL"), *record);
        window.show();
        frontEnd->Fetch();
        QCOMPARE(number->text(), "1234");
        QCOMPARE(frontEnd->Keys(), QStringList{"ID"});
        QCOMPARE(frontEnd->property("Items"), items);
        QVERIFY(!frontEnd->isVisible());
    }

    void CopiesADataSetIntoMemory()
    {
        TClientDataSet source;
        TClientDataSet copy;
        // An index, a read-only flag and a field of its own, which a copy has to get past. A
        // source that is not open gives false and leaves the old field in place.
        copy.FieldDefs() = {{"OLD"}};
        copy.SetIndexFieldNames("OLD");
        copy.CreateDataSet();
        copy.SetReadOnly(true);
        QVERIFY(!CopyCds(source, copy));
        QVERIFY(copy.FindField("OLD"));

        // VER is required, yet the records below leave it out, and copying takes them all the
        // same. The sum has 18 digits, more than a double holds exactly.
        source.FieldDefs() = {{"NO", ftAutoInc}, {"SUM", ftBCD}, {"VER", ftBytes, 8, true}};
        source.CreateDataSet();
        for (const int number : {3, 1, 2})
            source.AppendRecord({number, "12345678901234.5678"});
        source.SetRecNo(2);
        const QSignalSpy posts(&copy, &TClientDataSet::AfterPost);
        QVERIFY(CopyCds(source, copy));
        QCOMPARE(source.RecNo(), 2);
        QCOMPARE(copy.RecordCount(), 3);
        QCOMPARE(copy.Fields(0)->DataType(), ftInteger);
        QCOMPARE(copy.Fields(1)->AsString(), "12345678901234.5678");
        // Copying does not raise the event. The record appended afterwards does, and its success
        // shows that the copy is no longer read-only.
        QCOMPARE(posts.count(), 0);

        copy.AppendRecord({4, 0, QByteArray("writable")});
        QCOMPARE(posts.count(), 1);
    }
};

QTEST_MAIN(FrontEndTest)
#include "FrontEndTest.moc"
