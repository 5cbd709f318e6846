/*
 * Checks the calculators that turn a caption into a string of bar and gap widths, a readable
 * symbol and a check character, without a control or a window. Known symbols, refused captions and
 * random bytes go through the same Calculator type, so one loop can serve many symbologies. Where
 * the widths themselves matter, Modules or PostalBars bring them into the form of Zint's output
 * for comparison. A refused caption shows as an empty pattern, not as an exception.
 */
#include <kivaro/barcode/logic/BarPatterns.h>

#include "Tools.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace Kivaro::Bars;

namespace {

using Calculator = std::function<Pattern(Input&)>;

/// The modules of a pattern, with `wide` modules for a wide element of the two-width symbologies.
QByteArray Modules(std::string_view elements, int wide = 2)
{
    QByteArray modules;
    for (const char element : elements) {
        // An odd digit is a bar and an even one a gap; half the digit, rounded down, gives the
        // width. So 0 and 1 are one module, 2 and 3 are wide, 6 and 7 are four modules. With wide
        // = 3, "3010" becomes 111010.
        const int digit = element - '0';
        modules += QByteArray(digit / 2 == 1 ? wide : digit / 2 + 1, digit % 2 != 0 ? '1' : '0');
    }
    return modules;
}

/// The bars of a postal pattern, without the gaps.
QByteArray PostalBars(const std::string& caption)
{
    return QByteArray::fromStdString(Calc_CUSTOMER({.Caption = caption}).Elements).replace("0", "");
}

} // namespace

class BarPatternsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void symbols_data()
    {
        QTest::addColumn<Calculator>("calculator");
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("checkText");
        QTest::addColumn<int>("checkValue");
        // The expected symbol also names the row, so a failure shows which one it was.
        const auto row = [](const Calculator& calculator, const Input& input, const char* symbol,
                            const char* checkText, int checkValue) {
            QTest::newRow(symbol) << calculator << input << symbol << checkText << checkValue;
        };
        row(Calc_JAN, {"490123456789"}, "4901234567894", "4", 4);
        row(Calc_JAN, {"4901234"}, "49012347", "7", 7);
        row(Calc_UPC, {"03600029145"}, "036000291452", "2", 2);
        row(Calc_UPC, {"0425261"}, "04252614", "4", 4);
        row(Calc_ITF, {"12345", true}, "123457", "7", 7);
        // An even number of digits is needed. Four and the check digit make five, so a zero goes
        // in front: 12 + 3 + 6 + 1 = 22, and 8 are missing to 30.
        row(Calc_ITF, {"1234", true}, "012348", "8", 8);
        row(Calc_ITF, {"123"}, "0123", "", -1);
        // A check digit of 0 has the value 0, while -1 means that there is none or that it is no
        // number.
        row(Calc_ITF, {"00", true}, "0000", "0", 0);
        row(Calc_CTF, {"123", true}, "1236", "6", 6);
        row(Calc_IATA, {"124"}, "1243", "3", 3);
        // 12 + 24 + 13 + 14 + 3 + 9 = 75, and 75 modulo 43 is 32, the W. In the next row the text
        // hides it but the value stays.
        row(Calc_CODE39, {"CODE39", true, true}, "*CODE39W*", "W", 32);
        row(Calc_CODE39, {"CODE39", true, false}, "*CODE39*", "", 32);
        // 1 + 2 + 3 + 4 plus 16 for A and 17 for B is 43, and 5 are missing to 48, a multiple of
        // 16.
        row(Calc_NW7, {"1234", true, true, 'A', 'b'}, "a12345b", "5", 5);
        row(Calc_NW7, {"1C2", false, true, 'c', 'd', false}, "C1C2D", "", -1);
        row(Calc_CODE93, {"TEST93", false, true}, "(TEST93+6)", "+6", -1);
        row(Calc_CODE93, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", false, true}, "(ABCDEFGHIJKLMNOPQRSTUVWXYZ00)", "00",
            -1);
        // The shift character <$> counts 43, which is also the first check character. The second
        // is 2 x 43 + 43 = 129, modulo 47 is 35, the Z.
        row(Calc_CODE93, {"<$>", false, true}, "(<$><$>Z)", "<$>Z", -1);
        // 104 for start B, 99 for the switch, 2 x 12 and 3 x 34 give 329, and 329 modulo 103 is
        // 20.
        row(Calc_CODE128, {"<CODEC><12><34>", false, true, 'B'}, "B<CODEC><12><34><20>", "<20>", -1);
        row(Calc_CODE128, {"AAA", false, true, 'b'}, "AAAA<US>", "<US>", -1);
        row(Calc_CODE128, {"<<", false, true, 'A'}, "A<<<<", "<<", -1);
        row(Calc_CODE128, {"<eno", false, true, 'A'}, "A<eno<ENO>", "<ENO>", -1);
        row(Calc_CODE128, {"Ab<<1>>", false, false, 'B'}, "Ab<<1>>", "", -1);
        // The caption is filled with blanks to twenty characters, and the check character, here a
        // blank too, follows.
        row(Calc_CUSTOMER, {"1060071"}, "1060071              ", " ", -1);
        row(Calc_CUSTOMER, {"15400233-16-4"}, "15400233-16-4       5", "5", -1);
    }

    void symbols()
    {
        QFETCH(Calculator, calculator);
        QFETCH(Input, input);
        const Pattern pattern = calculator(input);
        QTEST(QString::fromStdString(pattern.Symbol), "symbol");
        QTEST(QString::fromStdString(pattern.CheckText), "checkText");
        QTEST(pattern.CheckValue, "checkValue");
    }

    void rejectedCaptions()
    {
        const std::vector<std::pair<Calculator, std::vector<std::string>>> cases{
            {Calc_JAN, {"", "4901234567894", "49012347", "49012x4"}},
            {Calc_UPC, {"", "1234567", "0123405", "0120003", "0123044", "036000291452", "0x25261"}},
            {Calc_ITF, {"", "12 3", "\x82\x50"}},
            {Calc_CODE39, {"", "code39", "*A*"}},
            {Calc_NW7, {"", "a123a"}},
            {Calc_CODE93, {"", "A<$", "A<x>B", "A!", "a"}},
            {Calc_CODE128, {"", "abc", "A<", "A>", "<ENQ>", "<CODEA>", "<CODEC>12", "<SHIFT>aa", "\t"}},
        };
        for (const auto& [calculator, captions] : cases) {
            for (const std::string& caption : captions) {
                Input input{caption};
                const Pattern pattern = calculator(input);
                QVERIFY2(pattern.Elements.empty() && pattern.Symbol.empty(), caption.c_str());
            }
        }
    }

    void anyBytesGiveDigitsOrNothing()
    {
        const std::vector<Calculator> calculators{Calc_JAN, Calc_UPC,    Calc_CODE39,  Calc_NW7,
                                                  Calc_ITF, Calc_CTF,    Calc_IATA,    Calc_MATRIX,
                                                  Calc_NEC, Calc_CODE93, Calc_CODE128, Calc_CUSTOMER};
        const std::string_view awkward = "0019AZ<<>>$ \x83";
        // The fixed seed gives the same captions in each run, so a failure can be repeated.
        QRandomGenerator random(1);
        for (int round = 0; round < 3000; ++round) {
            Input input{
                {}, round % 2 == 0, round % 3 == 0, static_cast<char>(round), static_cast<char>(round / 7)};
            // Mostly up to four characters, so that many captions are valid, and up to 29 in every
            // fourth round. Length 0 occurs too.
            for (int length = random.bounded(round % 4 == 0 ? 30 : 5); length > 0; --length)
                input.Caption +=
                    round % 5 == 0 ? static_cast<char>(random.generate()) : awkward[random.bounded(13)];
            for (const Calculator& calculator : calculators) {
                // Calculators get a reference they may write to, so each one starts from its own
                // copy.
                Input copy = input;
                // An empty pattern passes as well, since nothing is found in it.
                QCOMPARE(calculator(copy).Elements.find_first_not_of("01234567"), std::string::npos);
            }
        }
    }

    void zeroSuppression()
    {
        // The last short digit tells where the zeros go. In 0425261 the 1 belongs after 42: 0, 42,
        // 100, 00, 526. In 0123457 the 7 is itself the last digit: 0, 12345, 0000, 7.
        for (const auto& [e, a] : {std::pair{"0425261", "04210000526"},
                                   {"0123450", "01200000345"},
                                   {"0123453", "01230000045"},
                                   {"0123454", "01234000005"},
                                   {"0123457", "01234500007"}}) {
            QCOMPARE(UPCE2A(e), a);
            QCOMPARE(UPCA2E(a), e);
        }
        // The first has no run of zeros that fits, and the second does not begin with 0. Both give
        // an empty text.
        QCOMPARE(UPCA2E("03600029145"), "");
        QCOMPARE(UPCA2E("14210000526"), "");
    }

    // No reader knows these. Their start and stop characters differ between makers, the digits do not.
    void twoOfFiveDigitsEqualZints()
    {
        const auto check = [](const char* name, const Pattern& pattern, std::string_view start,
                              std::string_view stop) {
            std::string_view digits = pattern.Elements;
            QVERIFY2(digits.starts_with(start) && digits.ends_with(stop), name);
            digits = digits.substr(start.size(), digits.size() - start.size() - stop.size());
            const QByteArray expected = ZintRows({"-b", name, "--vers=1", "-d", "0123456789"}).first();
            // Ten digits and a check digit make eleven. With five wide or narrow bars and their
            // gaps a digit has ten elements and 14 modules; in the matrix code it has six elements
            // and 10 modules. The size is checked first because an empty row would be contained in
            // anything.
            QCOMPARE(Modules(digits, 3).size(), pattern.Elements.size() > 100 ? 11 * 14 : 11 * 10);
            QVERIFY2(expected.contains(Modules(digits, 3)), name);
        };
        check("C25IND", Calc_CTF({"0123456789", true}), "303010", "30103");
        check("C25IATA", Calc_IATA({"0123456789"}), "1010", "301");
        check("C25STANDARD", Calc_MATRIX({"0123456789", true}), "301010", "30101");
    }

    void necDigits()
    {
        // After the start, each digit takes six elements, the last being the narrow gap to its
        // neighbour. Each of the two long lines holds five digits, so 0 is "321010".
        QCOMPARE(Calc_NEC({"0123456789"}).Elements, "3030"
                                                    "321010101230103030103210121030"
                                                    "121210123010301030301210303010"
                                                    "123");
    }

    void postalBarsEqualZints()
    {
        QStringList captions{"ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ-", "01234567890123456789"};
        // Two digits with the given sum, such as 8 and 9 for 17. The blanks that fill the rest are
        // the same each time, so the 19 sums reach 19 different check characters.
        for (int sum = 0; sum < 19; ++sum) // Each check character.
            captions << QString("%1%2").arg(sum / 2).arg(sum - sum / 2);
        for (const QString& caption : captions) {
            const QByteArrayList thirds = ZintRows({"-b", "JAPANPOST", "-d", caption});
            QByteArray bars;
            for (int at = 0; at < thirds[1].size(); ++at) {
                // The middle row is dark wherever there is a bar. The upper part adds 4 and the
                // lower part 1: 2 is the short bar, 3 reaches down, 6 reaches up and 7 does both.
                if (thirds[1][at] == '1')
                    bars += static_cast<char>('2' + 4 * (thirds[0][at] - '0') + (thirds[2][at] - '0'));
            }
            QCOMPARE(PostalBars(caption.toStdString()), bars);
        }
    }

    void postalCodeAlwaysHasTwentyCharacters()
    {
        QCOMPARE(PostalBars("106x0071?"), PostalBars("1060071"));
        // The literal is split because the hexadecimal escape would otherwise swallow the 2.
        QCOMPARE(PostalBars("1060071\x83\x41"
                            "2"),
                 PostalBars("10600712")); // Katakana A, whose second byte is "A".
        // A letter needs two of the twenty places. After 19 digits one is left, so the Z is
        // dropped whole.
        QCOMPARE(PostalBars("1234567890123456789Z"), PostalBars("1234567890123456789"));
        // The cut to twenty characters comes before the unusable "x" is dropped, so 19 digits
        // remain, not 20.
        QCOMPARE(PostalBars("x1234567890123456789012"), PostalBars("1234567890123456789"));
    }
};

QTEST_GUILESS_MAIN(BarPatternsTest)
#include "BarPatternsTest.moc"
