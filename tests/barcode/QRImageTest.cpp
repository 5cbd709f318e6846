/*
 * Checks a picture control and the QR code control built on it by what they leave behind: the
 * picture's size, the bounds of its ink, the clipboard and a grab of the widget. Setters take
 * effect at once, so the tests set a value and read the result straight after, except where a
 * layout has to run first. A symbol of n modules a side at cell size c gives a picture of c * (n +
 * 8) pixels, with four cells of quiet zone on either side.
 */
#include <kivaro/barcode/TCQRImage.h>
#include <kivaro/platform/Exception.h>

#include "support/Pictures.h"

#include <QClipboard>
#include <QHBoxLayout>
#include <QTest>

using namespace Kivaro;

// The using declarations make these members public, so that the tests can call them directly;
// nothing is overridden.
class OpenImage : public TCustomImage
{
public:
    using TCustomImage::DestRect;
    using TCustomImage::SetAutoSize;
    using TCustomImage::SetCenter;
    using TCustomImage::SetPicture;
    using TCustomImage::SetProportional;
    using TCustomImage::SetStretch;
    using TCustomImage::SetTransparent;
};

class QRImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void symbolIsCentredWithItsQuietZone()
    {
        TCQRImage image;
        // A white palette keeps the widget's own background from counting as ink in the grab
        // below.
        image.setPalette(QPalette(Qt::white, Qt::white));
        QVERIFY(image.Picture().IsEmpty());

        image.SetCaption("01234567");
        // Eight digits fit a symbol of 21 modules: 2 * (21 + 8) = 58, with the ink starting at 4 *
        // 2 = 8 and 21 * 2 = 42 wide.
        QCOMPARE(image.Picture().Size(), QSize(58, 58));
        QCOMPARE(InkBounds(image.Picture().Bitmap()), QRect(8, 8, 42, 42));
        QCOMPARE(InkBounds(image.grab().toImage()), QRect(23 + 8, 23 + 8, 42, 42));

        // Cell sizes are held between 1 and 20: -3 gives 1 * 29, and a million gives 20 * 29 =
        // 580.
        image.SetCellSize(-3);
        QCOMPARE(image.Picture().Size(), QSize(29, 29));
        image.SetCellSize(1'000'000);
        QCOMPARE(image.Picture().Size(), QSize(580, 580));
    }

    void failureWhitensOnlyAnExistingPicture()
    {
        TCQRImage image;
        image.SetAutoExpand(false);
        image.SetQRVersion(1);
        // A hundred digits do not fit version 1, and without expansion the encoding fails; there
        // was no picture before, so none appears.
        image.SetCaption(QString(100, '1'));
        QVERIFY(image.Picture().IsEmpty());

        // The setter encodes the kept caption again: 74 / 2 - 8 = 29 modules, which is version 3.
        image.SetAutoExpand(true);
        QCOMPARE(image.Picture().Size(), QSize(74, 74));

        // This fails too, but now a picture exists, and a blank one of the widget's size takes its
        // place.
        image.SetCaption("");
        QCOMPARE(image.Picture().Size(), image.size());
        QVERIFY(InkBounds(image.Picture().Bitmap()).isEmpty());
    }

    void settingsKeepToTheirRanges_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("side");
        // Version v has 17 + 4 * v modules, so 41 is cut to 40 and gives 177; version 0 is a valid
        // setting and ends at 21 modules for this short caption.
        QTest::newRow("version above") << QByteArray("QRVersion") << 41 << 40 << 17 + 4 * 40;
        QTest::newRow("version below") << QByteArray("QRVersion") << -1 << 0 << 21;
        QTest::newRow("mask above") << QByteArray("MaskingNo") << 8 << 7 << 21;
        QTest::newRow("mask below") << QByteArray("MaskingNo") << -2 << -1 << 21;
        QTest::newRow("level above") << QByteArray("CorrectLevel") << 4 << int(TCQRImage::qrLevel3H) << 21;
        QTest::newRow("level below") << QByteArray("CorrectLevel") << -1 << int(TCQRImage::qrLevel0L) << 21;
        QTest::newRow("cell above") << QByteArray("CellSize") << 21 << 20 << 21;
    }

    // As a stored form or the designer sets them.
    void settingsKeepToTheirRanges()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, value);
        QFETCH(int, kept);
        QFETCH(int, side);
        TCQRImage image;
        image.SetCellSize(1);
        image.SetCaption("1");
        QVERIFY(image.setProperty(name, value));
        QCOMPARE(image.property(name).toInt(), kept);
        // Read back because the cell row changes it: 21 is kept as 20, and the picture is 20 * 29
        // = 580 wide.
        const int cell = image.CellSize();
        QCOMPARE(image.Picture().Size(), QSize(cell * (side + 8), cell * (side + 8)));
        QCOMPARE(InkBounds(image.Picture().Bitmap()), QRect(4 * cell, 4 * cell, side * cell, side * cell));
    }

    void clipboardGetsOnlyASymbol()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText("kept");
        TCQRImage image;
        // Without a symbol the copy must leave the clipboard alone, which the text placed there
        // beforehand shows.
        image.CopyClipbord();
        QCOMPARE(clipboard->text(), "kept");

        image.SetCaption("1");
        image.CopyClipbord();
        QCOMPARE(clipboard->image(), image.Picture().Bitmap());
    }

    void layoutMakesRoomForTheSymbol()
    {
        QWidget form;
        auto* image = new TCQRImage;
        (new QHBoxLayout(&form))->addWidget(image);
        form.show();
        // The symbol grows after the form is shown, to 2 * (137 + 8) = 290 pixels; the layout
        // answers through the event loop, so the comparison below has to wait.
        image->SetQRVersion(30);
        image->SetCaption("1");
        QTRY_COMPARE(image->size(), image->Picture().Size());
    }

    void placeOfThePicture()
    {
        OpenImage image;
        image.resize(100, 100);
        image.SetPicture(Platform::BlankBitmap({40, 20}));
        image.SetProportional(true);
        // Proportional alone does not enlarge a picture that already fits.
        QCOMPARE(image.DestRect(), QRect(0, 0, 40, 20));
        image.SetCenter(true);
        image.SetStretch(true);
        // Stretched by 100 / 40 = 2.5 to 100 x 50, then centred: (100 - 50) / 2 = 25.
        QCOMPARE(image.DestRect(), QRect(0, 25, 100, 50));
        image.resize(101, 50);
        // The full width is used although half of 101 is 50.5; the height is cut to 50.
        QCOMPARE(image.DestRect(), QRect(0, 0, 101, 50));
        image.resize(100, 100);
        image.SetProportional(false);
        QCOMPARE(image.DestRect(), QRect(0, 0, 100, 100));

        image.SetStretch(false);
        image.SetPicture(Platform::BlankBitmap({200, 400}));
        // Centring a picture larger than the control gives negative offsets: (100 - 200) / 2 and
        // (100 - 400) / 2.
        QCOMPARE(image.DestRect(), QRect(-50, -150, 200, 400));
        image.SetProportional(true);
        // Proportional does shrink without Stretch: 200 x 400 becomes 50 x 100.
        QCOMPARE(image.DestRect(), QRect(25, 0, 50, 100));
        image.SetAutoSize(true);
        QCOMPARE(image.size(), QSize(200, 400));
    }

    void canvasAndTransparency()
    {
        OpenImage image;
        image.setPalette(QPalette(Qt::blue, Qt::blue));
        // Canvas() supplies a bitmap though no picture was set; the temporary painter ends with
        // this statement, before the grab.
        QPainter(&image.Canvas()).fillRect(3, 4, 5, 6, Qt::red);
        QCOMPARE(InkBounds(image.grab().toImage()), QRect(3, 4, 5, 6));
        // The picture's white now lets the blue palette through, so blue is the background to
        // measure against.
        image.SetTransparent(true);
        QCOMPARE(InkBounds(image.grab().toImage(), Qt::blue), QRect(3, 4, 5, 6));

        // A metafile has no bitmap to paint on, so asking for the canvas throws.
        image.SetPicture(Platform::TMetafile({10, 10}));
        QVERIFY_THROWS_EXCEPTION(Platform::EInvalidOperation, image.Canvas());
    }

    void thePictureTravelsAsAQImage()
    {
        TCQRImage image;
        QVERIFY(image.setProperty("Picture", Platform::BlankBitmap({4, 3}, Qt::red)));
        QCOMPARE(image.Picture().Bitmap().pixelColor(3, 2), Qt::red);

        Platform::TMetafile drawing({10, 10});
        // The right and bottom edges are exclusive: from 2 to 5 is 3 pixels, as the bounds below
        // confirm.
        drawing.FillRect({2, 2, 5, 5}, Qt::blue);
        image.SetPicture(drawing);
        const QImage played = image.property("Picture").value<QImage>();
        QCOMPARE(played.size(), QSize(10, 10));
        QCOMPARE(InkBounds(played), QRect(2, 2, 3, 3));
    }
};

QTEST_MAIN(QRImageTest)
#include "QRImageTest.moc"
