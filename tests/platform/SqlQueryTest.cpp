/*
 * Runs statements in the SQL Server dialect against a scratch SQLite database, to check field
 * types, translation, error messages and transactions from end to end. Each test, and each case of
 * the type table, begins with a database of its own, so the table T can be created again each
 * time.
 */
#include "support/ScratchDatabase.h"

#include <QTest>

using namespace Kivaro::Platform;

class SqlQueryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // SQLite does not enforce a declared type, so the field's type has to come from the
    // declaration; the null case has no value to judge by. The bigint and the decimals must come
    // back digit for digit, while the text of a datetime leaves out the milliseconds.
    void FieldsFollowTheDeclaredTypes()
    {
        const struct {
            QString Declared;
            QString Literal;
            TFieldType Type;
            QString Text;
        } cases[] = {
            {"varchar(9)", "'007'", ftString, "007"},
            {"NVARCHAR(9)", "N'山田'", ftWideString, "山田"},
            {"bigint", "-9223372036854775807", ftLargeint, "-9223372036854775807"},
            {"decimal(18,4)", "12345678901.2345", ftBCD, "12345678901.2345"},
            {"decimal(18,6)", "26833.225504", ftBCD, "26833.225504"},
            {"float", "0.1", ftFloat, "0.1"},
            {"datetime", "'2012/01/06 13:05:09.123'", ftDateTime, "2012/01/06 13:05:09"},
            {"date", "'2012-01-06'", ftDate, "2012/01/06"},
            {"datetime", "null", ftDateTime, ""},
            {"binary(2)", "0x4142", ftBytes, "AB"},
            {"bit", "1", ftSmallint, "1"},
        };
        for (const auto& [declared, literal, type, text] : cases) {
            ScratchDatabase database;
            database.Run("create table T (F " + declared + ")");
            database.Run("insert into T values (" + literal + ")");
            const TField* field = database.Select("select f from T").Fields(0);
            QCOMPARE(field->DataType(), type);
            QCOMPARE(field->AsString(), text);
        }
    }

    void SqliteUnderstandsTheDialectOutsideLiteralsAndComments()
    {
        ScratchDatabase database;
        database.Run("create table [受注 N] (N text, a0x1 text)");
        // Everything here looks like dialect but is content. The doubled apostrophes keep it one
        // literal, and reading it back gives single ones.
        const QString text = "N''x'' 0x0A GETDATE() from A.dbo.B set fmtonly on -- ? :x /*";
        // Each comment holds a lone apostrophe. Taken for the start of a literal, it would swap
        // inside and outside for the rest of the statement.
        database.Run("-- it's\ninsert into DB.dbo.[受注 N] /* ' */ values (N'" + text + "', getdate ())");

        QCOMPARE(database.Value("select N from DB..[受注 N]"), QString(text).replace("''", "'"));
        const TDateTime now =
            database.Select("select main.[受注 N].a0x1 from [受注 N]").Fields(0)->AsDateTime();
        // Ten minutes allow for a slow run but not for a time in UTC where the local zone differs
        // by hours.
        QVERIFY(qAbs(ToQDateTime(now).secsTo(QDateTime::currentDateTime())) < 600);
        // An odd number of digits is filled up in front, so 0xaFF becomes 0AFF, and 0x alone is an
        // empty value.
        QCOMPARE(database.Value("select quote(0xaFF) || quote(0x)"), "X'0AFF'X''");

        const TDataSet& empty =
            database.Select("set fmtonly on\nselect * from [受注 N] -- all\nset fmtonly off");
        // With fmtonly on, the query describes its columns but returns no rows, although the table
        // has one.
        QCOMPARE(empty.FieldCount(), 2);
        QCOMPARE(empty.RecordCount(), 0);
    }

    void AnErrorIsInTheEnginesWords()
    {
        ScratchDatabase database;
        database.Run("create table T (F int unique)");
        QString message;
        try {
            database.Run("insert into T values (1), (1)");
        } catch (const EDatabaseError& error) {
            message = error.Message();
        }
        // Stands outside the try block, so that a statement which does not throw fails here with
        // an empty message.
        QCOMPARE(message, "UNIQUE constraint failed: T.F");
    }

    void ATransactionThatSqliteHasEndedCanStillBeRolledBack()
    {
        ScratchDatabase database;
        // This conflict clause makes SQLite end the transaction itself when the insert fails.
        database.Run("create table T (F int not null on conflict rollback)");
        database.Connection.BeginTrans();
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, database.Run("insert into T values (null)"));
        // The engine has nothing left to roll back, but the caller cannot know that, so this must
        // not throw. A commit without a transaction does.
        database.Connection.RollbackTrans();
        QVERIFY(!database.Connection.InTransaction());
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, database.Connection.CommitTrans());
    }
};

QTEST_GUILESS_MAIN(SqlQueryTest)
#include "SqlQueryTest.moc"
