/*
 * Draws barcodes and QR codes with the controls and has ZXing, a separate decoder, read them back,
 * so that a mistake in the encoding cannot confirm itself. A caption goes into a control, the
 * control's picture goes through Scan, and the decoded bytes are compared with the expected ones.
 * Bytes are compared rather than text, because the symbols carry the ANSI form of a caption and
 * may hold control characters. Prepare has to run before Read, since it chooses the symbology and
 * the measures with which the caption is drawn.
 */
#include <kivaro/barcode/CBarCode.h>
#include <kivaro/platform/canvas/TextDrawing.h>
#include <kivaro/platform/conversions/CodePage.h>

#include "support/Pictures.h"

#include <QRandomGenerator>
#include <QTest>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

using namespace Kivaro;
using Format = ZXing::BarcodeFormat;

namespace {

/// What an independent reader makes of a picture.
ZXing::Result Scan(const QImage& picture, Format format)
{
    // One byte per pixel is what ImageFormat::Lum expects. The view only points into this image,
    // so the image has to live until the reading is done, and rows may be padded, so their length
    // is passed along.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    // QR pictures hold nothing but an upright symbol, which the pure mode relies on; linear codes
    // may be turned or have text beneath them. Codabar's start and stop letters are returned so
    // that the tests can check them.
    return ZXing::ReadBarcode(view, ZXing::DecodeHints()
                                        .setFormats(format)
                                        .setBinarizer(ZXing::Binarizer::FixedThreshold)
                                        .setIsPure(format == Format::QRCode)
                                        .setReturnCodabarStartEnd(true));
}

QByteArray BytesOf(const ZXing::Result& result)
{
    // A readable marker instead of an empty array makes a failed comparison say what went wrong.
    if (!result.isValid())
        return "(unreadable)";
    // The length is passed because the data may contain NUL, as the Code 128 set A row does.
    return {reinterpret_cast<const char*>(result.bytes().data()), std::ssize(result.bytes())};
}

QByteArray ReadQR(const TCQRImage& image)
{
    return BytesOf(Scan(image.Picture().Bitmap(), Format::QRCode));
}

QByteArray Ansi(const QString& text)
{
    return QByteArray::fromStdString(Platform::ToAnsi(text));
}

// Gives a linear code measures the reader can cope with: a narrow element of 2 pixels, a wide one
// of 2 * 25 / 10 = 5, and margins of 30 pixels, which are 15 modules. Check characters that are
// optional stay as the control has them by default.
void Prepare(TCBarImage& image, TCBarImage::TBarType type)
{
    image.SetAutoFit(true);
    image.SetBarType(type);
    image.SetBarHeight(60);
    image.SetCellWidth(2);
    image.SetCellRatio(25);
    image.SetBarMarginLeft(30);
    image.SetBarMarginRight(30);
    image.SetSymbolCharCase(TCBarImage::scUpperCase);
}

QByteArray Read(TCBarImage& image, const QString& caption, Format format)
{
    image.SetCaption(caption);
    // An empty symbol means that the control refused the caption, which is kept apart from a
    // symbol drawn but not readable.
    return image.Symbol().isEmpty() ? "(rejected)" : BytesOf(Scan(image.Picture().Bitmap(), format));
}

} // namespace

class ScannerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qrFilledToCapacity_data()
    {
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<double>("bitsPerCharacter");
        QTest::addColumn<QList<int>>("countBits");
        // Three digits take 10 bits and two alphanumeric characters 11, hence the fractions. The
        // three count widths belong to versions 1 to 9, 10 to 26 and 27 to 40.
        QTest::newRow("numeric") << "0123456789" << 10.0 / 3 << QList{10, 12, 14};
        QTest::newRow("alphanumeric") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:" << 5.5 << QList{9, 11, 13};
        // Half-width katakana are single bytes in the Japanese code page, so 8 bits hold for this
        // whole alphabet.
        QTest::newRow("bytes") << "abcxyz{}~\t\x01ｱﾝ" << 8.0 << QList{8, 16, 16};
        QTest::newRow("Kanji") << "　あン受注漢字滌漾熙" << 13.0 << QList{8, 10, 12};
    }

    void qrFilledToCapacity()
    {
        QFETCH(QString, alphabet);
        QFETCH(double, bitsPerCharacter);
        QFETCH(QList<int>, countBits);
        // A fixed seed gives the same texts on every run, so a failure can be repeated.
        QRandomGenerator random(18004);
        TCQRImage image;
        // With expansion on, a text too long would move to a larger version instead of failing.
        image.SetAutoExpand(false);
        for (int version = 1; version <= 40; ++version) {
            for (int level = 0; level < 4; ++level) {
                // The header is the 4-bit mode and the character count. Version 1 at level L has
                // 19 data code words: 152 - 14 = 138 bits, and 138 / (10 / 3) = 41.4 gives 41
                // digits.
                const int header = 4 + countBits[version < 10 ? 0 : version < 27 ? 1 : 2];
                const int bits = 8 * QR_VersonInfo[version].ncDataCodeWord[level] - header;
                // The small addition keeps a quotient that should be whole from being rounded down
                // to one less.
                QString text(static_cast<int>(bits / bitsPerCharacter + 1e-6), ' ');
                for (QChar& character : text)
                    character = alphabet[random.bounded(alphabet.size())];

                image.SetQRVersion(version);
                image.SetCorrectLevel(static_cast<TCQRImage::TQRLevel>(level));
                // One character more must fail. It is tried first, so that the picture read
                // afterwards comes from the text that fits.
                QVERIFY(!image.Encode(text + alphabet[0]));
                QVERIFY(image.Encode(text));
                QCOMPARE(ReadQR(image), Ansi(text));
            }
        }
    }

    void qrOfMixedText()
    {
        // Neighbouring pieces differ in kind, so the encoder has to handle digits, letters, single
        // bytes and double-byte characters within one symbol.
        const QStringList pieces{"受注",          "No.", "1024", "7", "ｶﾀｶﾅ",
                                 "ABC-",          "kg",  "髙﨑", "①", "株式会社山田商店",
                                 "0312345678901", " "};
        QRandomGenerator random(932);
        TCQRImage image;
        // Steps of one up to 10, then growing by about a tenth: 10, 12, 14 and so on.
        for (int count = 1; count < 300; count += 1 + count / 10) {
            QString text;
            for (int i = 0; i < count; ++i)
                text += pieces[random.bounded(pieces.size())];
            QVERIFY(image.Encode(text));
            QCOMPARE(ReadQR(image), Ansi(text));
        }
        image.SetCaption("¥1〜한😀");
        // The yen sign becomes the backslash byte and the wave dash the pair 81 60. Hangul and the
        // emoji have no place in the code page; each turns into one question mark, the emoji too,
        // although it is two QChars.
        QCOMPARE(ReadQR(image), "\\1\x81\x60??");
    }

    // Each digit in each place, and so each parity pattern.
    void eanAndUpc()
    {
        TCBarImage jan;
        TCBarImage upc;
        Prepare(jan, TCBarImage::btJAN);
        Prepare(upc, TCBarImage::btUPC);
        const auto check = [](TCBarImage& image, const QString& caption, Format format) {
            // Read in a statement of its own, because it sets the caption from which CDC() then
            // comes; the order of evaluation within the comparison is not fixed.
            const QByteArray read = Read(image, caption, format);
            QCOMPARE(read, caption + image.CDC());
        };
        for (int first = 0; first < 10; ++first) {
            // Shifts the run of digits by one each time: 3 gives 345678901234.
            const QString digits = QString("0123456789").repeated(3).mid(first);
            // The number of digits picks the symbology: 12 or 7 for JAN, 11 or 7 for UPC. The
            // control adds the check digit.
            check(jan, digits.left(12), Format::EAN13);
            check(jan, digits.left(7), Format::EAN8);
            check(upc, digits.left(11), Format::UPCA);
            check(upc, "0" + digits.left(1) + "23451", Format::UPCE);
            // The last digit before the check digit decides how UPC-E expands to UPC-A, so it runs
            // through all ten.
            check(upc, "098765" + digits.left(1), Format::UPCE);
        }
    }

    void wholeTablesAtFourAngles_data()
    {
        QTest::addColumn<TCBarImage::TBarType>("type");
        QTest::addColumn<Format>("format");
        QTest::addColumn<char>("start");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("read");
        const auto row = [](const char* name, TCBarImage::TBarType type, Format format, char start,
                            const QString& caption, const QByteArray& read) {
            QTest::newRow(name) << type << format << start << caption << read;
        };
        const QByteArray code39 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
        const QByteArray digits = "01234567891032547698";
        row("EAN-13", TCBarImage::btJAN, Format::EAN13, 'A', "490123456789", "4901234567894");
        row("UPC-E", TCBarImage::btUPC, Format::UPCE, 'A', "0425261", "04252614");
        row("Code 39", TCBarImage::btCODE39, Format::Code39, 'A', code39, code39);
        // The test sets just the start letter; the stop letter stays at its default, A.
        row("Codabar B", TCBarImage::btNW7, Format::Codabar, 'B', "0123456789-$:/.+", "B0123456789-$:/.+A");
        row("Codabar C", TCBarImage::btNW7, Format::Codabar, 'C', "1234", "C1234A");
        row("Codabar D", TCBarImage::btNW7, Format::Codabar, 'D', "1234", "D1234A");
        row("ITF", TCBarImage::btITF, Format::ITF, 'A', digits, digits);
        row("Code 93", TCBarImage::btCODE93, Format::Code93, 'A', code39 + "<$>I<%>F</>A<+>Z",
            code39 + "\t;!z");

        QByteArray ascii;
        QByteArray pairs;
        QString pairTokens;
        for (int code = 0; code < 128; ++code)
            ascii += static_cast<char>(code);
        for (int value = 0; value < 100; ++value) {
            pairs += QByteArray::number(value).rightJustified(2, '0');
            pairTokens += '<' + pairs.right(2) + '>';
        }
        // The 95 characters from 32 to 126. Angle brackets enclose tokens in a caption, so literal
        // ones are doubled.
        const QString printable = QString(ascii.mid(32, 95)).replace("<", "<<").replace(">", ">>");
        // In the order of their codes, 0 to 31, because the result is compared with the start of
        // ascii.
        const QString controls =
            "<NUL><SOH><STX><ETX><EOT><ENO><ACK><BEL><BS><HT><LF><VT><FF><CR><SO><SI><DLE><DC1>"
            "<DC2><DC3><DC4><NAK><SYN><ETB><CAN><EM><SUB><ESC><FS><GS><RS><US>";
        const auto code128 = [&](const char* name, char start, const QString& caption,
                                 const QByteArray& read) {
            row(name, TCBarImage::btCODE128, Format::Code128, start, caption, read);
        };
        // Set A ends at code 95, just before the backquote; set B runs from 32 to 127, where DEL
        // needs a token.
        code128("set A", 'A', controls + printable.left(printable.indexOf('`')), ascii.left(96));
        code128("set B", 'B', printable + "<DEL>", ascii.mid(32));
        code128("set C", 'C', pairTokens, pairs);
        // SHIFT switches between sets A and B for one character, while the CODE tokens switch for
        // good; their case does not matter. The reader reports FNC1 inside the data as 1D.
        code128("changes of set", 'A', "A<SHIFT>a<HT><codec><12><CODEB>b<SHIFT><CR>c<FNC1><CODEA><LF>",
                "Aa\t12b\rc\x1D\n");
    }

    void wholeTablesAtFourAngles()
    {
        QFETCH(TCBarImage::TBarType, type);
        QFETCH(Format, format);
        QFETCH(char, start);
        QFETCH(QString, caption);
        TCBarImage image;
        Prepare(image, type);
        // The long captions of sets A, B and C are drawn without their text.
        image.SetSymbolDisp(caption.size() < 100);
        image.SetStartChar(QLatin1Char(start));
        for (const int angle : {0, 90, 180, 270}) {
            image.SetAngle(angle);
            // The caption stays the same after the first round, so the new angle has to redraw the
            // picture by itself.
            QTEST(Read(image, caption, format), "read");
        }
    }

    // The yen sign and the backslash share their byte, and so their bars; each is shown as it was typed.
    void theYenSignIsShownAsTyped()
    {
        // A Japanese font draws the backslash as a yen sign, too.
        QFont font("Nimbus Sans");
        font.setPixelSize(20);
        TCBarImage image;
        Prepare(image, TCBarImage::btCODE128);
        image.SetStartChar('B');
        image.SetSymbolCdDisp(true);
        image.SetSymbolFont(font);
        QCOMPARE(Read(image, "¥1\\2¥", Format::Code128), "\\1\\2\\");
        QCOMPARE(image.Caption(), "¥1\\2¥");
        const QString symbol = "B¥1\\2¥" + image.CDC();
        QCOMPARE(image.Symbol(), symbol);
        // A copy of the image, which stays as it is when the caption changes below.
        const QImage withYen = image.Picture().Bitmap();

        image.SetCaption("\\1\\2\\");
        QCOMPARE(image.Symbol(), "B\\1\\2\\" + image.CDC());
        // The text line takes the bottom of the bar height, so the bars alone end above it.
        const QRect bars(0, 0, image.width(), image.BarHeight() - Platform::TextHeight(font));
        QCOMPARE(image.Picture().Bitmap().copy(bars), withYen.copy(bars));

        const QImage text =
            Drawn({Platform::TextWidth(font, symbol), Platform::TextHeight(font)}, [&](QPainter& painter) {
                painter.setFont(font);
                painter.setPen(image.SymbolFontColor());
                Platform::TextOut(painter, 0, 0, symbol);
            });
        // The text is centred under the bars, which begin after the left margin of 30 set in
        // Prepare.
        const QRect shown(QPoint(30 + (image.BarWidth() - text.width()) / 2, bars.height()), text.size());
        QCOMPARE(withYen.copy(shown), text);
        // The same place looks different with backslashes, which shows that the comparison above
        // can tell the two signs apart.
        QVERIFY(image.Picture().Bitmap().copy(shown) != text);
    }

    void optionalCheckCharactersAreInTheBars()
    {
        const auto read = [](TCBarImage::TBarType type, const char* caption, Format format) {
            TCBarImage image;
            Prepare(image, type);
            image.SetCD(true);
            return Read(image, caption, format);
        };
        // The values 12 + 24 + 13 + 14 + 3 + 9 make 75, and 75 modulo 43 is 32, the letter W.
        QCOMPARE(read(TCBarImage::btCODE39, "CODE39", Format::Code39), "CODE39W");
        // With 16 for each A the sum is 42, and 6 more reach 48, a multiple of 16.
        QCOMPARE(read(TCBarImage::btNW7, "1234", Format::Codabar), "A12346A");
        // 4 * 3 + 3 + 2 * 3 + 1 = 22 needs 8 to reach 30. ITF codes digits in pairs, so the five
        // digits get a leading zero.
        QCOMPARE(read(TCBarImage::btITF, "1234", Format::ITF), "012348");
    }
};

QTEST_MAIN(ScannerTest)
#include "ScannerTest.moc"
