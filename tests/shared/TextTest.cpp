/*
 * Pins down the text functions by literal examples: positions and counts in code points, widths in
 * half-width columns, half-width forms and the splitting of lists. Each `_data` method fills a
 * table, and Qt Test runs the method of the same name once for each of its rows.
 */
#include <kivaro/shared/Text.h>

#include <QTest>

using namespace Kivaro;

class TextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codePointsStayWhole()
    {
        // 𠮷 takes two UTF-16 units, so this text has four units but three characters. Positions
        // start at 1: position 0 or one past the end gives an empty text, and a count that is too
        // large stops at the end.
        QCOMPARE(CharCount(u"a𠮷b"), 3);
        QCOMPARE(CharCopy(u"a𠮷b", 2, 1), "𠮷");
        QCOMPARE(CharCopy(u"a𠮷b", 3, 9), "b");
        QCOMPARE(CharCopy(u"abc", 0, 2), "");
        QCOMPARE(CharCopy(u"abc", 4, 1), "");
        QCOMPARE(CharCopy(u"abc", 2, 0), "");
        QCOMPARE(CharCopy(u"", 2, 3), "");
        // The range is clipped to the three characters of "abc", but an empty text does not clip
        // it: there 2 and 3 give 2 to 4.
        QCOMPARE(CharRange(u"abc", 2, 5), (TCharRange{2, 3, 2}));
        QCOMPARE(CharRange(u"", 2, 3), (TCharRange{2, 4, 3}));
    }

    void widths()
    {
        QCOMPARE(HalfWidthLength(u"ｱA"), 2);
        QCOMPARE(HalfWidthLength(u"あ、Ａ"), 6);
        QCOMPARE(HalfWidthLength(u"ａ"), 1);
        QCOMPARE(HalfWidthLength(u"𠮷"), 2);
        QCOMPARE(HalfWidthLengthOfUnits(u"𠮷"), 4);
        // The first character that would cross the limit ends the cut: あい takes 4 of 5, う would
        // make it 6, and the A behind it is not pulled forward although it would fit.
        QCOMPARE(CutToHalfWidth(u"あいうA", 5), "あい");
        QCOMPARE(CutToHalfWidth(u"a𠮷b", 3), "a𠮷");
        QCOMPARE(CutToHalfWidth(u"a𠮷b", 2), "a");
    }

    void halfWidthForms()
    {
        // Some full-width signs stay as they are, here ・, ， and ＼, while 、 becomes a plain comma
        // and ￥ a backslash. ガ becomes two characters, the kana and its voiced mark.
        QCOMPARE(ToHalfWidth(u"ＡＢ１ガ・～\u3000”’、￥，＼。あ"), "AB1ｶﾞ・~ \"',\\，＼｡あ");
        // Appended, the same forms after what the text held, for a text that changes and one that does not.
        QString appended = "F=";
        AppendHalfWidth(appended, u"ＣＯＤＥ");
        AppendHalfWidth(appended, u"_no");
        QCOMPARE(appended, "F=CODE_no");

        // Unicode's own decomposition leads each half-width kana back to where it came from.
        int converted = 0;
        for (char16_t code = u'ァ'; code <= u'ー'; ++code) {
            const QString kana{QChar(code)};
            if (const QString half = ToHalfWidth(kana); half != kana) {
                QCOMPARE(half.normalized(QString::NormalizationForm_KC), kana);
                ++converted;
            }
        }
        // The loop skips what ToHalfWidth leaves alone, so only this count fails when a conversion
        // gets lost.
        QCOMPARE(converted, 81);
    }

    void theKeysBehindAnInputMethodsSigns_data()
    {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("keys");
        // Here ・ becomes a slash and 。 a point, which ToHalfWidth does not do. The rows also spell
        // the minus in four ways, the long vowel mark among them.
        QTest::newRow("hiragana") << "−４５ ー１２。５ ２０２４・４・５ １２：３０ １、２３４"
                                  << "-45 -12.5 2024/4/5 12:30 1,234";
        QTest::newRow("full-width") << "－１２．５ ２０２４／４／５ １，２３４"
                                    << "-12.5 2024/4/5 1,234";
        QTest::newRow("half-width katakana") << "ｰ12｡5 2024･4･5 1､234"
                                             << "-12.5 2024/4/5 1,234";
        QTest::newRow("no sign") << "ア円"
                                 << "ｱ円";
    }

    void theKeysBehindAnInputMethodsSigns()
    {
        QFETCH(QString, committed);
        QTEST(ToKeyCharacters(committed), "keys");
    }

    void splitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("items");
        const auto row = [](const char* text, const char* separator, const QStringList& items) {
            QTest::addRow("%s at %s", text, separator) << text << separator << items;
        };
        row("a;;b", ";", {"a", "", "b"});
        row("", ";", {""});
        row("a;\"", ";", {"a", ""});
        row("\"x;y\";z", ";", {"x;y", "z"});
        // Text right behind the closing quote displaces a quoted start, so only c is left. In the
        // next row the quotes come after an x and their content is kept; the quote left open there
        // runs to the end, separator included.
        row("\"ab\"c;d", ";", {"c", "d"});
        row("x\"ab\"\"cd\";\"d;", ";", {"xabcd", "d;"});
        row("a;;b", ";;", {"a;;b"});
    }

    void splitting()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QStringList, items);
        // The old entry must be gone afterwards: the call replaces the list and does not add to
        // it.
        QStringList list{"old"};
        QCOMPARE(Line_GetS(text, separator, list), items.size());
        QCOMPARE(list, items);
    }
};

QTEST_APPLESS_MAIN(TextTest)
#include "TextTest.moc"
