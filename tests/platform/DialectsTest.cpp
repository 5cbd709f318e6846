/*
 * Checks how SQL Server statements are turned into SQLite's and PostgreSQL's dialects, and how
 * names are judged and quoted. The translation is driven by a table: Qt Test calls the _data slot
 * first and then runs the slot of the same name once for each row. Every row is put to PostgreSQL,
 * and to SQLite where the row holds a result for it.
 */
#include <kivaro/platform/sql/Dialects.h>

#include <QTest>

using namespace Kivaro::Platform;

class DialectsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void LiteralsAndSeparatorsStayAsTheyAre_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("sqlite");
        QTest::addColumn<QString>("postgres");
        // Stands for a result equal to the statement. A null QString in the sqlite column means
        // something else: the row is not put to SQLite.
        const QString same = "=";
        // Outside literals the dialect is adapted.
        QTest::newRow("adapted")
            << "select N'x', 0xA, GETDATE() from DB.dbo.T"
            << "select 'x', X'0A', (strftime('%Y/%m/%d %H:%M:%f','now','localtime')) from T"
            << "select 'x', decode('0A', 'hex'), (statement_timestamp()::timestamp(3)) from "
               "DB.dbo.T";
        // To SQL Server a backslash is an ordinary character, so 'c''\' ends right after it.
        // PostgreSQL gets the E form with each backslash doubled.
        QTest::newRow("backslash") << R"(select N'a\b', 'c''\')"
                                   << R"(select 'a\b', 'c''\')"
                                   << R"(select E'a\\b', E'c''\\')";
        // Two literals side by side stay two, and no apostrophe comes to stand inside one.
        QTest::newRow("national after plain") << "select 'a'N'b'"
                                              << "select 'a' 'b'"
                                              << "select 'a' 'b'";
        // Dropping the second N alone would give 'x''y', one literal with the value x'y, so a
        // space takes its place.
        QTest::newRow("two nationals") << "select N'x'N'y'"
                                       << "select 'x' 'y'"
                                       << "select 'x' 'y'";
        // A scanner that took \' for an escaped apostrophe would run on into N'b'. Only the
        // literal that holds a backslash becomes an E literal.
        QTest::newRow("national after escaped") << R"(select 'a\'N'b')"
                                                << "select 'a\\' 'b'"
                                                << R"(select E'a\\' 'b')";
        // Here the two apostrophes belong to one literal, so no space may come between them.
        QTest::newRow("doubled apostrophe") << "select N'a''b'"
                                            << "select 'a''b'"
                                            << "select 'a''b'";
        // What follows a keyword is a table's qualifiers only when it is made of names.
        QTest::newRow("separator") << "insert into ;..T" << same << same;
        QTest::newRow("quoted qualifiers") << "delete from [my db]..\"T\""
                                           << "delete from \"T\"" << same;
        QTest::newRow("literal after from") << "select * from 'a'..T" << same << same;
        // PostgreSQL's own literals.
        QTest::newRow("dollar, national") << "select $t$ N'x' $t$" << QString() << same;
        QTest::newRow("dollar, binary and call") << "select $$0x41 getdate()$$" << QString() << same;
        // Only the tag that opened the text closes it: $b$ is content, and the N after the last
        // $a$ is outside again.
        QTest::newRow("dollar, nested tag")
            << "select $a$ $b$ N'x' $b$ $a$, N'y'" << QString() << "select $a$ $b$ N'x' $b$ $a$, 'y'";
        QTest::newRow("dollar, unclosed") << "select $a$ N'x'" << QString() << same;
        // Neither $1 nor the $b$ within a name opens a dollar literal. If one did, N'x' would keep
        // its N.
        QTest::newRow("parameter and name")
            << "select $1, a$b$c, N'x'" << QString() << "select $1, a$b$c, 'x'";
        // In an E literal \' does not end the text, so everything up to the apostrophe after 0x41
        // stays as it is.
        QTest::newRow("escape string")
            << R"(select E'it\'s N''x'' 0x41', N'y')" << QString() << R"(select E'it\'s N''x'' 0x41', 'y')";
        QTest::newRow("escape string, lower case")
            << R"(select e'\\', 0x41)" << QString() << R"(select e'\\', decode('41', 'hex'))";
        // A backslash in a U& literal does not escape the apostrophe and must not be doubled.
        QTest::newRow("unicode string") << R"(select U&'\0041 N''x'' 0x41 \')" << QString() << same;
    }

    void LiteralsAndSeparatorsStayAsTheyAre()
    {
        QFETCH(QString, statement);
        QFETCH(QString, sqlite);
        QFETCH(QString, postgres);
        if (!sqlite.isNull())
            QCOMPARE(AdaptToSqlite(statement), sqlite == "=" ? statement : sqlite);
        QCOMPARE(AdaptToPostgres(statement), postgres == "=" ? statement : postgres);
    }

    void NamesAreQuotedOnlyWhereTheyHaveToBe()
    {
        const struct {
            QString Name;
            bool IsPlain;
        } names[] = {{"CODE", true}, {"受注_2", true}, {"_x", true},   {"my col", false},
                     {"1st", false}, {"a$b", false},   {"a-b", false}, {"", false}};
        // The message names the entry, since a failure inside the loop would not tell which one it
        // was.
        for (const auto& [name, isPlain] : names)
            QVERIFY2(IsPlainName(name) == isPlain, qPrintable(name));
        QCOMPARE(QuotedName(u"a\"b]"), "\"a\"\"b]\"");
        // Only the closing mark of the chosen style is doubled: the bracket here, the quotation
        // mark in the line before.
        QCOMPARE(QuotedName(u"a\"b]", true), "[a\"b]]]");

        // The engines are asked in the words' own case and in others.
        const struct {
            // An engine's keyword that may still stand as a bare name, such as abort in SQLite,
            // counts as not reserved.
            QString Name;
            bool Sqlite, Postgres, SqlServer;
        } words[] = {{"Order", true, true, true},         {"user", false, true, true},
                     {"LIMIT", true, true, false},        {"key", false, false, true},
                     {"current_user", false, true, true}, {"abort", false, false, false},
                     {"name", false, false, false},       {"zone", false, false, false}};
        for (const auto& [name, sqlite, postgres, sqlServer] : words) {
            QVERIFY2(IsReservedWord(name, SqlEngine::Sqlite) == sqlite, qPrintable(name));
            QVERIFY2(IsReservedWord(name, SqlEngine::Postgres) == postgres, qPrintable(name));
            QVERIFY2(IsReservedWord(name, SqlEngine::SqlServer) == sqlServer, qPrintable(name));
        }
    }
};

QTEST_APPLESS_MAIN(DialectsTest)
#include "DialectsTest.moc"
