// The road of a record on a real server, through ODBC. pg_virtualenv starts the server around this test.
#include "BoundForm.h"

#include <kivaro/input/SEdit.h>

#include <QPlainTextEdit>
#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

QString ConnectionString()
{
    return QString("Driver={PostgreSQL Unicode};Server=%1;Port=%2;Database=%3;Uid=%4;Pwd=%5")
        .arg(qEnvironmentVariable("PGHOST"), qEnvironmentVariable("PGPORT"),
             qEnvironmentVariable("PGDATABASE"), qEnvironmentVariable("PGUSER"),
             qEnvironmentVariable("PGPASSWORD"));
}

struct Clerk {
    Clerk()
    {
        Database.Run("create table if not exists T (ID bigint primary key, VER int default 1, NOTE text, "
                     "PRICE numeric(18,4), DUE timestamp)");
        Database.Run("create or replace function Advance() returns trigger language plpgsql as "
                     "'begin new.VER := old.VER + 1; return new; end'");
        Database.Run(
            "create or replace trigger Advance before update on T for each row execute function Advance()");
        Due->SetNumericType(ntDateymd);
        Form.Bind();
        Form.FrontEnd->SetAutoTranBegin(true);
        Form.FrontEnd->SetAutoTranEnd(true);
    }

    void Show()
    {
        Database.Select("select * from T");
        Form.FrontEnd->Fetch();
    }

    ScratchDatabase Database{ConnectionString(), "QODBC"};
    BoundForm Form{Database};
    QLineEdit* Id = Form.Add("ID");
    QPlainTextEdit* Note = Form.Add<QPlainTextEdit>("NOTE");
    QLineEdit* Price = Form.Add("PRICE");
    TSEdit* Due = Form.Add<TSEdit>("DUE");
};

} // namespace

class PostgresTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void InsertsUpdatesMeetsAConflictAndDeletes()
    {
        Clerk first;
        Clerk second;
        first.Id->setText("9007199254740993");
        first.Price->setText("99,999,999,999,999.9997");
        first.Due->setText("2012/1/6");
        first.Form.FrontEnd->Post();

        second.Show();
        QCOMPARE(second.Id->text(), "9007199254740993");
        QCOMPARE(second.Price->text(), "99999999999999.9997");
        QCOMPARE(second.Due->text(), "2012/01/06");

        first.Show();
        for (const QString& text : HostileTexts()) {
            first.Note->setPlainText(text);
            first.Form.FrontEnd->Post();
            first.Show();
            QCOMPARE(first.Database.Value("select NOTE from T"), QString(text).replace('\n', '\v'));
        }

        second.Note->setPlainText("too late");
        QVERIFY(FailureOf([&] {
                    second.Form.FrontEnd->Post();
                }).startsWith("更新しようとしたTが見つかりません。"));
        QVERIFY(second.Database.Connection.InTransaction());
        second.Show();
        second.Form.FrontEnd->Delete();
        QCOMPARE(first.Database.Value("select count(*) from T"), "0");
    }
};

QTEST_MAIN(PostgresTest)
#include "PostgresTest.moc"
