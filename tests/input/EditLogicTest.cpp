/*
 * Checks the plain functions behind the edits, with no widget built: reading and formatting
 * numbers, validating a text against a ValueType, comparing two texts, rounding, following an
 * input method's preedit texts and sorting rectangles into rows. Two tests are table-driven: a
 * slot ending in _data fills the rows, and the slot of the same name runs once per row. The others
 * call the functions directly, and no state passes from one test to another.
 */
#include <kivaro/input/logic/ChainOrder.h>
#include <kivaro/input/logic/NumberText.h>
#include <kivaro/input/logic/Reading.h>
#include <kivaro/input/logic/TypedValues.h>
#include <kivaro/input/logic/Validation.h>

#include <QTest>

#include <limits>

using namespace Kivaro;
using namespace Kivaro::SEdit;

class EditLogicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numberTexts()
    {
        // Scaled() counts ten-thousandths, so 1,234.5 gives 12345000. A fifth decimal of 5 goes to
        // the even neighbour: 12345.5 becomes 12346, but 12344.5 becomes 12344.
        QCOMPARE(UnformatToCurrency(u"1,234.5").Scaled(), 12345000);
        QCOMPARE(UnformatToCurrency(u"1.23455").Scaled(), 12346);
        QCOMPARE(UnformatToCurrency(u"1.23445").Scaled(), 12344);
        for (const QString unreadable : {"", " 12", ",,", "12a", "1-2", "1.2.3", "1E3"})
            QCOMPARE(UnformatNumber(unreadable), "0");
        QCOMPARE(UnformatNumber(u"-3.50"), "-3.5");
        QCOMPARE(UnformatNumber(u"+007"), "7");
        QCOMPARE(UnformatNumber(u"1234567890123456789012345"), "1234567890123456789012345");
        QCOMPARE(FormatCommaText(u"1234.5", 2), "1,234.50");
        // Unlike UnformatNumber, this function does not read past separators: a text that already
        // has a comma counts as zero.
        QCOMPARE(FormatCommaText(u"1,234", 2), "0.00");
        QCOMPARE(FormatCommaText(u" ", 2), "0");
    }

    void validation_data()
    {
        QTest::addColumn<ValueType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<TErrorType>("error");
        // The running number keeps the row names distinct, since texts such as "0" occur in
        // several rows.
        int rows = 0;
        const auto valid = [&](const ValueType& type, const char* text, const QString& formatted) {
            QTest::addRow("%d: %s", ++rows, text) << type << text << formatted << erNone;
        };
        // A refused text must come back exactly as it was typed, so the text also serves as the
        // expected result.
        const auto refused = [&](const ValueType& type, const char* text, TErrorType error) {
            QTest::addRow("%d: %s", ++rows, text) << type << text << text << error;
        };
        constexpr qint64 most = std::numeric_limits<qint64>::max();

        valid({.Need = true}, "", "");
        // The default upper limit is already in force: a type that sets no maximum refuses 5.
        refused({ntInteger}, "5", erMaxValue);
        valid({ntInteger, ctMinus, 0, 100, -10}, "1,5", "15");
        // Zero is blanked before the lower limit can refuse it, although 0 is below the minimum of
        // 10.
        valid({ntInteger, ctMinus, 0, 100, 10}, "0", "");
        refused({ntInteger, ctMinus, 0, 100, -10}, "-11", erMinValue);
        refused({.NumericType = ntInteger, .Need = true}, " ", erNeeded);
        valid({ntExtend, ctPeriod | ctConmma, 2, 10000}, "1234.567", "1,234.57");
        // The half goes up here, to .57, whereas reading a currency in numberTexts sends a half to
        // the even digit.
        valid({ntExtend, ctPeriod, 2, 10000}, "1234.565", "1234.57");
        refused({ntExtend, ctPeriod, 4, 10}, "10.0001", erMaxValue);
        refused({ntExtend, ctPeriod, 4, 10}, "-0.0001", erMinValue);
        valid({ntCurrency, ctPeriod | ctConmma, 4, most, -most}, "922337203685477.5807",
              "922,337,203,685,477.5807");
        refused({ntCurrency, ctPeriod, 0, 9999}, "99999999999999999999", erMaxValue);
        // The limits count whole units, so -most alone would let this value through. It is refused
        // because it lies outside what 64 bits of ten-thousandths can hold.
        refused({ntCurrency, ctPeriod, 0, most, -most}, "-922337203685478", erMinValue);

        // The maximum sets the width: 99999 has five digits, so 42 is padded to 00042.
        const ValueType code{ntZeroFillInteger, {}, 0, 99999};
        valid(code, "42", "00042");
        valid(code, "0", "");
        refused(code, "100000", erMaxValue);
        refused(code, "99999999999999999999", erMaxValue);
        valid({ntZeroFillInteger, {}, 0, 99999, 0, false, true}, "0", "00000");
        valid({ntZeroFillInteger, {}, 0, 99999, 0, false, true}, "", "00000");
        valid({ntZeroFillInteger, {}, 0, most}, "1234567890123456", "0001234567890123456");

        valid({ntDateym}, "2012/4", "2012/04");
        valid({ntDateymd}, "2012/2/29", "2012/02/29");
        valid({ntDateymd}, "4/5", QString("%1/04/05").arg(QDate::currentDate().year()));
        valid({ntDateymd}, " ", "");
        refused({ntDateym}, "2012/13", erDate);
        for (const char* text : {"2012/2/31", "2012/13/1", "20120405", "9:30", "2012/4/5 9:30", "2012/4/5/6"})
            refused({ntDateymd}, text, erDate);
        refused({.NumericType = ntDateymd, .Need = true}, "", erNeeded);
        valid({ntTimehm}, "9:5", "09:05");
        valid({ntTimehms}, "9:5:7", "09:05:07");
        refused({ntTimehm}, "25:00", erTime);
        refused({ntTimehms}, "9:60:00", erTime);
    }

    void validation()
    {
        QFETCH(ValueType, type);
        QFETCH(QString, text);
        const Formatted result = FormatValue(type, text, {}, false);
        QTEST(result.Text, "formatted");
        QTEST(result.Error, "error");
    }

    void aZeroIsShownAsCommittedUntilTheUserTypes()
    {
        // The third argument of FormatValue is the committed text and the fourth tells whether the
        // user has typed. An untouched zero keeps its committed form, "0.00".
        const ValueType type{.NumericType = ntExtend, .ZeroDisp = true};
        QCOMPARE(FormatValue(type, "0", "0.00", false).Text, "0.00");
        QCOMPARE(FormatValue(type, "0", "0.00", true).Text, "0");
    }

    void comparesValuesNotTexts()
    {
        QVERIFY(Compare({ntExtend}, "1,000", "1000.0"));
        // A blank equals zero unless ZeroDisp makes a shown zero a value of its own, as the next
        // check has it.
        QVERIFY(Compare({ntExtend}, "", "0"));
        QVERIFY(!Compare({.NumericType = ntExtend, .ZeroDisp = true}, "", "0"));
        QVERIFY(!Compare({ntZeroFillInteger}, "1234567890123456", "1234567890123457"));
        QVERIFY(Compare({ntTimehm}, "9:00", "09:00"));
        QVERIFY(!Compare({ntTimehm}, "10:00", "09:00"));
        QVERIFY(Compare({ntDateym}, "", "1900/01"));
        QVERIFY(Compare({}, " a", "a "));
    }

    void rounding()
    {
        QCOMPARE(ReadRounded(u"2.5", Rounding::Nearest), 3);
        // Nearest sends a half upwards, not away from zero: 2.5 gives 3 and -2.5 gives -2.
        QCOMPARE(ReadRounded(u"-2.5", Rounding::Nearest), -2);
        QCOMPARE(ReadRounded(u"-2.5001", Rounding::Nearest), -3);
        QCOMPARE(ReadRounded(u"2.0001", Rounding::Up), 3);
        QCOMPARE(ReadRounded(u"-2.9", Rounding::Up), -2);
        QCOMPARE(ReadRounded(u"-2.9", Rounding::TowardsZero), -2);
        // This is 2^53 + 1, which a double cannot hold, so a detour through double would return a
        // neighbour.
        QCOMPARE(ReadRounded(u"9007199254740993", Rounding::Nearest), 9007199254740993);
    }

    void readings_data()
    {
        QTest::addColumn<QStringList>("preedits");
        QTest::addColumn<QString>("reading");
        QTest::newRow("kanji") << QStringList{"y", "や", "やm", "やま", "やまだ", "山田"} << "ﾔﾏﾀﾞ";
        QTest::newRow("candidates") << QStringList{"ほし", "星", "☆", "ホシ", "hoshi"} << "ﾎｼ";
        QTest::newRow("corrected") << QStringList{"やまだ", "山田", "やま", "やまの", "山の"} << "ﾔﾏﾉ";
        // A trailing full-width n still counts as the kana for n when the conversion comes. In the
        // "letters" row, with no kana before it, it stays a letter.
        QTest::newRow("final n") << QStringList{"けｎ", "健"} << "ｹﾝ";
        QTest::newRow("katakana mode") << QStringList{"ヴァ", "ヴァー・ジ"} << "ｳﾞｧｰ･ｼﾞ";
        QTest::newRow("letters") << QStringList{"ａ", "ａｎ"} << "an";
        // The empty preedit drops the reading collected so far, and a kanji alone supplies no new
        // one.
        QTest::newRow("cancelled") << QStringList{"やま", "", "山"} << "";
    }

    void readings()
    {
        QFETCH(QStringList, preedits);
        Reading reading;
        for (const QString& preedit : preedits)
            reading.Follow(preedit);
        QTEST(reading.Of(preedits.last()), "reading");
    }

    void rowsAreBandsOfFourPixels()
    {
        // Centres 3 and -3 share a row, as both give 0 when divided by 4 in integers, while 7
        // gives 1 and 8 gives 2. Within a row the indices run from left to right, hence 3 before
        // 2.
        const auto centredAt = [](int x, int y) { return QRect(x, y - 10, 50, 20); };
        QCOMPARE(RowsOf({centredAt(0, 8), centredAt(60, 7), centredAt(60, -3), centredAt(0, 3)}),
                 (FieldRows{{3, 2}, {1}, {0}}));
    }
};

QTEST_APPLESS_MAIN(EditLogicTest)
#include "EditLogicTest.moc"
