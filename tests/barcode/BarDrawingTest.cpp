/*
 * Checks the pictures that a bar code image draws, mostly pixel by pixel. Each test builds its own
 * image, sets properties and reads the bitmap back, either as rows of "#" and ".", as the bounds
 * of its ink, or against a picture painted independently. No state passes from one test to the
 * next.
 */
#include <kivaro/platform/canvas/TextDrawing.h>

#include "OpenBarImage.h"
#include "support/Pictures.h"

#include <QHBoxLayout>
#include <QTest>

#include <limits>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

/// One row of pixels: "#" for black and "." for anything else.
QString Row(const QImage& bitmap, int y)
{
    QString row;
    // `qRgb` is opaque, so a transparent black pixel also gives ".".
    for (int x = 0; x < bitmap.width(); ++x)
        row += bitmap.pixel(x, y) == qRgb(0, 0, 0) ? '#' : '.';
    return row;
}

/// Interleaved 2 of 5 of "12" without text: a block of 42 x 30 pixels with bars of 22 x 30.
void ShowSmallSymbol(TCBarImage& image)
{
    // With the default margins of 10 the width is 10 + 22 + 10. The 22 are 12 narrow elements of
    // one pixel and 5 wide ones of two.
    image.SetBarType(TCBarImage::btITF);
    image.SetSymbolDisp(false);
    image.SetBarHeight(30);
    image.SetCaption("12");
}

} // namespace

// Qt Test runs each private slot as one test.
class BarDrawingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elementWidths()
    {
        OpenBarImage image;
        image.SetAutoFit(true);
        image.SetBarMarginLeft(2);
        // The negative right margin counts as none: the rows below end with the last bar.
        image.SetBarMarginRight(-5);
        ShowSmallSymbol(image);
        image.SetCellRatio(25); // Two and a half pixels become two.
        QCOMPARE(Row(image.Bitmap(), 29), "..#.#.##.#..#.#.##..##.#");
        // A wide element is now 2 x 2.5 = 5 pixels, with nothing to cut off. The symbol takes 12 x
        // 2 + 5 x 5 = 49 pixels after the margin of 2.
        image.SetCellWidth(2);
        QCOMPARE(Row(image.Bitmap(), 0), "..##..##..#####..##.....##..##..#####.....#####..##");

        image.SetBarType(TCBarImage::btCODE93); // The ratio is not for it: five characters and a bar.
        image.SetCaption("1");
        QCOMPARE(image.BarWidth(), 2 * (5 * 9 + 1));
    }

    /// In a fixed-pitch font of 40 pixels, "12" is 40 pixels wide: wider than the 22 pixels of its bars,
    /// which stand centred over it, 6 pixels tall, while the text starts at the margin of 10 pixels.
    void textUnderTheBars()
    {
        OpenBarImage image;
        QFont font("IPAGothic");
        font.setPixelSize(40);
        const QFontMetrics metrics(font);
        // A substitute for a font that is not installed would most likely fail here, before the
        // positions below mislead.
        QCOMPARE(metrics.horizontalAdvance("12"), 40);
        image.SetAutoFit(true);
        ShowSmallSymbol(image);
        image.SetSymbolFont(font);
        image.SetSymbolFontColor(Qt::red);
        image.SetSymbolDisp(true);

        const int textHeight = metrics.height();
        // The height of 30 that was set is too small for this text, so it grows until 6 rows of
        // bars remain above the text.
        QCOMPARE(image.BarHeight(), textHeight + 6);
        QCOMPARE(image.BarWidth(), 40);
        QCOMPARE(image.size(), QSize(60, textHeight + 6));
        // Row 5 is the last row of bars. They start at 10 + (40 - 22) / 2 = 19.
        QCOMPARE(Row(image.Bitmap(), 5).indexOf('#'), 19);
        const QImage text = Drawn({60, textHeight}, [&](QPainter& painter) {
            painter.setFont(font);
            painter.setPen(Qt::red);
            painter.drawText(10, metrics.ascent(), "12");
        });
        QCOMPARE(image.Bitmap().copy(text.rect().translated(0, 6)), text);
    }

    void postalBars()
    {
        OpenBarImage image;
        image.SetAutoFit(true);
        image.SetSymbolDisp(false);
        image.SetBarType(TCBarImage::btCUSTOMER);
        image.SetCellWidth(2);
        image.SetBarMarginLeft(0);
        image.SetCaption("2");
        QCOMPARE(image.BarHeight(), 12);
        // Each bar takes two cells, its gap first, so 134 cells hold 67 bars, and two blank pixels
        // lead even without a margin.
        QCOMPARE(image.BarWidth(), 2 * 134);
        // Rows 3, 4 and 8 sample the upper, middle and lower third of the 12. The middle third
        // shows all five bars; the second and fourth lack the upper part, and the fifth lacks the
        // lower one.
        QCOMPARE(Row(image.Bitmap(), 3).left(20), "..##......##......##");
        QCOMPARE(Row(image.Bitmap(), 4).left(20), "..##..##..##..##..##");
        QCOMPARE(Row(image.Bitmap(), 8).left(20), "..##..##..##..##....");
    }

    void frameAndGuides()
    {
        OpenBarImage image;
        image.SetAutoFit(true);
        image.SetBarMarginTop(40);
        image.SetBarMarginBottom(40);
        image.SetBarMarginRight(100);
        ShowSmallSymbol(image);
        image.SetFrame(50);
        // The frame is held to 14, twice which still fits into the 30 rows of the bars. It spans
        // the whole width of 10 + 22 + 100, but not the margins above and below.
        QCOMPARE(image.Frame(), 14);
        QCOMPARE(InkBounds(image.Bitmap()), QRect(0, 40, 132, 30));

        image.SetFrame(1);
        image.SetBarType(TCBarImage::btMATRIX);
        image.SetGuideTop("W");
        image.SetGuideTopAlignment(taRightJustify);
        image.SetGuideBottom("W");
        // Each guide takes one text line at the edge of the 110 rows (40 + 30 + 40), and the frame
        // begins right next to it.
        const int line = TextHeight(image.SymbolFont());
        const QImage bitmap = image.Bitmap();
        const QString frameEdge(bitmap.width(), '#');
        QCOMPARE(Row(bitmap, line), frameEdge);
        QCOMPARE(Row(bitmap, 110 - line - 1), frameEdge);
        // The tolerances of a few pixels allow for the blank space beside the glyph. The bottom
        // guide, whose alignment is not set, is centred.
        QVERIFY(InkBounds(bitmap.copy(0, 0, bitmap.width(), line)).right() > bitmap.width() - 4);
        QVERIFY(qAbs(InkBounds(bitmap.copy(0, 110 - line, bitmap.width(), line)).center().x() -
                     bitmap.width() / 2) < 3);
    }

    void rotation()
    {
        OpenBarImage fitted;
        fitted.SetAutoFit(true);
        ShowSmallSymbol(fitted);
        const QImage upright = fitted.Bitmap();
        fitted.SetAngle(90);
        // An angle that is no quarter turn is ignored: the image stays at 90, with its sides
        // swapped.
        fitted.SetAngle(45);
        QCOMPARE(fitted.size(), QSize(30, 42));
        // A clockwise turn makes the bottom row the left column. Columns 14 and 15 are a wide bar;
        // a turn the other way would bring the white columns 27 and 26 here.
        QCOMPARE(fitted.Bitmap().pixel(0, 14), upright.pixel(14, 29));
        QCOMPARE(fitted.Bitmap().pixel(0, 15), upright.pixel(15, 29));

        OpenBarImage placed;
        placed.resize(120, 80);
        placed.SetBarLeft(7);
        placed.SetBarTop(3);
        ShowSmallSymbol(placed);
        // Without `AutoFit` the widget keeps its size, and the turned block keeps its upper left
        // corner at (7, 3). The fitted image serves as the reference.
        for (const int angle : {0, 90, 180, 270}) {
            placed.SetAngle(angle);
            fitted.SetAngle(angle);
            QCOMPARE(placed.size(), QSize(120, 80));
            QCOMPARE(placed.Bitmap(),
                     Drawn({120, 80}, [&](QPainter& p) { p.drawImage(7, 3, fitted.Bitmap()); }));
        }
    }

    void drawingUsesThePresentSizeAndKeepsVisibility()
    {
        QWidget form;
        // The layout makes the form its parent, which deletes it.
        auto* image = new OpenBarImage;
        (new QHBoxLayout(&form))->addWidget(image);
        image->SetCaption("12345678901234567890");
        form.show();
        QVERIFY(image->width() > 200);
        // Ink of nearly the full `BarWidth` shows that the symbol was not cut off at the size from
        // before the layout.
        QCOMPARE(InkBounds(image->Bitmap()).width(), image->BarWidth() - 1);

        image->hide();
        // Qt holds back the resize event of a hidden widget, so the redraw that the angle causes
        // has to ask for the present size itself, and must not show the widget.
        image->resize(500, 200);
        image->SetAngle(90);
        QCOMPARE(image->Picture().Size(), QSize(500, 200));
        QVERIFY(image->isHidden());
    }

    void whatAHandlerAddsSurvivesAResize()
    {
        OpenBarImage image;
        // Connected before the caption is set, so that the handler takes part from the first
        // symbol on.
        connect(&image, &TCBarImage::OnPaintedBar, [&] { image.Canvas().setPixelColor(1, 1, Qt::red); });
        image.SetCaption("1");
        image.resize(200, 120);
        image.show();
        // Compared with the actual size, since a window system may change the 200 x 120 on
        // showing.
        QCOMPARE(image.Picture().Size(), image.size());
        QCOMPARE(image.Bitmap().pixelColor(1, 1), Qt::red);
    }

    void emptyAndRejectedCaptions()
    {
        OpenBarImage image;
        ShowSmallSymbol(image);
        const QImage drawn = image.Bitmap();
        // Interleaved 2 of 5 takes digits only. A rejected caption empties `Symbol` but leaves the
        // old picture, unless `ClearOption` is set, as below.
        image.SetCaption("x");
        QCOMPARE(image.Bitmap(), drawn);
        QCOMPARE(image.Symbol(), "");

        image.SetBorderColor(Qt::yellow);
        image.SetCaption("");
        QCOMPARE(image.Bitmap(), BlankBitmap({105, 105}, Qt::yellow));
        image.SetClearOption(true);
        QVERIFY(image.Picture().IsEmpty());
        // Draws a symbol first, so that the rejected caption has something to clear.
        image.SetCaption("12");
        image.SetCaption("x");
        QVERIFY(image.Picture().IsEmpty());
    }

    void transparentDrawsOverTheBitmap()
    {
        OpenBarImage image;
        image.SetAutoFit(true);
        image.SetTransparent(true);
        // Transparent drawing switches `AutoFit` off.
        QVERIFY(!image.AutoFit());
        image.SetAngle(90);
        ShowSmallSymbol(image);
        // The temporary painter ends with this statement, so the canvas is free again when the
        // caption is drawn.
        QPainter(&image.Canvas()).fillRect(90, 80, 3, 3, Qt::red);
        image.SetCaption("12");
        // The bounds reach from the turned bars to the last pixel of the red mark, 90 + 2 and 80 +
        // 2: the redraw kept it. Without transparency the next draw starts on a blank bitmap, and
        // only the bars remain.
        QCOMPARE(InkBounds(image.Bitmap()), QRect(QPoint(0, 10), QPoint(92, 82)));
        image.SetTransparent(false);
        QCOMPARE(InkBounds(image.Bitmap()), QRect(0, 10, 30, 22));
    }

    void extremeSizesDrawOrAreRejected()
    {
        using Limits = std::numeric_limits<int>;
        // These have to match the property names exactly: `setProperty` with an unknown name only
        // adds a dynamic property and would test nothing.
        const QByteArrayList sizes{"BarHeight", "BarLeft",        "BarTop",       "BarMarginLeft",
                                   "CellWidth", "BarMarginRight", "BarMarginTop", "BarMarginBottom",
                                   "CellRatio", "Frame"};
        for (const bool autoFit : {false, true}) {
            for (const int value : {Limits::min(), -1000, Bars::MaxLength, Limits::max()}) {
                // Gathers one extreme size after another, while `alone` has a single one among
                // defaults, so both single values and their combinations are tried.
                OpenBarImage together;
                together.SetAutoFit(autoFit);
                together.SetAngle(180);
                together.SetCaption("1");
                for (const QByteArray& name : sizes) {
                    OpenBarImage alone;
                    alone.SetAutoFit(autoFit);
                    alone.SetPictureType(TCBarImage::ptEMF);
                    alone.SetCaption("1");
                    for (OpenBarImage* image : {&alone, &together}) {
                        image->setProperty(name, value);
                        QVERIFY(IsPictureSize(image->Picture().Size()));
                        // Whether a size is drawn or rejected is left open, but `Symbol` and
                        // `BarDisped` have to agree on it.
                        QCOMPARE(image->Symbol().isEmpty(), !image->BarDisped());
                    }
                }
            }
        }
    }
};

// Creates the application object that widgets and fonts need before any test runs.
QTEST_MAIN(BarDrawingTest)
#include "BarDrawingTest.moc"
