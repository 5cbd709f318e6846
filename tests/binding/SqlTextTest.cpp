/*
 * Checks how name=value entries become insert and update statements, and how text is padded to a
 * display width. Each data row goes through FormatSQLText once per statement kind, and line ends
 * are turned into bars so that a whole statement fits in one expected string.
 */
#include <kivaro/binding/logic/SqlText.h>

#include <QTest>

using namespace Kivaro;

class SqlTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void LaysOutStatements_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("indent");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("update");

        // "no name" has no equals sign and yields no column; NAME is split at its first one, so
        // the one inside the quotes stays in the value.
        const QStringList list = {"CODE='001'", "no name", "NAME=N'a=c'", "数量=5"};
        QTest::newRow("one line") << list << "　T " << 2048 << ""
                                  << "insert into T|      (CODE , NAME ,数量)|values('001',N'a=c',   5)||"
                                  << "update T set|CODE='001',NAME=N'a=c',数量=5|";
        QTest::newRow("wrapped and indented")
            << list << "T" << 12 << "  "
            << "insert into T|\t(CODE , NAME |  ,数量)|values\t('001',N'a=c'|  ,   5)||"
            << "update  T set|   CODE='001',NAME=N'a=c'|  ,数量=5|";
        // Width 0 puts each cell on its own line, and an empty table name drops the opening line.
        QTest::newRow("a cell a line, no table")
            << list << "" << 0 << ""
            << "      (CODE |,NAME  |,数量)|values('001'|,N'a=c'|,5   )||"
            << "CODE='001'|,NAME=N'a=c'|,数量=5|";
        QTest::newRow("no column") << QStringList{"=1", "x"} << "T" << 2048 << ""
                                   << ""
                                   << "";
    }

    void LaysOutStatements()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, table);
        QFETCH(int, width);
        QFETCH(QString, indent);
        QTEST(FormatSQLText(list, true, table, width, indent).replace("\r\n", "|"), "insert");
        QTEST(FormatSQLText(list, false, table, width, indent).replace("\r\n", "|"), "update");
    }

    void PadsByDisplayWidth()
    {
        QCOMPARE(AlignCenterText(u" AB", 5), " AB  ");
        // Text wider than the asked width comes back whole.
        QCOMPARE(AlignCenterText(u"AB", 1), "AB");
        QCOMPARE(AlignRightText(u"ｱ", 4, u'＊'), "＊＊ｱ");
        // The character is a surrogate pair and uses four of the five columns, which leaves one
        // dot.
        QCOMPARE(AlignLeftText(u"𠮷", 5, u'.'), "𠮷.");
    }
};

QTEST_APPLESS_MAIN(SqlTextTest)
#include "SqlTextTest.moc"
