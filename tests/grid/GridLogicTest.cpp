#include <kivaro/grid/logic/CellText.h>
#include <kivaro/grid/logic/CellValues.h>
#include <kivaro/grid/logic/KeyFilter.h>
#include <kivaro/platform/Exception.h>

#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;
using namespace Kivaro::SDBGrid;

namespace {

ColumnFormat Typed(TSNumericType type, int decimals = 0)
{
    ColumnFormat format;
    format.SetNumericType(type);
    format.SetfpLength(decimals);
    return format;
}

EraTable ErasWith(const QStringList& added, const QString& removed = {})
{
    QStringList lines = EraTable().Lines() + added;
    lines.removeAll(removed);
    return EraTable(lines);
}

} // namespace

class GridLogicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeDecidesLimitsAndCharacters()
    {
        const struct {
            TSNumericType Type;
            double Min, Max;
            int Length;
            TSCharTypes Chars;
        } cases[] = {
            {ntgInteger, -2147483648., 2147483647., 10, ctgMinus | ctgConmma},
            {ntgZeroFillInteger, 0, 99999, 5, {}},
            {ntgCurrency, -2147483648., 2147483647., 12, ctgMinus | ctgConmma},
            {ntgDateymd, 0, 0, 10, {}},
            {ntgTimehms, 0, 0, 8, {}},
            {ntgWareki, 0, 0, 7, ctgConmma},
        };
        for (const auto& c : cases) {
            const ColumnFormat format = Typed(c.Type);
            QCOMPARE(double(format.MinValue), c.Min);
            QCOMPARE(double(format.MaxValue), c.Max);
            QCOMPARE(format.MaxLength, c.Length);
            QCOMPARE(format.CharTypes, c.Chars);
        }
    }

    void periodGoesWithDecimals()
    {
        ColumnFormat format = Typed(ntgExtend);
        format.SetCharTypes(format.CharTypes | ctgPeriod | ctgQuoted);
        QCOMPARE(format.CharTypes, ctgMinus | ctgConmma);
        format.MaxLength = 3;
        format.SetfpLength(2);
        format.SetfpLength(11);
        QCOMPARE(format.fpLength, 2);
        QCOMPARE(format.MaxLength, 7);

        ColumnFormat untyped = format;
        untyped.SetNumericType(ntgDontCare);
        QCOMPARE(untyped.fpLength, 2);
        QCOMPARE(untyped.CharTypes, ctgPeriod | ctgConmma);

        format.SetCharTypes(ctgMinus);
        QCOMPARE(format.fpLength, 0);
        QCOMPARE(Typed(ntgInteger, 3).fpLength, 0);
    }

    void limitsStayConsistent()
    {
        ColumnFormat whole = Typed(ntgInteger);
        QCOMPARE(whole.SetMaxValue(12345678901, false), "絶対値が大きすぎます(Max10桁)");
        QCOMPARE(whole.SetMaxValue(99.9L, false), "");
        QVERIFY(whole.MaxValue == 99 && whole.MaxLength == 2);
        QCOMPARE(whole.SetMinValue(1.5E-7L, false), "");
        QVERIFY(whole.MinValue == 0 && whole.CharTypes == ctgConmma);
        QCOMPARE(whole.SetMinValue(100, false), "最小値が最大値を上回っています");
        QCOMPARE(whole.SetMaxValue(5, false), "最大値が最小値を下回っています");
        QVERIFY(whole.MinValue == 99 && whole.MaxValue == 99);

        ColumnFormat price = Typed(ntgExtend, 2);
        QCOMPARE(price.SetMaxValue(3e9, true), "設計時には-2147483648～2147483647しか指定できません。");
        QCOMPARE(price.SetMaxValue(3e9, false), "");
        QCOMPARE(price.MaxLength, 14);
        QCOMPARE(price.SetMinValue(-1e18L, false), "絶対値が大きすぎます(Max18桁)");

        QCOMPARE(Typed(ntgZeroFillInteger).SetMinValue(-1, false),
                 "ZeroFillInteger にはマイナスは使えません");
    }

    void entriesAreFormattedOrRefused()
    {
        const struct {
            TSNumericType Type;
            const char* Typed;
            const char* Shown;
            TSErrorType Error = ergNone;
        } cases[] = {
            {ntgInteger, "1234", "1,234"},
            {ntgInteger, "abc", "0"},
            {ntgInteger, " ", " "},
            {ntgInteger, "2147483648", "2147483648", ergMaxValue},
            {ntgExtend, "-1,234.567", "-1,234.57"},
            {ntgExtend, "-3e9", "-3e9", ergMinValue},
            {ntgZeroFillInteger, "42", "00042"},
            {ntgZeroFillInteger, "1,000", "00000"},
            {ntgZeroFillInteger, "", ""},
            {ntgZeroFillInteger, "-1", "-1", ergMinValue},
            {ntgDateym, "2012/4", "2012/04"},
            {ntgDateym, "2012/13", "2012/13", ergDate},
            {ntgDateym, "", "", ergDate},
            {ntgDateymd, "2012/2/29", "2012/02/29"},
            {ntgDateymd, "2012/2/31", "2012/2/31", ergDate},
            {ntgTimehm, "9:5", "09:05"},
            {ntgTimehm, "25:00", "25:00", ergTime},
            {ntgTimehms, "9:5:7", "09:05:07"},
            {ntgWareki, "999", "999"},
        };
        for (const auto& c : cases) {
            QString text = c.Typed;
            QCOMPARE(FormatEntry(Typed(c.Type, 2), text), c.Error);
            QCOMPARE(text, c.Shown);
        }

        ColumnFormat plain = Typed(ntgExtend, 2);
        plain.SetCharTypes(ctgPeriod);
        plain.ZeroDisp = true;
        QString empty, large = "1,234";
        FormatEntry(plain, empty);
        FormatEntry(plain, large);
        QCOMPARE(empty + ' ' + large, "0.00 1234.00");
    }

    void keysAreFilteredByType()
    {
        using enum KeyVerdict;
        const struct {
            TSNumericType Type;
            EditorState Editor;
            char32_t Key;
            KeyVerdict Verdict;
            char32_t Becomes = Key;
        } cases[] = {
            {ntgDateymd, {}, U'.', Keep, U'/'},    {ntgDateymd, {}, U':', Keep, U'/'},
            {ntgTimehm, {}, U'+', Keep, U':'},     {ntgTimehm, {}, U'/', Drop},
            {ntgTimehm, {}, U'a', Reject},         {ntgExtend, {}, U':', Drop},
            {ntgExtend, {}, U'*', Reject},         {ntgExtend, {}, U',', Reject},
            {ntgExtend, {"1.2", 3}, U'5', Keep},   {ntgExtend, {"1.25", 2}, U'5', Drop},
            {ntgExtend, {"1.25", 1}, U'5', Keep},  {ntgExtend, {"-1", 2}, U'-', Check},
            {ntgExtend, {"-1", 0, 2}, U'-', Keep}, {ntgDontCare, {}, U'あ', Check},
        };
        for (const auto& c : cases) {
            char32_t key = c.Key;
            QCOMPARE(FilterKey(Typed(c.Type, 2), c.Editor, key), c.Verdict);
            QCOMPARE(key, c.Becomes);
        }
        QVERIFY(!AdmitsCharacter(Typed(ntgExtend, 2), "1.", U'.'));
        QVERIFY(!AdmitsCharacter(Typed(ntgInteger), "1", U'.'));
        QVERIFY(AdmitsCharacter({}, "1.", U'.'));
    }

    void integersAreRounded()
    {
        const struct {
            const char* Cell;
            qint64 Round, Up, Trunc;
        } cases[] = {
            {"2.5", 3, 3, 2}, {"2.4", 2, 3, 2}, {"2.01", 2, 3, 2}, {"3", 3, 3, 3}, {"-2.5", -2, -2, -2}};
        for (const auto& c : cases) {
            QCOMPARE(ReadInteger(Typed(ntgExtend), c.Cell, u"").Value, c.Round);
            QCOMPARE(ReadInteger(Typed(ntgExtend), c.Cell, u"RoundUp").Value, c.Up);
            QCOMPARE(ReadInteger(Typed(ntgExtend), c.Cell, u"TRUNC").Value, c.Trunc);
        }
        QCOMPARE(ReadInteger(Typed(ntgDateym), "2012/01", u"").Value, 40909);
        QCOMPARE(ReadInteger(Typed(ntgDateym), "", u"").Report, "1900/01/01");
        QCOMPARE(ReadInteger(Typed(ntgTimehm), "12:00", u"").Report, "Invalid Value Field");
        QCOMPARE(ReadInteger(Typed(ntgExtend), "1e30", u"").Report, "Invalid Format");
    }

    void datesAreReadWithAReport()
    {
        const struct {
            TSNumericType Type;
            const char* Cell;
            double Value;
            const char* Report;
        } cases[] = {
            {ntgDateymd, "2012/01/06", 40914, "2012/01/06"},
            {ntgDateymd, "", 2, "1900/01/01"},
            {ntgDateymd, "x", -1, "Invalid Format"},
            {ntgDateym, "", 2, "Invalid Format"},
            {ntgTimehm, "18:00", 0.75, "18:00:00"},
            {ntgTimehm, "", 0, "00:00"},
            {ntgTimehms, "", 0, "00:00:00"},
            {ntgWareki, " 4240106", 40914, "平成24年 1月 6日"},
            {ntgWareki, "4240231", -1, "Invalid Format"},
            {ntgInteger, "1", -1, "Not Date Field"},
        };
        for (const auto& c : cases) {
            const auto reading = ReadDate(Typed(c.Type), c.Cell, EraTable(), u"");
            QCOMPARE(reading.Value, c.Value);
            QCOMPARE(reading.Report, c.Report);
        }
    }

    void masksShapeWhatIsShown()
    {
        const struct {
            TSNumericType Type;
            const char* Mask;
            const char* Cell;
            const char* Shown;
        } cases[] = {
            {ntgInteger, "#,##0円", "1,234", "1,234円"},
            {ntgDateymd, "m月d日", "2012/01/06", "1月6日"},
            {ntgDateymd, "m月d日", "", ""},
            {ntgDateymd, "m月d日", "1901/01/01", ""},
            {ntgTimehm, "h時nn分", "00:05", "0時05分"},
            {ntgTimehm, "h時nn分", "", ""},
            {ntgWareki, "%s%d%s%d%s%d%s", "4240106", "平成24年1月6日"},
            {ntgWareki, "", "5010101", "5010101"},
            {ntgDontCare, "000", "7", "7"},
        };
        for (const auto& c : cases)
            QCOMPARE(MaskedText(Typed(c.Type), c.Cell, EraTable(), QString(c.Mask)), c.Shown);
    }

    void erasBeginOnTheirFirstDay()
    {
        const EraTable four;
        const EraTable five = ErasWith({"5=令和", "5S=2018", "5G=2019/05/01"});
        const EraTable gap = ErasWith({}, "2G=4595");
        QCOMPARE(five.Lines().filter("G=").join(' '), "1G=-11435 2G=4595 3G=9856 4G=32516 5G=43586");

        QCOMPARE(four.DigitsOf(EncodeDate(1868, 9, 7)), "");
        QCOMPARE(four.DigitsOf(EncodeDate(1868, 9, 8) - 0.5), "1010908");
        QCOMPARE(four.DigitsOf(EncodeDate(1989, 1, 7) + 0.9), "3640107");
        QCOMPARE(four.DigitsOf(EncodeDate(1989, 1, 8)), "4010108");
        QCOMPARE(four.DigitsOf(EncodeDate(2088, 1, 1)), "");
        QCOMPARE(five.DigitsOf(EncodeDate(2019, 4, 30)), "4310430");
        QCOMPARE(five.DigitsOf(EncodeDate(2019, 5, 1)), "5010501");
        QCOMPARE(gap.DigitsOf(EncodeDate(1900, 1, 1)), "");
        QCOMPARE(gap.DigitsOf(EncodeDate(1926, 12, 25)), "3011225");
        QCOMPARE(ErasWith({}, "2=大正").Read("2030101", u"")->Text, " 3年 1月 1日");

        QVERIFY_THROWS_EXCEPTION(EConvertError, ErasWith({"5=令和", "5G=soon"}));
        QVERIFY_THROWS_EXCEPTION(EConvertError, four.Read("4240106", u"%d"));
    }

    void subValuesKeepQuotedSeparators()
    {
        QCOMPARE(WithSubValue("\"a;b\";c;d", u';', 1, "x").value(), "\"a;b\";x;d");
        QVERIFY(!WithSubValue("a;b", u';', 2, "x"));
    }
};

QTEST_GUILESS_MAIN(GridLogicTest)
#include "GridLogicTest.moc"
