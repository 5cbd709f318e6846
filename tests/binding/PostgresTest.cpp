// The road of a record on a real server, through each of Qt's two drivers for it. The server is a throw-away
// one that tests/support/postgres-server starts, and names in PGHOST, PGPORT, PGDATABASE, PGUSER and
// PGPASSWORD.
#include "BoundForm.h"

#include <kivaro/grid/SDBGrid.h>
#include <kivaro/input/SEdit.h>
#include <kivaro/platform/controls/TCheckListBox.h>
#include <kivaro/platform/controls/TPanel.h>
#include <kivaro/platform/controls/TRadioGroup.h>

#include "support/Clerk.h"
#include "support/ScratchServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace Kivaro;
using namespace Kivaro::Platform;
using enum TDBFrontEndItem::TIntegerType;

namespace {

/// What the driver needs to find the server. Qt's own driver leaves it all to the client library, which
/// reads the environment. "QODBC;Option=1" adds an option to ODBC's connection string.
QString DatabaseName(const QString& driver)
{
    if (driver == "QPSQL")
        return {};
    // The five values go in with one call, so a percent sign and digit within a password is not
    // taken for a further place. Whatever follows the first semicolon of the driver's text goes to
    // the end: "QODBC;Option=1" adds ";Option=1", and plain "QODBC" just ";".
    return QString("Driver={PostgreSQL Unicode};Server=%1;Port=%2;Database=%3;Uid=%4;Pwd=%5")
               .arg(qEnvironmentVariable("PGHOST"), qEnvironmentVariable("PGPORT"),
                    qEnvironmentVariable("PGDATABASE"), qEnvironmentVariable("PGUSER"),
                    qEnvironmentVariable("PGPASSWORD")) +
           driver.section(';', 1).prepend(';');
}

// A scratch database on the shared server. The part of the driver's text before the first
// semicolon names Qt's driver, and the rest has gone into the connection string. T outlives the
// object that made it, which is why CreateTable() starts by dropping it.
struct ServerDatabase : ScratchDatabase {
    explicit ServerDatabase(const QString& driver)
        : ScratchDatabase(DatabaseName(driver), driver.section(';', 0, 0))
    {
    }

    /// Makes T afresh, with a lock field VER that the trigger advances by `advance`.
    void CreateTable(const QString& columns, const QString& lock = "VER int default 1",
                     const QString& advance = "old.VER + 1")
    {
        // Keeps the server from sending a notice when there is no T to drop.
        Run("set client_min_messages = warning");
        Run("drop table if exists T");
        Run("create table T (ID bigint primary key, " + lock + ", " + columns + ")");
        // Dropping T took its trigger along but not the function, so the function is replaced
        // while the trigger is simply created. The body stands between apostrophes, so `advance`
        // must not contain one.
        Run("create or replace function Advance() returns trigger language plpgsql as "
            "'begin new.VER := " +
            advance + "; return new; end'");
        Run("create trigger Advance before update on T for each row execute function Advance()");
    }
};

void AddDrivers()
{
    QTest::addColumn<QString>("driver");
    QTest::newRow("QPSQL") << "QPSQL";
    QTest::newRow("QODBC") << "QODBC";
}

/// A clerk's form on T, with a connection of its own.
struct Desk {
    explicit Desk(const QString& driver) : Database(driver) {}

    void Show(int id) { Form.Show(id); }
    QString Post()
    {
        return FailureOf<Exception>([this] { Form.FrontEnd->Post(); });
    }
    // Names the items whose control would write another value than the one fetched, with both
    // values. Right after a fetch the list has to be empty. The tests join it into one text, so a
    // failed comparison shows which items differ and how.
    QStringList DifferentItems() const
    {
        QStringList different;
        for (int i = 0; i < Form.FrontEnd->ItemCount(); ++i) {
            if (const TDBFrontEndItem* item = Form.FrontEnd->Items()->GetItem(i); item->Different())
                different << item->FieldName() + ": " + item->SQLString() + " / " + item->SQLStringNew();
        }
        return different;
    }

    /// The server spells the names of fields in lower case.
    TDBFrontEndItem& Item(const QString& field) const { return Form.Item(field.toLower()); }

    // Declared before Form, whose initialiser takes it, and so destroyed after it.
    ServerDatabase Database;
    BoundForm Form{Database};
};

/// Restarts of the server, and the reason for the lost connection that each gives.
void AddRestarts()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<bool>("crash");
    QTest::addColumn<QString>("reason");
    for (const QString driver : {"QPSQL", "QODBC"}) {
        // A server that is shut down in order tells its clients why. One that crashes sends
        // nothing, and the client library supplies words of its own.
        QTest::addRow("%s, restart", qPrintable(driver))
            << driver << false << "terminating connection due to administrator command";
        QTest::addRow("%s, crash", qPrintable(driver))
            << driver << true << "server closed the connection unexpectedly";
    }
}

/// A clerk's form on T, which holds the record 1 with the NOTE "as it was".
struct NoteDesk : Desk {
    // The initialisers of Id and Note have run by now, so Bind() finds both edits. The insert does
    // not give VER, which starts at its default, 1. A test calls Show(1) to bring the record up.
    explicit NoteDesk(const QString& driver) : Desk(driver)
    {
        Database.CreateTable("NOTE varchar(40)");
        Database.Run("insert into T (ID, NOTE) values (1, 'as it was')");
        Form.Bind();
    }

    QString Delete()
    {
        return FailureOf<Exception>([this] { Form.FrontEnd->Delete(); });
    }
    /// What T holds: each record's ID, NOTE and VER.
    QString Stored()
    {
        // With no records, string_agg gives null and the answer is "null". Otherwise a record
        // reads like "1 as it was 1".
        return Database.Value("select string_agg(concat_ws(' ', ID, NOTE, VER), ', ') from T");
    }

    QLineEdit* Id = Form.Add("ID");
    QLineEdit* Note = Form.Add("NOTE");
};

// Asks the clerk to save again. The reason for the loss follows on the next line.
const QString LostWhileSaving =
    "Tへの書き込み中にデータベースとの接続が切れました。もう一度保存してください。\n";

const QString Conflict = "更新しようとしたTが見つかりません。\r表示中に修正された可能性があります。";

/// Hostile texts as a text column stores them: a line break of a control is a vertical tab.
QString Stored(QString text)
{
    // The pair goes first, or its line feed would be left behind: "a\r\nb\rc" becomes "a\vb\vc". A
    // line feed on its own is not touched.
    return text.replace("\r\n", "\v").replace('\r', '\v');
}

} // namespace

// The tests share one server and mostly the one table T, so they have to run one at a time, and a
// test builds the tables that it needs afresh.
class PostgresTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void ARestartBetweenCommandsGoesUnnoticed_data() { AddRestarts(); }

    /// What only reads, and the first statement of a transaction, run again on a new connection.
    void ARestartBetweenCommandsGoesUnnoticed()
    {
        QFETCH(QString, driver);
        QFETCH(bool, crash);
        NoteDesk desk(driver);
        // With both set, a save is a transaction of its own, begun just before its statement. That
        // statement is then the first one, with nothing before it to lose, so it can run again.
        desk.Form.FrontEnd->SetAutoTranBegin(true);
        desk.Form.FrontEnd->SetAutoTranEnd(true);

        QCOMPARE(RestartServer(crash), "");
        QCOMPARE(FailureOf<Exception>([&] { desk.Show(1); }), "");
        QCOMPARE(desk.Note->text(), "as it was");
        QCOMPARE(RestartServer(crash), "");
        desk.Note->setText("changed");
        QCOMPARE(desk.Post(), "");
        QCOMPARE(desk.Stored(), "1 changed 2");

        // The save raised VER to 2, and the delete has to ask for that value.
        desk.Show(1);
        QCOMPARE(RestartServer(crash), "");
        QCOMPARE(desk.Delete(), "");
        QCOMPARE(desk.Stored(), "null");
    }

    void AWriteThatFindsTheConnectionLostAsksForTheSaveAgain_data() { AddRestarts(); }

    /// Without a transaction, what the server had done when it went cannot be known.
    void AWriteThatFindsTheConnectionLostAsksForTheSaveAgain()
    {
        QFETCH(QString, driver);
        QFETCH(bool, crash);
        QFETCH(QString, reason);
        NoteDesk desk(driver);
        desk.Show(1);

        desk.Note->setText("changed");
        QCOMPARE(RestartServer(crash), "");
        QCOMPARE(desk.Post(), LostWhileSaving + reason);
        QCOMPARE(desk.Stored(), "1 as it was 1");
        // The form still holds the changed text and VER 1, which the record still has, so saving
        // once more is enough.
        QCOMPARE(desk.Post(), "");
        QCOMPARE(desk.Stored(), "1 changed 2");

        desk.Show(1);
        QCOMPARE(RestartServer(crash), "");
        QCOMPARE(desk.Delete(),
                 "Tの削除中にデータベースとの接続が切れました。もう一度削除してください。\n" + reason);
        QCOMPARE(desk.Delete(), "");
        QCOMPARE(desk.Stored(), "null");
    }

    void ARestartInsideATransactionTakesItAllAway_data() { AddRestarts(); }

    /// Nothing in the transaction runs again, since what came before it in the transaction is gone.
    void ARestartInsideATransactionTakesItAllAway()
    {
        QFETCH(QString, driver);
        QFETCH(bool, crash);
        QFETCH(QString, reason);
        NoteDesk desk(driver);
        TADOConnection& connection = desk.Database.Connection;

        // Begun by the test and not by the front end, so both saves belong to one transaction: an
        // update of record 1, and then the insert of record 2 that finds the connection gone.
        connection.BeginTrans();
        desk.Show(1);
        desk.Note->setText("changed");
        QCOMPARE(desk.Post(), "");
        desk.Show(2);
        desk.Id->setText("2");
        desk.Note->setText("new");
        QCOMPARE(RestartServer(crash), "");
        QCOMPARE(desk.Post(), LostWhileSaving + reason);
        // The lost connection ends the transaction on this side too, and the rollback that a
        // caller makes after an error passes without complaint.
        QVERIFY(!connection.InTransaction());
        QCOMPARE(FailureOf<Exception>([&] { connection.RollbackTrans(); }), "");
        // The next command connects anew.
        QCOMPARE(desk.Stored(), "1 as it was 1");

        // Here the restart comes before the transaction's first statement, so the read runs again
        // on a new connection. The second restart comes after that statement, and the commit
        // reports the loss.
        connection.BeginTrans();
        QCOMPARE(RestartServer(crash), "");
        QCOMPARE(FailureOf<Exception>([&] { desk.Show(1); }), "");
        QCOMPARE(RestartServer(crash), "");
        QCOMPARE(FailureOf<Exception>([&] { connection.CommitTrans(); }),
                 "データベースとの接続が切れました。\n" + reason);
        QVERIFY(!connection.InTransaction());
        // The read above fetched VER 1, so this save, outside any transaction, finds its record.
        desk.Note->setText("changed");
        QCOMPARE(desk.Post(), "");
        QCOMPARE(desk.Stored(), "1 changed 2");
    }

    void EveryFieldClassComesBackAsItWasWritten_data()
    {
        AddDrivers();
        // Truth values come as the bits that they are, not as the texts 1 and 0.
        QTest::newRow("QODBC, BoolsAsChar=0") << "QODBC;BoolsAsChar=0";
    }

    void EveryFieldClassComesBackAsItWasWritten()
    {
        QFETCH(QString, driver);
        Desk desk(driver);
        desk.Database.CreateTable("N numeric(18,4), F float8, S smallint, C varchar(20), M text, B boolean, "
                                  "U uuid, J json, JB jsonb, D date, TS timestamp(6), TZ timestamptz, "
                                  "TI time(6), BY bytea");
        BoundForm& form = desk.Form;
        form.Add("ID");
        // The order of these names is that of the values in Texts and Shown below.
        const QStringList plain = {"N", "F", "S", "C", "U", "J", "JB", "TS", "TZ"};
        for (const QString& field : plain)
            form.Add(field);
        form.Add<QPlainTextEdit>("M");
        form.Add<QCheckBox>("B");
        form.Add<TSEdit>("D")->SetNumericType(ntDateymd);
        form.Add<TSEdit>("TI")->SetNumericType(ntTimehms);
        // Ten items take two bytes, eight marks to a byte from its lowest bit. Marks 0 and 9 set
        // bit 0 of the first byte and bit 1 of the second, which is written 0x0102. No marks at
        // all still give two bytes, 0000.
        form.Add<TCheckListBox>("BY")->SetItems(QStringList(10, "item"));
        form.Bind();
        desk.Item("C").SetUnicode(true);

        QList<TFieldType> types;
        for (int i = 0; i < desk.Database.Query.FieldCount(); ++i)
            types << desk.Database.Query.Fields(i)->DataType();
        // Sixteen columns, with ID and VER first. The boolean comes as ftString, like the text,
        // uuid and json columns, even where ODBC sends it as a bit.
        QCOMPARE(types, (QList<TFieldType>{ftLargeint, ftInteger, ftBCD, ftFloat, ftSmallint, ftString,
                                           ftString, ftString, ftString, ftString, ftString, ftDate,
                                           ftDateTime, ftDateTime, ftTime, ftVarBytes}));

        // The first round inserts the record and the second updates it. Shown may be shorter than
        // Texts, whose value serves where Shown has no entry: 0.1 comes back as .1, but -32768 as
        // it was typed.
        const struct {
            QStringList Texts;
            QStringList Shown;
            bool Checked;
            QString Day;
            QString Time;
            QList<int> Marks;
        } rounds[] = {
            {{"99999999999999.9997", "0.1", "-32768", "abc   ", "a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11",
              R"({"a": [1, "x"]})", R"({"b": null})", "2012/01/06 13:05:09.123", "2012/01/06 13:05:09.123"},
             {"99999999999999.9997", ".1"},
             true,
             "2012/01/06",
             "13:05:09",
             {0, 9}},
            {{"-0.0001", "123456.789", "7", " x ", "A0EEBC99-9C0B-4EF8-BB6D-6BB9BD380A12", "[]", "[]",
              "1900/01/01 00:00:00.000", "2038/01/19 03:14:08.000"},
             {"-.0001", "123456.789", "7", " x ", "a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a12"},
             false,
             "2040/02/29",
             "00:00:00",
             {}},
        };
        // The same statement whichever the driver, for it depends on nothing but the fields' classes.
        const QString insert =
            "-- T 書き込み\ninsert into T\n"
            "      (id,         n         , f ,  s   ,    c    ,m , b ,                  u                   "
            ","
            "        j        ,     jb      ,            d            ,           ts            ,           "
            "tz  "
            "          ,           ti            ,  by  )\n"
            "values( 1,99999999999999.9997,0.1,-32768,N'abc   "
            "','','1','a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11',"
            "'{\"a\": [1, \"x\"]}','{\"b\": null}','2012/01/06 00:00:00.000','2012/01/06 13:05:09.123',"
            "'2012/01/06 13:05:09.123','1899/12/30 13:05:09.000',0x0102)";
        for (const auto& round : rounds) {
            for (int i = 0; i < plain.size(); ++i)
                qobject_cast<QLineEdit*>(desk.Item(plain[i]).Control())->setText(round.Texts[i]);
            auto* memo = qobject_cast<QPlainTextEdit*>(desk.Item("M").Control());
            // The check mark also tells the rounds apart: the memo is empty in the first and has
            // two lines in the second, whose break must come back as a line feed.
            memo->setPlainText(round.Checked ? "" : "two\nlines");
            qobject_cast<QCheckBox*>(desk.Item("B").Control())->setChecked(round.Checked);
            qobject_cast<TSEdit*>(desk.Item("D").Control())->setText(round.Day);
            qobject_cast<TSEdit*>(desk.Item("TI").Control())->setText(round.Time);
            auto* marks = qobject_cast<TCheckListBox*>(desk.Item("BY").Control());
            for (int i = 0; i < marks->count(); ++i)
                marks->SetChecked(i, round.Marks.contains(i));
            qobject_cast<QLineEdit*>(desk.Item("ID").Control())->setText("1");

            QCOMPARE(desk.Post(), "");
            // The second round is an update, so the insert is compared in the first alone.
            if (round.Checked)
                QCOMPARE(form.Statement(), insert);
            desk.Show(1);
            // The controls have just been filled from the server. An item that differed here would
            // be written by a save although the clerk had changed nothing.
            QCOMPARE(desk.DifferentItems().join(" | "), "");
            for (int i = 0; i < plain.size(); ++i) {
                const QString shown = qobject_cast<QLineEdit*>(desk.Item(plain[i]).Control())->text();
                QCOMPARE(shown, round.Shown.value(i, round.Texts[i]));
            }
            QCOMPARE(memo->toPlainText(), round.Checked ? "" : "two\nlines");
        }
        // Asks the server directly, past the form's own reading. C is " x ", so its blanks stand
        // next to the separators, and f and 0000 are the cleared check box and list.
        QCOMPARE(desk.Database.Value("select concat_ws(' ', N, F, C, B, U, D, TI, encode(BY, 'hex')) from T"),
                 "-0.0001 123456.789  x  f a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a12 2040-02-29 00:00:00 0000");
    }

    void TwoClerksMeetEachKindOfLock_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("lock");
        for (const QString driver : {"QPSQL", "QODBC"}) {
            for (const QString lock :
                 {"int default 1", "timestamp default now()", "timestamptz default now()"})
                QTest::addRow("%s, %s", qPrintable(driver), qPrintable(lock.section(' ', 0, 0)))
                    << driver << lock;
        }
    }

    void TwoClerksMeetEachKindOfLock()
    {
        QFETCH(QString, driver);
        QFETCH(QString, lock);
        Desk first(driver);
        Desk second(driver);
        const bool isTime = !lock.startsWith("int");
        // Made through one desk, since both work on the same T. now() is the time at which the
        // transaction started, so a time lock moves on with an update as the counter does.
        first.Database.CreateTable("NOTE varchar(40)", "VER " + lock, isTime ? "now()" : "old.VER + 1");
        // The zone belongs to the session, so it is set on both connections.
        for (Desk* desk : {&first, &second})
            desk->Database.Run("set time zone 'Asia/Tokyo'");
        // The time has six decimals, to show that the lock keeps its microseconds. An insert does
        // not fire the trigger, so the value stays as given.
        first.Database.Run(QString("insert into T (ID, NOTE, VER) values (1, 'as it was', %1)")
                               .arg(isTime ? "'2012-01-06 13:05:09.123456'" : "1"));
        for (Desk* desk : {&first, &second}) {
            // VER gets no control, and Bind() still makes an item for it.
            desk->Form.Add("NOTE");
            desk->Form.Bind();
            desk->Show(1);
        }
        // Cut to the millisecond, the lock would match nothing, and every save would fail. Qt's own driver
        // also gives the zone's offset. ODBC's drops it, so its time is compared as the session's local time.
        const QString held = first.Item("VER").SQLString();
        const bool hasZone = lock.startsWith("timestamptz");
        const QString zone = driver == "QPSQL" && hasZone ? "+09" : "";
        QCOMPARE(held, isTime ? "'2012/01/06 13:05:09.123456" + zone + "'" : "1");
        const QString column = driver == "QODBC" && hasZone ? "ver::timestamp" : "ver";

        Clerk clerk(first.Form.Form);
        auto* note = qobject_cast<QLineEdit*>(first.Item("NOTE").Control());
        note->setFocus();
        note->selectAll();
        clerk.Type("first");
        QCOMPARE(first.Post(), "");
        QVERIFY(first.Form.Statement().endsWith("where id = 1 and " + column + " = " + held));

        qobject_cast<QLineEdit*>(second.Item("NOTE").Control())->setText("second");
        // The first save moved VER on, so the value that the second desk holds matches nothing.
        // After a new fetch the same save goes through, and the delete needs one more fetch for
        // the same reason.
        QCOMPARE(second.Post(), Conflict);
        QCOMPARE(second.Database.Value("select NOTE from T"), "first");
        QCOMPARE(FailureOf([&] { second.Form.FrontEnd->Delete(); }), "Tの削除件数が0件でした。");

        second.Show(1);
        QCOMPARE(qobject_cast<QLineEdit*>(second.Item("NOTE").Control())->text(), "first");
        qobject_cast<QLineEdit*>(second.Item("NOTE").Control())->setText("second");
        QCOMPARE(second.Post(), "");
        second.Show(1);
        QCOMPARE(FailureOf([&] { second.Form.FrontEnd->Delete(); }), "");
        QCOMPARE(first.Database.Value("select count(*) from T"), "0");
    }

    void ALockInTheRepeatedHourFindsItsRecord_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("offset");
        for (const QString driver : {"QPSQL", "QODBC"}) {
            // New York's clocks show 01:30 twice that night, first in summer time.
            for (const QString offset : {"-04", "-05"})
                QTest::addRow("%s, %s", qPrintable(driver), qPrintable(offset)) << driver << offset;
        }
    }

    void ALockInTheRepeatedHourFindsItsRecord()
    {
        QFETCH(QString, driver);
        QFETCH(QString, offset);
        Desk desk(driver);
        desk.Database.CreateTable("NOTE varchar(40)", "VER timestamptz", "now()");
        desk.Database.Run("set time zone 'America/New_York'");
        // The offsets -04 and -05 make two moments an hour apart, which the session shows as the
        // same 01:30.
        desk.Database.Run("insert into T (ID, NOTE, VER) values (1, 'as it was', '2026-11-01 01:30:00.5" +
                          offset + "')");
        auto* note = desk.Form.Add("NOTE");
        auto* lock = desk.Form.Add("VER");
        desk.Form.Bind();
        desk.Show(1);
        // The text on show carries no offset and is the same for both rows, yet the item must not
        // count as changed.
        QCOMPARE(lock->text(), "2026/11/01 01:30:00.500");
        QCOMPARE(desk.DifferentItems().join(" | "), "");

        note->setText("changed");
        QCOMPARE(desk.Post(), "");
        QCOMPARE(desk.Database.Value("select NOTE from T"), "changed");
        desk.Database.Run("update T set VER = '2026-11-01 01:30:00.5" + offset + "'");
        desk.Show(1);
        QCOMPARE(FailureOf([&] { desk.Form.FrontEnd->Delete(); }), "");
        QCOMPARE(desk.Database.Value("select count(*) from T"), "0");
    }

    void MoneyGoesBackAsTheServerWroteIt_data() { AddDrivers(); }

    void MoneyGoesBackAsTheServerWroteIt()
    {
        QFETCH(QString, driver);
        Desk desk(driver);
        desk.Database.CreateTable("M money");
        desk.Database.Run("insert into T (ID, M) values (1, 1234.5)");
        auto* money = desk.Form.Add("M");
        desk.Form.Bind();
        desk.Show(1);
        QCOMPARE(desk.Database.Query.FieldByName("M")->DataType(), ftString);
        // The server formats money by its own locale setting, and the field passes the text on as
        // a string. The dollar sign and the comma therefore depend on how the test server is set
        // up.
        QCOMPARE(money->text(), "$1,234.50");
        QCOMPARE(desk.DifferentItems().join(" | "), "");

        money->setText("$12.34");
        QCOMPARE(desk.Post(), "");
        QCOMPARE(desk.Database.Value("select M::numeric || ' ' || VER from T"), "12.34 2");
    }

    void InfinityIsRefusedAlikeThroughEitherDriver_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        for (const QString driver : {"QPSQL", "QODBC"}) {
            for (const QString type : {"timestamp", "timestamptz", "date"}) {
                for (const QString value : {"infinity", "-infinity"})
                    QTest::addRow("%s, %s, %s", qPrintable(driver), qPrintable(type), qPrintable(value))
                        << driver << type << value;
            }
        }
    }

    void InfinityIsRefusedAlikeThroughEitherDriver()
    {
        QFETCH(QString, driver);
        QFETCH(QString, type);
        QFETCH(QString, value);
        ServerDatabase database(driver);
        database.CreateTable("AT " + type);
        // The second record has an ordinary value at the end of the year 9999, which must be
        // accepted where infinity is not. In a date column its time is dropped.
        database.Run("insert into T (ID, AT) values (1, '" + value + "'), (2, '9999-12-31 23:59:58.5')");
        // Through ODBC, a date's infinity of either sign is "0000-00-00", which is no date either.
        const QString shown = driver == "QODBC" && type == "date" ? "0000-00-00" : value;
        // The error comes from opening the select, before the test asks for any field.
        QCOMPARE(FailureOf<Exception>([&] { database.Select("select * from T where ID = 1"); }),
                 "フィールド 'at' の値 '" + shown + "' は日付や時刻として扱えません。");
        database.Select("select * from T where ID = 2");
        // The half second is cut off, not rounded up to 59.
        QCOMPARE(database.Query.FieldByName("AT")->AsString(),
                 type == "date" ? "9999/12/31" : "9999/12/31 23:59:58");
    }

    void AFailedStatementLeavesNothingHalfWritten_data() { AddDrivers(); }

    void AFailedStatementLeavesNothingHalfWritten()
    {
        QFETCH(QString, driver);
        Desk desk(driver);
        desk.Database.CreateTable("A varchar(9), B int check (B > 0)");
        desk.Database.Run("insert into T (ID, A, B) values (1, 'kept', 1)");
        auto* a = desk.Form.Add("A");
        auto* b = desk.Form.Add("B");
        desk.Form.Bind();
        desk.Show(1);

        // The server checks the row after the trigger has changed it, so its detail already shows
        // VER 2, in the order ID, VER, A, B.
        a->setText("changed");
        b->setText("-1");
        // In the server's words, the same whichever the driver.
        QCOMPARE(desk.Post(), "new row for relation \"t\" violates check constraint \"t_b_check\"\n"
                              "DETAIL: Failing row contains (1, 2, changed, -1).");
        // The refused save changed neither the record nor the lock value that the form holds, so
        // the form can post again without a fetch. The final read confirms VER 1.
        b->setText("1");
        a->setText("far too long for A");
        QCOMPARE(desk.Post(), "value too long for type character varying(9)");
        QCOMPARE(desk.Database.Value("select concat_ws(' ', A, B, VER) from T"), "kept 1 1");
        // Qt's driver adds where in the statement the server stopped, which ODBC does not.
        desk.Database.Run("drop table T");
        QCOMPARE(desk.Post(), "relation \"t\" does not exist");
    }

    void HostileTextChangesNoStatementInAnyControl_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("conforming");
        for (const QString driver : {"QPSQL", "QODBC"}) {
            for (const QString conforming : {"on", "off"})
                QTest::addRow("%s, standard_conforming_strings %s", qPrintable(driver),
                              qPrintable(conforming))
                    << driver << conforming;
        }
    }

    void HostileTextChangesNoStatementInAnyControl()
    {
        QFETCH(QString, driver);
        QFETCH(QString, conforming);
        Desk desk(driver);
        // One column for each kind of control below, C1 to C13.
        QStringList columns;
        for (int i = 1; i <= 13; ++i)
            columns << QString("C%1 text").arg(i);
        desk.Database.CreateTable(columns.join(", "));
        desk.Database.Run("insert into T (ID) values (1)");
        // A server may take a backslash for an escape, which must not free a text from its literal; or else
        // for itself, which must not double it.
        desk.Database.Run("set standard_conforming_strings = " + conforming);
        // With conforming strings off, the server would otherwise warn about a backslash in a
        // plain literal.
        desk.Database.Run("set escape_string_warning = off");
        BoundForm& form = desk.Form;
        auto* line = form.Add("C1");
        auto* edit = form.Add<TSEdit>("C2");
        auto* memo = form.Add<QPlainTextEdit>("C3");
        auto* rich = form.Add<QTextEdit>("C4");
        auto* label = form.Add<QLabel>("C5");
        auto* panel = form.Add<TPanel>("C6");
        auto* combo = form.Add<QComboBox>("C7");
        combo->setEditable(true);
        auto* ourCombo = form.Add<TSComboBox>("C8");
        auto* list = form.Add<QListWidget>("C9");
        auto* group = form.Add<TRadioGroup>("C10");
        auto* box = form.Add<QCheckBox>("C11");
        auto* grid = form.Add<TSDBGrid>("C12");
        // The cell under test is the one at 1, 1: its column is bound to c12 here, and SetRow(1)
        // below picks its row.
        grid->SetColCount(2);
        grid->SetRowCount(2);
        grid->GridColumns()->Items(1)->SetFieldName("c12");
        auto* radio = form.Add<QRadioButton>("C13");
        // Alone on its form, so that a click can clear it as well.
        radio->setAutoExclusive(false);
        form.Bind();
        form.FrontEnd->SetRow(1);
        // These three send their text as N'...' and the others as '...', so both kinds of literal
        // meet the same texts.
        for (const QString field : {"C1", "C8", "C11"})
            desk.Item(field).SetUnicode(true);
        // These controls then write the caption or the text of the chosen item, not a mark or an
        // index.
        for (const QString field : {"C10", "C11", "C13"})
            desk.Item(field).SetIntegerType(itValues);

        QStringList texts = HostileTexts();
        texts << "trailing   "
              << "K\n"
              << "a\r\nb\rc"
              << "\\'; update T set C1 = 'x' --";
        for (const QString& text : texts) {
            // Brings in the VER that the previous save advanced, without which this save would
            // find no record.
            desk.Show(1);
            line->setText(text);
            edit->setText(text);
            memo->setPlainText(text);
            rich->setPlainText(text);
            label->setText(text);
            panel->SetCaption(text);
            combo->setEditText(text);
            ourCombo->setEditText(text);
            // The text stands second, after "other", so a mistaken index would show in what is
            // stored.
            list->clear();
            list->addItems({"other", text});
            list->setCurrentRow(1);
            group->SetItems({"other", text});
            group->SetItemIndex(1);
            // A caption is written when the clerk changes the mark.
            box->setText(text);
            box->toggle();
            radio->setText(text);
            radio->toggle();
            grid->SetCells(1, 1, text);
            QCOMPARE(desk.Post(), "");

            const QString expected = Stored(text);
            // The two memos give their line breaks as CR LF, so "K\n" is stored as "K\v", while
            // the other controls keep the line feed. The second replacement mends a pair that the
            // first has turned into CR CR LF.
            const QString memoText = Stored(QString(text).replace('\n', "\r\n").replace("\r\r\n", "\r\n"));
            for (int i = 1; i <= 13; ++i) {
                const QString stored = desk.Database.Value(QString("select C%1 from T where ID = 1").arg(i));
                QCOMPARE(stored, i == 3 || i == 4 ? memoText : expected);
            }
            // Still one record with ID 1, so the texts have neither added a record nor removed
            // one.
            QCOMPARE(desk.Database.Value("select count(*) || ' ' || max(ID) from T"), "1 1");
            // A lone CR comes back as CR LF, which a list has not among its items.
            desk.Show(1);
            if (!text.contains('\r'))
                QCOMPARE(desk.DifferentItems().join(" | "), "");
        }
    }

    void PostgresOwnLiteralsReachTheServerAsWritten_data() { AddDrivers(); }

    void PostgresOwnLiteralsReachTheServerAsWritten()
    {
        QFETCH(QString, driver);
        ServerDatabase database(driver);
        // The parts look like SQL Server's national literal, its binary literal and its time
        // function. Inside PostgreSQL's own quotes they are plain text and must come back
        // unchanged.
        const QString text = R"(N'x' 0x41 getdate() it's)";
        const struct {
            QString Select;
            QString Value;
        } cases[] = {
            {"$t$N'x' 0x41 getdate() it's$t$", text},
            {"$$N'x' 0x41 getdate() it's$$", text},
            {R"(E'N\'x\' 0x41 getdate() it\'s')", text},
            {R"(U&'N''x'' 0x41 getdate() it''s')", text},
            // Without its N, the second literal would take the first one's apostrophe.
            {"'a'N'b'", R"(syntax error at or near "'b'")"},
            {"N'x'N'y'", R"(syntax error at or near "'y'")"},
        };
        for (const auto& [select, value] : cases) {
            QString got;
            try {
                got = database.Value("select " + select);
            } catch (const EDatabaseError& error) {
                // The first line has the server's error, and any further lines are not compared.
                got = error.Message().section('\n', 0, 0);
            }
            QCOMPARE(got, value);
        }
    }

    void ATextThatWouldComeBackOtherwiseIsRefused_data() { AddDrivers(); }

    void ATextThatWouldComeBackOtherwiseIsRefused()
    {
        QFETCH(QString, driver);
        Desk desk(driver);
        desk.Database.CreateTable("C text");
        desk.Database.Run("insert into T (ID, C) values (1, 'kept')");
        auto* edit = desk.Form.Add("C");
        desk.Form.Bind();
        // Not "\uFEFFab": reading UTF-8, Qt drops a leading byte order mark, which is how the server's loses
        // it.
        const QChar mark = QChar::ByteOrderMark;
        // A byte order mark in front, one at the end, and U+FFFE in front. The post is refused
        // before the record changes, so 'kept' is still there afterwards.
        for (const QString& text : {mark + QString("ab"), "a" + QString(mark), QString(u'\uFFFE') + "ab"}) {
            desk.Show(1);
            edit->setText(text);
            QCOMPARE(desk.Post(), "データベースに送れない文字が含まれています。");
        }
        QCOMPARE(desk.Database.Value("select C from T"), "kept");
    }

    void NamesThatNeedQuotesAreQuoted_data() { AddDrivers(); }

    void NamesThatNeedQuotesAreQuoted()
    {
        QFETCH(QString, driver);
        Desk desk(driver);
        ServerDatabase& database = desk.Database;
        database.Run("set client_min_messages = warning");
        // CreateTable() makes T alone, so this test drops and builds its own table.
        database.Run(R"(drop table if exists "my T")");
        database.Run(
            R"(create table "my T" ("My Id" bigint primary key, "Ver" int default 1, "Name" varchar(9), )"
            R"("my col" int, "a""b" int, plain int))");
        // Shares its name with the function that CreateTable() writes for T. Both replace it
        // before use, so neither depends on what the other left.
        database.Run(R"(create or replace function Advance() returns trigger language plpgsql as )"
                     R"('begin new."Ver" := old."Ver" + 1; return new; end')");
        database.Run(
            R"(create trigger Advance before update on "my T" for each row execute function Advance())");
        BoundForm& form = desk.Form;
        form.FrontEnd->SetTableName("my T");
        QList<QLineEdit*> edits;
        for (const QString field : {"My Id", "Name", "my col", "a\"b", "plain"})
            edits << form.Add(field);
        // Reads the whole table, which holds at most one record here, since the form's Show() is
        // for T.
        const auto show = [&] {
            database.Select(R"(select * from "my T")");
            form.FrontEnd->Fetch();
        };
        show();
        form.FrontEnd->SetAutoSetup(true);
        form.FrontEnd->SetKey("My Id");
        form.FrontEnd->SetExclusiveField("Ver");
        // Plain names in another case than the database's stay as the form writes them.
        desk.Form.Item("plain").SetFieldName("PLAIN");

        // The table is still empty, so this post inserts. The quote inside the name a"b is doubled
        // in the statement.
        const QStringList values = {"1", "x", "2", "3", "4"};
        for (int i = 0; i < edits.size(); ++i)
            edits[i]->setText(values[i]);
        QCOMPARE(desk.Post(), "");
        QCOMPARE(form.Statement(), "-- my T 書き込み\ninsert into \"my T\"\n"
                                   "      (\"My Id\",\"Name\",\"my col\",\"a\"\"b\",PLAIN)\n"
                                   "values(      1,'x'   ,       2,     3,    4)");
        show();
        // The key's edit is left alone. The others get a 0 appended, so x becomes x0 and 2 becomes
        // 20.
        for (QLineEdit* edit : edits.sliced(1))
            edit->setText(edit->text() + "0");
        QCOMPARE(desk.Post(), "");
        QCOMPARE(form.Statement(), "-- my T 書き込み\nupdate \"my T\" set\n"
                                   "\"Name\"='x0',\"my col\"=20,\"a\"\"b\"=30,PLAIN=40\n"
                                   "where \"My Id\" = 1 and \"Ver\" = 1");
        QCOMPARE(
            database.Value(R"(select concat_ws(' ', "Ver", "Name", "my col", "a""b", plain) from "my T")"),
            "2 x0 20 30 40");
        show();
        QCOMPARE(FailureOf([&] { form.FrontEnd->Delete(); }), "");
        QCOMPARE(form.Statement(), "-- my T 削除\ndelete from \"my T\"\nwhere \"My Id\" = 1 and \"Ver\" = 2");
        QCOMPARE(database.Value(R"(select count(*) from "my T")"), "0");
    }

    void TheServersOwnWordsAreQuotedAsNames_data() { AddDrivers(); }

    void TheServersOwnWordsAreQuotedAsNames()
    {
        QFETCH(QString, driver);
        Desk desk(driver);
        ServerDatabase& database = desk.Database;
        database.Run("set client_min_messages = warning");
        database.Run(R"(drop table if exists "order")");
        // The names order, user, select and end are reserved words in PostgreSQL. The name limits
        // is not, and stays without quotes. There is no trigger here, so the lock field "select"
        // is still 1 after the update.
        database.Run(R"(create table "order" ("user" int, "select" int, "end" int, limits int))");
        database.Run(R"(insert into "order" values (1, 1, 2, 3))");
        BoundForm& form = desk.Form;
        // As a form's author writes them; the server spells them in lower case.
        form.FrontEnd->SetTableName("Order");
        const QList<QLineEdit*> edits = {form.Add("USER"), form.Add("SELECT"), form.Add("End"),
                                         form.Add("LIMITS")};
        database.Select(R"(select * from "order")");
        form.FrontEnd->SetAutoSetup(true);
        form.FrontEnd->SetKey("user");
        form.FrontEnd->SetExclusiveField("select");
        form.FrontEnd->Fetch();

        Clerk clerk(form.Form);
        // Leaves out the first two edits, which hold the key and the lock.
        for (QLineEdit* edit : edits.sliced(2)) {
            edit->setFocus();
            edit->selectAll();
            clerk.Type(edit->text() + "0");
        }
        QCOMPARE(desk.Post(), "");
        // The leading comment has the table as the form spells it, Order, while the statement
        // itself has the server's lower case.
        QCOMPARE(form.Statement(), "-- Order 書き込み\nupdate \"order\" set\n"
                                   "\"end\"=20,limits=30\n"
                                   "where \"user\" = 1 and \"select\" = 1");
        QCOMPARE(database.Value(R"(select concat_ws(' ', "end", limits) from "order")"), "20 30");
        database.Select(R"(select * from "order")");
        form.FrontEnd->Fetch();
        QCOMPARE(FailureOf([&] { form.FrontEnd->Delete(); }), "");
        QCOMPARE(database.Value(R"(select count(*) from "order")"), "0");
    }

    void SqlServersOwnFormsWork_data() { AddDrivers(); }

    void SqlServersOwnFormsWork()
    {
        QFETCH(QString, driver);
        Desk desk(driver);
        desk.Database.CreateTable("CODE varchar(9) unique, AT timestamp");
        auto* id = desk.Form.Add("ID");
        auto* code = desk.Form.Add("CODE");
        auto* at = desk.Form.Add<TSEdit>("AT");
        desk.Form.Bind();
        // CODE becomes part of the where clause of the update and the delete, so its blanks have
        // to survive the search as well as the writing.
        desk.Form.FrontEnd->SetKey("id;code");
        desk.Item("CODE").SetUnicode(true);
        TDatabase database(desk.Database.Connection.SqlDatabase());
        TQuery writer;
        writer.UseDatabase(&database);
        desk.Form.FrontEnd->SetQueryBDE(&writer);

        // A key with trailing blanks, which SQL Server's national literal keeps and PostgreSQL's would not.
        desk.Show(1);
        id->setText("1");
        code->setText("K  ");
        // Sent as a call and not as a text: the stored time must lie within 600 seconds of the
        // server's clock.
        at->setText("GETDATE()");
        QCOMPARE(desk.Post(), "");
        QCOMPARE(writer.Database(), &database);
        QCOMPARE(desk.Database.Value("select length(CODE) || ' ' || (abs(extract(epoch from "
                                     "localtimestamp - AT)) < 600) from T"),
                 "3 true");

        desk.Show(1);
        // A date without a time is stored as midnight of that day.
        at->setText("2012/01/06");
        QCOMPARE(desk.Post(), "");
        desk.Show(1);
        QCOMPARE(at->text(), "2012/01/06 00:00:00.000");
        QCOMPARE(FailureOf([&] { desk.Form.FrontEnd->Delete(); }), "");
        QCOMPARE(desk.Database.Value("select count(*) from T"), "0");
    }
};

QTEST_MAIN(PostgresTest)
#include "PostgresTest.moc"
