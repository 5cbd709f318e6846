/*
 * Checks the QR encoder from the split of the text into modes, through the code words and the
 * error correction, to the finished modules. The tests share the encoder FCode, whose public
 * fields hold the result of the last successful EncodeData, so they encode first and then read.
 * Zint serves as the outside reference for the modules, and PlainPenalty as a second, simpler
 * count for the choice of the mask.
 */
#include <kivaro/barcode/logic/QRPenalty.h>
#include <kivaro/barcode/logic/ReedSolomon.h>
#include <kivaro/barcode/logic/TCQRCode.h>

#include "Tools.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <limits>

using namespace Kivaro;

namespace {

// The order matters: the values 0 to 3 go to EncodeData as they are, and Zint gets them plus one.
enum Level { L, M, Q, H };

template <class Bytes>
QByteArray Hex(const Bytes& bytes, int from, int count)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()) + from, count).toHex();
}

QString Line(const TCQRCode& code, int index, bool isRow)
{
    // The first index of the module data is the column and the second the row, so a row runs over
    // the first.
    QString line;
    for (int at = 0; at < code.m_nSymbleSize; ++at)
        line += QString::number(isRow ? code.m_byModuleData[at][index] : code.m_byModuleData[index][at]);
    return line;
}

/// The four penalties, the slow and plain way.
int PlainPenalty(const TCQRCode& code)
{
    static const QRegularExpression run("0{5,}|1{5,}");
    // Seven modules 1011101 with four light ones on one side. The three dots put both forms at the
    // same offset, so a figure with light on both sides counts once, and the lookahead lets
    // matches overlap.
    static const QRegularExpression finder("(?=000010111010|...010111010000)");
    const int size = code.m_nSymbleSize;
    const auto& module = code.m_byModuleData;
    int penalty = 0;
    int light = 0;
    for (int i = 0; i < size; ++i) {
        for (const QString& line : {Line(code, i, true), Line(code, i, false)}) {
            for (const auto& match : run.globalMatch(line))
                penalty += static_cast<int>(match.capturedLength()) - 2;
            // The zeros stand for the light margin, so a figure at the edge of the symbol counts
            // too.
            penalty += 40 * static_cast<int>(("0000" + line + "0000").count(finder));
        }
        for (int j = 0; j < size; ++j) {
            light += 1 - module[i][j];
            // The four values add up to 0 or 4 when the block has one colour. Blocks overlap, and
            // each counts.
            if (i > 0 && j > 0 &&
                (module[i][j] + module[i - 1][j] + module[i][j - 1] + module[i - 1][j - 1]) % 4 == 0)
                penalty += 3;
        }
    }
    // Both divisions drop the remainder. With 200 light modules of 441 the share is 45, which is 5
    // away from 50 and costs 10.
    return penalty + 10 * (std::abs(50 - 100 * light / (size * size)) / 5);
}

int FastPenalty(const TCQRCode& code)
{
    // Only the grid is rebuilt here; the penalty comes from the function under test.
    QR::ModuleGrid dark(code.m_nSymbleSize);
    for (int x = 0; x < dark.Size; ++x) {
        for (int y = 0; y < dark.Size; ++y)
            dark.Mark(x, y, code.m_byModuleData[x][y] != 0);
    }
    return QR::CountPenalty(dark);
}

} // namespace

class QREncoderTest : public QObject
{
    Q_OBJECT

    TCQRCode FCode;

private Q_SLOTS:
    void codeWordsOfTheStandardsExample()
    {
        // The last argument limits the text to its first 8 bytes, so " and more" must not show up
        // in the code words.
        QVERIFY(FCode.EncodeData(M, 0, false, -1, "01234567 and more", 8));
        QCOMPARE(FCode.m_nVersion, 1);
        // Mode 1, a count of 8 and the digits fill six bytes with the end mark, and ec and 11 take
        // turns up to the 16 data words. The ten words of error correction follow.
        QCOMPARE(Hex(FCode.m_byAllCodeWord, 0, 16), "10200c566180ec11ec11ec11ec11ec11");
        QCOMPARE(Hex(FCode.m_byAllCodeWord, 16, 10), "a524d4c1ed36c7872c55");
        QCOMPARE(byRSExp7, (std::array<std::uint8_t, 7>{87, 229, 146, 149, 238, 102, 21}));
    }

    void runs_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("runs");
        const auto row = [](const char* name, const QByteArray& text, const char* runs) {
            QTest::newRow(name) << text << runs;
        };
        const QByteArray kanji = "\x8A\xBF";
        // Two headers cost more than one here: as digits and letters apart 18 + 19 = 37 bits,
        // joined 4 + 9 + 11 = 24.
        row("short digits join letters", "1A", "A2");
        row("long digits stay", "ABCD12345678901234567890", "A4 N20");
        row("letters on both sides", "ABCDEF12GHIJKL", "A14");
        row("a letter goes to the bytes before", "abcA123456", "B4 N6");
        row("a letter goes to the bytes after", "123456Aabc", "N6 B4");
        row("a digit stays with its letters", "abc1ABCDEFGHIJKLMNOP", "B3 A17");
        // Both ways take 57 bits: 38 + 19 apart, or 13 + 44 as eight letters. The rows with ties
        // fix which one is chosen.
        row("a tie keeps digits and letters apart", "1111111A", "N7 A1");
        row("a tie goes to the bytes before", "a11A1111", "B4 N4");
        row("a tie goes to the bytes after", "1111AAAa", "N4 B4");
        row("a tie keeps digits and bytes apart", "111a", "N3 B1");
        row("the header of the next bytes is saved", "111" + kanji + "a", "B6");
        row("joined bytes look back", "AAAA" + kanji + "A", "B7");
        row("everything joins bytes", "a123" + kanji, "B6");
        // Kanji lengths count bytes, so nine characters are K18.
        row("long Kanji stays", "abc" + kanji.repeated(9) + "def", "B3 K18 B3");
        row("the last byte begins no pair", kanji.repeated(9) + "\x8A", "K18 B1");
        row("a pair outside Kanji mode", "\xFA" + QByteArray(20, 'A'), "B1 A20");
        row("more runs than code words", QByteArray("1A").repeated(2000), "A4000");
    }

    void runs()
    {
        QFETCH(QByteArray, text);
        QVERIFY(FCode.EncodeData(L, 0, true, 0, text.toStdString()));
        QStringList found;
        // The mode is an index into these four letters: digits, letters, bytes, Kanji.
        for (int run = 0; run < FCode.m_ncDataBlock; ++run)
            found << "NABK"[FCode.m_byBlockMode[run]] + QString::number(FCode.m_nBlockLength[run]);
        QTEST(found.join(' '), "runs");
    }

    void versionChoice()
    {
        // At level M, version 11 holds 251 bytes and version 12 holds 287. The flag allows a
        // version above the one asked for; without it the call fails.
        const std::string needsTwelve(280, 'a');
        QVERIFY(FCode.EncodeData(M, 5, true, 0, needsTwelve));
        QCOMPARE(FCode.m_nVersion, 12);
        QVERIFY(!FCode.EncodeData(M, 5, false, 0, needsTwelve));

        QVERIFY(FCode.EncodeData(M, 20, false, 0, "a"));
        QCOMPARE(FCode.m_nSymbleSize, 97);
        // Mode 4, the count 0001, the letter 61 and the end mark 0.
        QCOMPARE(Hex(FCode.m_byDataCodeWord, 0, 4), "40001610"); // A count of 16 bits.
    }

    void badInputLeavesTheLastSymbol()
    {
        // The largest amounts of digits and bytes that version 40 holds at level L. The loop below
        // tries one more of each.
        QVERIFY(FCode.EncodeData(L, 0, true, -1, std::string(7089, '7')));
        QVERIFY(FCode.EncodeData(L, 0, true, -1, std::string(2953, 'a')));
        const auto modules = FCode.m_byModuleData;

        for (const std::string& text :
             {std::string(), std::string(7090, '7'), std::string(2954, 'a'),
              QByteArray("a1").repeated(3544).toStdString(), std::string(1 << 20, 'a')})
            QVERIFY(!FCode.EncodeData(L, 0, true, -1, text));
        // -1 is valid for the mask and 0 for the version, so -2 and 41 lie just outside the
        // ranges.
        for (const int bad : {std::numeric_limits<int>::min(), -2, 41, std::numeric_limits<int>::max()}) {
            QVERIFY(!FCode.EncodeData(bad, 0, true, -1, "1"));
            QVERIFY(!FCode.EncodeData(L, bad, true, -1, "1"));
            QVERIFY(!FCode.EncodeData(L, 0, true, bad, "1"));
        }
        QVERIFY(!FCode.EncodeData(4, 0, true, -1, "1"));
        QVERIFY(!FCode.EncodeData(L, 0, true, 8, "1"));
        // A length beyond the end of the text is refused.
        QVERIFY(!FCode.EncodeData(L, 0, true, -1, "1", 2));

        QCOMPARE(FCode.m_nSymbleSize, 177);
        QVERIFY(FCode.m_byModuleData == modules);
    }

    // A reader forgives wrong modules, so this compares each one.
    void modulesEqualZints()
    {
        for (int version = 1; version <= 40; ++version) {
            for (const int level : {L, M, Q, H}) {
                // Moves through the masks without trying all eight each time: the levels of
                // version 1 get 1, 4, 7 and 2.
                const int mask = (version + 3 * level) % 8;
                // The text grows with the area of the symbol: 7 digits for version 1 and 2807 for
                // version 40, which still fit at level H.
                const QString text = QString("1234567").repeated(version * version / 4 + 1);
                QVERIFY(FCode.EncodeData(level, version, false, mask, text.toStdString()));
                const QByteArrayList rows = ZintRows({"-b", "QRCODE", QString("--vers=%1").arg(version),
                                                      QString("--secure=%1").arg(level + 1),
                                                      QString("--mask=%1").arg(mask), "-d", text});
                QCOMPARE(rows.size(), FCode.m_nSymbleSize);
                for (int y = 0; y < rows.size(); ++y)
                    QCOMPARE(Line(FCode, y, true), rows[y].left(rows.size()));
            }
        }
    }

    void automaticMaskHasTheLowestPenalty()
    {
        QRandomGenerator random(5);
        // Many small symbols, where the masks lie close together, and the sizes around 64 and 128 modules.
        for (const int version : QList<int>(150, 1) + QList<int>(12, 12) + QList{2, 7, 11, 27, 28, 28, 40}) {
            // At most ten digits, which fit version 1 even at level H.
            const std::string text = std::to_string(random.generate());
            const int level = random.bounded(4);
            QList<int> penalties;
            for (int mask = 0; mask < 8; ++mask) {
                QVERIFY(FCode.EncodeData(level, version, false, mask, text));
                penalties << PlainPenalty(FCode);
                QCOMPARE(FastPenalty(FCode), penalties.last());
            }
            QVERIFY(FCode.EncodeData(level, version, false, -1, text));
            // min_element finds the first of equal penalties, so on a tie the lower mask number
            // has to win.
            QCOMPARE(FCode.m_nMaskingNo, std::ranges::min_element(penalties) - penalties.begin());
            QCOMPARE(PlainPenalty(FCode), penalties[FCode.m_nMaskingNo]);
        }
    }
};

// No window is needed, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(QREncoderTest)
#include "QREncoderTest.moc"
