/*
 * Checks the conversions between text and numbers, amounts, dates and patterns, partly against
 * literal results and partly by round trips. The slots share no state and need no application
 * object. Unreadable input shows in three ways: the Try functions and the Currency factories
 * return no value, the Def functions their fallback, and Format throws.
 */
#include <kivaro/platform/Exception.h>
#include <kivaro/platform/conversions/Dates.h>
#include <kivaro/platform/conversions/Format.h>
#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/platform/conversions/Strings.h>

#include <QRandomGenerator>
#include <QTest>

#include <limits>

using namespace Kivaro::Platform;

class ConversionsTest : public QObject
{
    Q_OBJECT

    using Limits = std::numeric_limits<qint64>;

private Q_SLOTS:
    void WritesTheDigitsThatWereMeant()
    {
        QCOMPARE(FloatToStr(0.1), "0.1");
        QCOMPARE(FloatToStr(0.1L + 0.2L), "0.3");
        QCOMPARE(FloatToStr(-0.0), "0");
        QCOMPARE(FloatToStr(1e-10), "0.0000000001");
        QCOMPARE(FloatToStr(-1.5e300), "-1.5E300");
        QCOMPARE(FloatToStr(Limits::min()), "-9223372036854775808");
        // The double nearest to 2.675 lies slightly below it, yet the result is 2.68: rounding
        // goes by the decimal digits that were meant, and halves go away from zero, as -0.5 shows.
        QCOMPARE(FormatFixed(2.675, 2), "2.68");
        QCOMPARE(FormatFixed(-0.5, 0), "-1");
        // A value that rounds to zero loses its minus sign.
        QCOMPARE(FormatFixed(-0.004, 2), "0.00");
        QCOMPARE(FormatFixed(999999.995, 2, true), "1,000,000.00");
        // The width counts digits only; the sign comes on top.
        QCOMPARE(ZeroFilled(-42, 5), "-00042");
    }

    void EveryDigitOfAnAmountOrIntegerSurvivesFloatingPoint()
    {
        // The fixed seed gives the same numbers on every run, so a failure can be repeated.
        QRandomGenerator random(1);
        for (int i = 0; i < 20000; ++i) {
            // Shifts of 0, 7, 14 and 21 bits vary the magnitude and keep the sign. The longest
            // values have 19 digits, more than the 53 bits of a double can hold.
            const qint64 bits = static_cast<qint64>(random.generate64()) >> (i % 4 * 7);
            const QString integer = QString::number(bits);
            QCOMPARE(FloatToStr(StrToFloatDef(integer, 0)), integer);

            // An amount has four decimals, so the point goes before the last four digits: 1234567
            // becomes 123.4567, whose scaled value is 1234567 again.
            const QString amount = QString(integer).insert(integer.size() - 4, u'.');
            QCOMPARE(StrToFloatDef(amount, 0), std::strtold(qPrintable(amount), nullptr));
            QCOMPARE(FormatFixed(StrToFloatDef(amount, 0), 4), amount);
            QCOMPARE(Currency::FromFloat(Currency::FromScaled(bits).ToFloat())->Scaled(), bits);
        }
    }

    void AmountsRoundToEvenAndKnowTheirRange()
    {
        // Scaled counts ten-thousandths, and exact halves go to the even neighbour: 0.5 gives 0
        // and -1.5 gives -2, while anything above a half rounds up.
        QCOMPARE(Currency::FromText(u"0.00005")->Scaled(), 0);
        QCOMPARE(Currency::FromText(u"-0.00015")->Scaled(), -2);
        QCOMPARE(Currency::FromText(u"0.000050001")->Scaled(), 1);
        QCOMPARE(Currency::FromText(u"-922337203685477.5808")->Scaled(), Limits::min());
        // One unit beyond the largest 64-bit number, though its negative still fits. Round, in
        // contrast, stops at the limit.
        QVERIFY(!Currency::FromText(u"922337203685477.5808"));
        QVERIFY(!Currency::FromFloat(std::numeric_limits<double>::quiet_NaN()));
        QCOMPARE(Round(2.5), 2);
        QCOMPARE(Round(1e30), Limits::max());
        QCOMPARE(Trunc(-2.9), -2);
    }

    void ReadsOnlyNumbers()
    {
        QCOMPARE(StrToFloatDef(u" +.5e1 ", 0), 5.0L);
        QCOMPARE(StrToFloatDef(u"1e40", 0), 1e40L);
        for (const QString text : {"", "-", ".", "1,234", "1-2", "1.2.3", "1e", "inf", "１", "1e99999"})
            QVERIFY2(!TryStrToFloat(text), qPrintable(text));
        // Integers refuse a point or an exponent even when the value is whole, and the last text
        // is one too large.
        for (const QString text : {"1.0", "1e2", "9223372036854775808"})
            QVERIFY2(!TryStrToInt64(text), qPrintable(text));
        QCOMPARE(StrToIntDef(u"2147483648", -1), -1);
        // The ideographic space is not trimmed, unlike the ASCII blanks.
        QCOMPARE(Trim("\t　a \r\n"), "　a");
    }

    void FormatsByMask()
    {
        // Rounding comes before the choice of section and exponent: -0.01 becomes zero and takes
        // the third section, and 99960 becomes 10.00E+04, hence 1.00E+05. Literals inside a mask
        // split the digits, so 600042 fills "000-0000" as 060-0042.
        const struct {
            QString Mask;
            double Value;
            QString Text;
        } cases[] = {
            {"#,###", 0, ""},
            {"#,###", 1234567.5, "1,234,568"},
            {"-#,###", -500, "--500"},
            {"-#", 0, "-"},
            {"#.##", 0.05, ".05"},
            {".00", 12.3, "12.30"},
            {"#0.####", -0.00001, "0"},
            {"0.0#", 7, "7.0"},
            {"000-0000", 600042, "060-0042"},
            {"'#'0\";\"円", 5, "#5;円"},
            {"0.0;(0.0);-", -1.25, "(1.3)"},
            {"0.0;(0.0);-", -0.01, "-"},
            {"0.00E+00", 99960, "1.00E+05"},
            {"0.0e-0", 0.00123, "1.2e-3"},
            {"", 1.5, "1.5"},
        };
        for (const auto& [mask, value, text] : cases)
            QCOMPARE(FormatFloat(mask, value), text);
    }

    void ReadsAndWritesDates()
    {
        const auto reread = [](QStringView text) {
            return FormatDateTime(u"yyyy/mm/dd hh:nn:ss.zzz", TryStrToDateTime(text).value());
        };
        QCOMPARE(StrToDate(u"2012/1/6"), 40914.0);
        QCOMPARE(StrToDate(u"4/5"), EncodeDate(QDate::currentDate().year(), 4, 5));
        QCOMPARE(reread(u"1/1/1 9:5:0"), "2001/01/01 09:05:00.000");
        // A time alone falls on day zero, 1899/12/30. Earlier days are negative, and their time
        // must still read forwards.
        QCOMPARE(reread(u"12:30"), "1899/12/30 12:30:00.000");
        QCOMPARE(reread(u"1868/9/8  6:00:01.5"), "1868/09/08 06:00:01.500");
        QCOMPARE(reread(u"9999/12/31 23:59:59.999"), "9999/12/31 23:59:59.999");
        for (const QString text :
             {"", "2012", "2012/2/31", "2012/13/1", "1/1/1 25:00", "1/1/1 9:5:0:0", "/1/1"})
            QVERIFY2(!TryStrToDateTime(text), qPrintable(text));

        QCOMPARE(FormatDateTime(u"YY年m月d日(ddd) h:mm AM/PM 'day'", 40914.55), "12年1月6日(金) 1:12 PM day");
        // The fraction lies within a hundredth of a millisecond of midnight, so rounding has to
        // carry into the next day and not show 24:00.
        QCOMPARE(FormatDateTime(u"mm/dd hh:nn", 40914.9999999999), "01/07 00:00");
        QCOMPARE(FormatDateTime(u"yyyy", 1e300), "");
    }

    void FillsPatterns()
    {
        const QString era = "平成";
        // "%0:" goes back to the first argument, and the precision of a text cuts it to that many
        // characters.
        QCOMPARE(Format(u"%s%2d|%-3d|%.2x|%.1n%%|%0:.1s", {era, 4, 5, 10, 1234.56}),
                 "平成 4|5  |0A|1,234.6%|平");
        for (const QString pattern : {"%d", "%s%s", "%q", "%"})
            QVERIFY_THROWS_EXCEPTION(EConvertError, Format(pattern, {era}));
    }
};

QTEST_APPLESS_MAIN(ConversionsTest)
#include "ConversionsTest.moc"
