/*
 * Drives a bar code control through its setters and checks what it redraws, how it keeps text,
 * which events it raises and what reaches the clipboard. A test builds its own control, changes it
 * and reads back Symbol, Caption or the picture; protected members are reached through
 * OpenBarImage. LogEvents turns the four signals into one list, so their order can be compared as
 * a string. The system clipboard is shared and outlives each control, so a test puts its own
 * content there before relying on it. The last test hands the metafiles to two outside converters
 * and searches their SVG.
 */
#include "OpenBarImage.h"
#include "Tools.h"
#include "support/RecordedServices.h"

#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Kivaro;

namespace {

// Needs the application object, which QTEST_MAIN creates before the first test runs.
QClipboard& Clipboard()
{
    return *QGuiApplication::clipboard();
}

/// Notes the four events of a caption change, with a "!" for those that the clipboard caused.
void LogEvents(TCBarImage& image, QStringList& log)
{
    // The name is copied because the connection outlives this call. The log is held by reference,
    // so it has to exist for as long as the image raises events.
    const auto note = [&](auto signal, const QString& name) {
        QObject::connect(&image, signal,
                         [&log, name](QObject*, bool watch) { log << (watch ? name + '!' : name); });
    };
    note(&TCBarImage::OnChangeCode, "change");
    note(&TCBarImage::OnPaintBar, "paint");
    note(&TCBarImage::OnPaintedBar, "painted");
    note(&TCBarImage::OnChangedCode, "changed");
}

} // namespace

class BarImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with the function of the same name without "_data" and runs that once per
    // row. The lists are compared in order, so they must name the properties in the order of the
    // loop below.
    void settersDrawOnlyWhereTheyMatter_data()
    {
        QTest::addColumn<TCBarImage::TBarType>("type");
        QTest::addColumn<QStringList>("drawing");
        QTest::newRow("JAN") << TCBarImage::btJAN << QStringList{"BarHeight"};
        QTest::newRow("Codabar") << TCBarImage::btNW7
                                 << QStringList{"BarHeight", "CD", "CellRatio", "StartChar", "StopChar"};
        QTest::newRow("IATA") << TCBarImage::btIATA << QStringList{"BarHeight", "CellRatio"};
        QTest::newRow("postal") << TCBarImage::btCUSTOMER << QStringList{};
        QTest::newRow("Code 128") << TCBarImage::btCODE128 << QStringList{"BarHeight", "StartChar"};
    }

    void settersDrawOnlyWhereTheyMatter()
    {
        QFETCH(TCBarImage::TBarType, type);
        TCBarImage image;
        image.SetBarType(type);
        QStringList drawn;
        for (const char* name :
             {"BarHeight", "CD", "CellRatio", "GuideTopAlignment", "StartChar", "StopChar"}) {
            // A new spy for each property, so that drawings caused by one setter are not counted
            // for the next.
            const QSignalSpy drawings(&image, &TCBarImage::OnPaintBar);
            // Writes back the value just read. A setter that matters for the type draws even
            // though nothing changed, and one that does not matter stays silent; GuideTopAlignment
            // is in none of the expected lists.
            image.setProperty(name, image.property(name));
            if (!drawings.isEmpty())
                drawn << name;
        }
        QTEST(drawn, "drawing");
    }

    void startAndStopLetters()
    {
        TCBarImage image;
        // A letter that cannot start a symbol falls back to "a", while the valid stop letter C is
        // kept and shown in lower case.
        image.SetStartChar(u'あ');
        image.SetStopChar('C');
        image.SetCaption("1");
        QCOMPARE(image.Symbol(), "a1c");
        image.SetSymbolCharCase(TCBarImage::scUpperCase);
        QCOMPARE(image.Symbol(), "A1C");

        // With lower case chosen first, B for Code 128 reads back as A. In
        // storedValuesSurviveEitherOrder, where B is set before the case, it is kept.
        image.SetSymbolCharCase(TCBarImage::scLowerCase);
        image.SetBarType(TCBarImage::btCODE128);
        image.SetStartChar('B');
        QCOMPARE(image.StartChar(), 'A');
    }

    void textsAreKeptInCodePage932()
    {
        TCBarImage image;
        // A character outside the code page becomes one question mark. The emoji takes two UTF-16
        // units in a QString but must still give one mark, not two.
        image.SetCaption("髙ｱ①한😀1");
        image.SetGuideTop("é¥980円😀");
        QCOMPARE(image.Caption(), "髙ｱ①??1");
        QCOMPARE(image.GuideTop(), "?¥980円?");

        // The second byte of ソ is that of the backslash and of the yen sign too.
        image.SetCaption("ソ¥\\¥");
        QCOMPARE(image.Caption(), "ソ¥\\¥");

        // The code page has one code for the wave dash and the full-width tilde, and one for the minus sign
        // and the full-width hyphen-minus. The bars are the same; the text reads back as it was set.
        image.SetBarType(TCBarImage::btCUSTOMER);
        // Without the text under the bars the pictures can be equal, although the two captions
        // read differently.
        image.SetSymbolDisp(false);
        image.SetCaption("1000001\u301C3-\u2212");
        QCOMPARE(image.Caption(), "1000001\u301C3-\u2212");
        const QImage bars = image.Picture().Bitmap();
        image.SetCaption("1000001\uFF5E3-\uFF0D");
        QCOMPARE(image.Caption(), "1000001\uFF5E3-\uFF0D");
        QCOMPARE(image.Picture().Bitmap(), bars);
        // Both spellings alternate within one caption, so each character has to remember its own;
        // one note for the whole text would not pass.
        image.SetCaption("\uFF0D\u2212\u301C\uFF5E\u301C");
        QCOMPARE(image.Caption(), "\uFF0D\u2212\u301C\uFF5E\u301C");
    }

    void checkCharacter()
    {
        OpenBarImage image;
        image.SetBarType(TCBarImage::btCODE128);
        image.SetSymbolCdDisp(true);
        // The start counts 103 and each A counts 33 times its place: 103 + 33 + 66 + 99 = 301, and
        // 301 modulo 103 is 95, which is <US> in code set A. Such a check character is no number,
        // hence -1.
        image.SetCaption("AAA");
        QCOMPARE(image.CDC(), "<US>");
        QCOMPARE(image.CDN(), -1);

        image.SetBarType(TCBarImage::btJAN);
        // From the right the digits weigh 3 and 1 in turn: 12 + 3 + 6 + 1 + 0 + 9 + 12 = 43, and 7
        // are missing to 50.
        image.SetCaption("4901234");
        QCOMPARE(image.CDC(), "7");
        QCOMPARE(image.CDN(), 7);
        // Eight digits already include the check digit and are refused, which must also wipe the
        // check character of the caption before.
        image.SetCaption("49012347");
        QCOMPARE(image.CDC(), "");
        QCOMPARE(image.CDN(), -1);
    }

    // The form loaders deliver the caption in its place, but uic delivers it last.
    void storedValuesSurviveEitherOrder()
    {
        const QList<std::pair<const char*, QVariant>> stored{
            {"AutoFit", true},
            {"BarType", QVariant::fromValue(TCBarImage::btCODE128)},
            {"BarHeight", 10},
            {"Caption", "ABC"},
            {"Frame", 2},
            {"StartChar", QChar('B')},
            {"SymbolCharCase", QVariant::fromValue(TCBarImage::scUpperCase)},
            {"SymbolDisp", false}};
        // Index 3 is the caption. Its place in the list above and this number belong together.
        auto captionLast = stored;
        captionLast.move(3, stored.size() - 1);
        QList<QImage> pictures;
        for (const auto& order : {stored, captionLast}) {
            OpenBarImage image;
            for (const auto& [name, value] : order)
                image.setProperty(name, value);
            // Reading back starts after the last setter, so a later setter that spoiled an earlier
            // value is noticed too.
            for (const auto& [name, value] : order)
                QCOMPARE(image.property(name), value);
            pictures << image.Bitmap();
        }
        QCOMPARE(pictures[0], pictures[1]);
    }

    void disabledAndDebugDrawing()
    {
        OpenBarImage image;
        image.SetCaption("1");
        const QImage first = image.Bitmap();
        // While disabled, the control takes the caption but keeps the old symbol. Enabling it
        // again must catch up without another SetCaption.
        image.SetBarEnabled(false);
        image.SetCaption("22");
        QCOMPARE(image.Symbol(), "a1a");

        image.SetBarDebug(true);
        image.SetBarEnabled(true);
        QCOMPARE(image.Symbol(), "a22a");
        image.SetClearOption(true);
        image.SetCaption("x");
        // With debug on, the symbol followed the caption to "a22a", yet the bitmap is still the
        // one drawn for "1". Neither the new symbol nor the rejected "x" under the clear option
        // touched it.
        QCOMPARE(image.Bitmap(), first);
    }

    void upcRewrites()
    {
        OpenBarImage image;
        image.SetBarType(TCBarImage::btUPC);
        image.SetCaption("04210000526");
        QStringList log;
        LogEvents(image, log);
        image.RepaintUPCA2E();
        // The eleven digits shorten to 0425261, and 4 is the check digit. The log shows that this
        // conversion paints without announcing a change of caption.
        QCOMPARE(image.Symbol(), "04252614");
        QCOMPARE(log.join(' '), "paint painted");
        image.RepaintUPCE2A();
        QCOMPARE(image.Caption(), "04210000526");

        // A second expansion in a row finds no short number and displays nothing. The eleven
        // digits must still be the caption after that and after the next conversion.
        image.RepaintUPCE2A();
        QVERIFY(!image.BarDisped());
        image.RepaintUPCA2E();
        QCOMPARE(image.Caption(), "04210000526");
    }

    void pasteTakesTheFirstLine()
    {
        OpenBarImage image;
        QStringList log;
        LogEvents(image, log);
        // The second text has the same first line and the third has an empty one. Neither may
        // change the caption or raise an event, so the log below holds a single round.
        for (const char* text : {"123\r\n456", "123\r\n789", "\r\n456"}) {
            Clipboard().setText(text);
            image.PasteFromClipboard();
            QCOMPARE(image.Caption(), "123");
        }
        QCOMPARE(log.join(' '), "change paint painted changed");

        // Only CR LF ends the line, and the caption holds 256 bytes of code page 932, whole characters.
        const QString kanji(200, u'漢');
        // A kanji takes two bytes, so 128 of them fill the 256. After a leading "1" only 127 fit,
        // as the next would need bytes 256 and 257. The yen sign and each question mark take one
        // byte.
        const std::pair<QString, QString> cuts[] = {
            {"1\n2\r3\r\n4", "1\n2\r3"},
            {QString(300, '1'), QString(256, '1')},
            {kanji, kanji.left(128)},
            {'1' + kanji, '1' + kanji.left(127)},
            {"¥" + QString("😀").repeated(300), "¥" + QString(255, '?')}};
        for (const auto& [text, caption] : cuts) {
            Clipboard().setText(text);
            image.PasteFromClipboard();
            QCOMPARE(image.Caption(), caption);
        }
    }

    void onlyAnotherSymbolFontRedraws()
    {
        TCBarImage image;
        const QSignalSpy drawings(&image, &TCBarImage::OnPaintBar);
        // Setting the font it already has must not draw, unlike the setters in
        // settersDrawOnlyWhereTheyMatter.
        image.SetSymbolFont(image.SymbolFont());
        QCOMPARE(drawings.size(), 0);
        QFont font = image.SymbolFont();
        font.setPixelSize(30);
        image.SetSymbolFont(font);
        QCOMPARE(drawings.size(), 2); // for the font, and once more for the text that shows it
        QCOMPARE(image.SymbolFont(), font);
    }

    void watchingTheClipboard()
    {
        // Collects the exceptions that the control reports. It is declared before the image and so
        // outlives it.
        const RecordedServices services;
        OpenBarImage image;
        QStringList log;
        LogEvents(image, log);
        Clipboard().setText("1");
        // Switching the watch on does not fetch what is already on the clipboard; only the next
        // change counts. The checks follow setText directly, so they rely on the change being
        // reported within that call.
        image.SetClipWatch(true);
        QCOMPARE(image.Caption(), "");
        Clipboard().setText("2");
        QCOMPARE(log.join(' '), "change! paint! painted! changed!");
        image.SetClipWatch(false);
        Clipboard().setText("3");
        QCOMPARE(image.Caption(), "2");

        image.SetClipWatch(true);
        // The exception has to end up in the recorded services instead of leaving setText, and the
        // caption stays as it was.
        image.SetOnClipChange([](QObject*) { throw std::runtime_error("own handler"); });
        Clipboard().setText("4");
        QCOMPARE(image.Caption(), "2");
        QCOMPARE(services.Exceptions, QStringList{"own handler"});
    }

    void aHandlerMayDeleteTheControl()
    {
        // Ways into the drawing code other than SetCaption: a setter of the text's case, one of
        // its font, and the clipboard.
        const std::vector<std::function<void(OpenBarImage&)>> changes{
            [](OpenBarImage& image) { image.SetSymbolCharCase(TCBarImage::scUpperCase); },
            [](OpenBarImage& image) { image.SetSymbolFont({}); },
            [](OpenBarImage& image) {
                image.SetClipWatch(true);
                Clipboard().setText("1");
            }};
        // Each of the four signals is combined with each change, because the control must notice
        // its own deletion after every one of them before it touches a member again.
        for (const auto signal : {&TCBarImage::OnChangeCode, &TCBarImage::OnPaintBar,
                                  &TCBarImage::OnPaintedBar, &TCBarImage::OnChangedCode}) {
            for (const auto& change : changes) {
                // The pointer turns null when the handler deletes the control, which has no parent
                // that would do so.
                const QPointer image(new OpenBarImage);
                connect(image.data(), signal, [](QObject* sender) { delete sender; });
                change(*image);
                // Some changes do not raise the signal in question. A new caption raises all four,
                // so by now the handler must have run.
                if (image)
                    image->SetCaption("2");
                QVERIFY(!image);
            }
        }
    }

    void copyingABitmap()
    {
        OpenBarImage image;
        // The request for a metafile is ignored here, so the control goes on drawing a bitmap.
        image.SetPictureType(TCBarImage::ptEMF); // Not without AutoFit.
        image.SetCaption("123");
        image.CopyClipbord();
        // Without this check two null images would compare as equal in the next line.
        QVERIFY(!image.Bitmap().isNull());
        QCOMPARE(Clipboard().image(), image.Bitmap());
        // Copying a cleared control must not leave the earlier picture on the clipboard.
        image.Clear();
        image.CopyClipbord();
        QVERIFY(Clipboard().image().isNull());
    }

    void metafilePaintsLikeTheBitmap()
    {
        OpenBarImage image;
        image.SetAutoFit(true);
        image.SetBorderColor(Qt::yellow);
        image.SetFrame(2);
        image.SetCaption("123");
        const QImage asBitmap = image.grab().toImage();

        // The metafile has to look like the bitmap drawn before the rotation, so the angle must
        // not affect it.
        image.SetAngle(90);
        image.SetPictureType(TCBarImage::ptEMF);
        // The metafile measures one pixel more each way than the control that shows it.
        QCOMPARE(image.Picture().Size(), image.size() + QSize(1, 1));
        QCOMPARE(image.grab().toImage(), asBitmap);
        // A rejected caption must not change the kind of picture, but giving up AutoFit does turn
        // the type back to bitmap.
        image.SetCaption("x");
        QVERIFY(image.Picture().Metafile());
        image.SetAutoFit(false);
        QCOMPARE(image.PictureType(), TCBarImage::ptBMP);
    }

    void otherProgramsOpenTheMetafiles()
    {
        OpenBarImage image;
        image.SetAutoFit(true);
        image.SetCellColor(Qt::red);
        image.SetBarMarginTop(20);
        image.SetGuideTop("受注");
        image.SetCaption("123"); // Five characters of four bars.

        const QTemporaryDir folder;
        // The file is closed when the lambda returns, so its bytes are complete on disk before a
        // converter opens it.
        const auto copyToFile = [&](TCBarImage::TPictureType type, const QString& format) {
            image.SetPictureType(type);
            image.CopyClipbord();
            QFile file(folder.filePath("symbol." + format));
            file.open(QFile::WriteOnly);
            file.write(Clipboard().mimeData()->data("image/x-" + format));
            return file.fileName();
        };

        QFile fromEmf(folder.filePath("symbol.svg"));
        // This converter writes to a file, while the output of the other is read directly.
        OutputOf("emf2svg-conv", {"-i", copyToFile(TCBarImage::ptEMF, "emf"), "-o", fromEmf.fileName()});
        QVERIFY(fromEmf.open(QFile::ReadOnly));
        const QByteArrayList drawings{fromEmf.readAll(),
                                      OutputOf("wmf2svg", {copyToFile(TCBarImage::ptWMF, "wmf")})};
        for (const QByteArray& svg : drawings) {
            // The converters spell red differently, so both spellings are counted and added. The
            // start letter, 1, 2, 3 and the stop letter give 5 x 4 = 20 bars.
            QCOMPARE(svg.count("fill=\"#FF0000\"") + svg.count("fill:red"), 20);
            QVERIFY(svg.contains("a123a"));
        }
        // The guide text is looked for in the drawing made from the EMF, which is the first in the
        // list.
        QVERIFY(drawings[0].contains("受注"));
    }
};

// Creates the application that widgets and clipboard need. The moc include must follow, since the
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(BarImageTest)
#include "BarImageTest.moc"
