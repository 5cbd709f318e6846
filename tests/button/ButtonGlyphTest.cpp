/*
 * Checks how button glyphs are cut from a strip, cached and painted. Strip marks each image with
 * one pixel, and Shown paints a state onto yellow, so a single pixel tells which image was drawn
 * and what stayed transparent. The cache tests use the slot numbers that BuildStateImage returns;
 * the others look at painted pixels or at the image count.
 */
#include <kivaro/button/SBtn.h>

#include "support/Pictures.h"

#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

const QColor Paper = Qt::yellow;

/// Squares of 8 pixels, each of fuchsia with one dot of its colour at (2, 2).
QPixmap Strip(const QList<QColor>& dots, const QColor& background = clFuchsia)
{
    QImage strip(8 * int(dots.size()), 8, QImage::Format_ARGB32);
    strip.fill(background);
    for (int i = 0; i < dots.size(); ++i)
        strip.setPixelColor(8 * i + 2, 2, dots[i]);
    return QPixmap::fromImage(strip);
}

/// The glyph on yellow paper, with its top left corner at (0, 0) in every state.
QImage Shown(TButtonGlyph& glyph, TButtonState state, bool transparent = true)
{
    ButtonContent content;
    content.Arrangement.Margin = 0;
    content.Transparent = transparent;
    // Pushed states draw the glyph one pixel further right and down, so the area moves back by one
    // and the dot stays at (2, 2).
    const int shift = IsPushedIn(state) ? -1 : 0;
    return Drawn({8, 8}, [&](QPainter& painter) {
        painter.fillRect(0, 0, 8, 8, Paper);
        glyph.Draw(painter, TRect{0, 0, 8, 8}.Moved(shift, shift), content, state);
    });
}

} // namespace

class ButtonGlyphTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void glyphsOfOneSizeShareAListAndReuseItsSlots()
    {
        const std::shared_ptr cache = SharedGlyphCache();
        TButtonGlyph first, second, wide;
        first.SetGlyph(Strip({Qt::red}), {});
        second.SetGlyph(Strip({Qt::green}), {});
        wide.SetGlyph(QPixmap(10, 8), {});
        // Lists are kept per image size: the two 8 by 8 glyphs take slots 0 and 1 of one list,
        // while the 10 by 8 one starts at 0 in another. Asking again for a built state adds no
        // slot.
        QCOMPARE(first.BuildStateImage(bsUp), 0);
        QCOMPARE(second.BuildStateImage(bsUp), 1);
        QCOMPARE(wide.BuildStateImage(bsUp), 0);
        QCOMPARE(first.BuildStateImage(bsUp), 0);
        QCOMPARE(cache->GetList({8, 8})->Count(), 2);

        // A new picture gives the old slot back at once, so the count falls to 1. The next build
        // takes the free slot 0, and the second glyph must keep its pixels in slot 1.
        first.SetGlyph(Strip({Qt::blue}), {});
        QCOMPARE(cache->GetList({8, 8})->Count(), 1);
        QCOMPARE(first.BuildStateImage(bsUp), 0);
        QCOMPARE(Shown(first, bsUp).pixelColor(2, 2), QColor(Qt::blue));
        QCOMPARE(Shown(second, bsUp).pixelColor(2, 2), QColor(Qt::green));

        for (TButtonGlyph* glyph : {&first, &second, &wide})
            glyph->SetGlyph({}, {});
        QVERIFY(cache->Empty());
    }

    void theLastButtonTakesTheCacheWithIt()
    {
        auto button = std::make_unique<TSBtn>();
        button->SetGlyph(Strip({Qt::red}));
        button->grab();
        // A shared pointer here would itself keep the cache alive. The grab before it paints the
        // button and so fills the cache.
        const std::weak_ptr cache = SharedGlyphCache();
        QVERIFY(!cache.lock()->Empty());
        button.reset();
        QVERIFY(cache.expired());
    }

    void theShapeOfAStripTellsItsNumberOfImages()
    {
        TSBtn button;
        const auto numberFor = [&](int width) {
            button.SetGlyph(QPixmap(width, 16));
            return button.NumGlyphs();
        };
        QCOMPARE(numberFor(64), 4);
        QCOMPARE(numberFor(50), 4);
        // 80 by 16 would make five images, more than the four a button can have, so it counts as
        // one.
        QCOMPARE(numberFor(80), 1);
        button.SetNumGlyphs(9);
        button.SetNumGlyphs(0);
        QCOMPARE(button.NumGlyphs(), 4);
    }

    void eachStateShowsItsImage_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<QList<QColor>>("expected");
        // The colours are in the order up, disabled, down, exclusive. A state whose image the
        // strip lacks falls back to the first: with two images, down and exclusive are red.
        QTest::newRow("two") << 2 << QList<QColor>{Qt::red, Qt::green, Qt::red, Qt::red};
        QTest::newRow("three") << 3 << QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::red};
        QTest::newRow("four") << 4 << QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::cyan};
    }

    void eachStateShowsItsImage()
    {
        QFETCH(int, images);
        TButtonGlyph glyph;
        glyph.SetGlyph(Strip(QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::cyan}.first(images)), {});
        QList<QColor> dots;
        for (const TButtonState state : {bsUp, bsDisabled, bsDown, bsExclusive}) {
            const QImage shown = Shown(glyph, state);
            // A single pixel of ink means that the fuchsia is gone and nothing of a neighbouring
            // image shows.
            QCOMPARE(InkBounds(shown, Paper), QRect(2, 2, 1, 1));
            dots.append(shown.pixelColor(2, 2));
        }
        QTEST(dots, "expected");
    }

    void disabledLooks_data()
    {
        QTest::addColumn<QPixmap>("strip");
        QTest::addColumn<QColor>("dot");
        QTest::addColumn<QColor>("belowRight");
        // With a single image the disabled look is made from it: shadow at the dot, highlight one
        // pixel below right. In an opaque picture a blue dot leaves no trace, while in one with
        // alpha it is embossed like black.
        QTest::newRow("black is embossed") << Strip({Qt::black}) << clBtnShadow << clBtnHighlight;
        QTest::newRow("colour is not") << Strip({Qt::blue}) << Paper << Paper;
        QTest::newRow("but in an icon")
            << Strip({Qt::blue}, Qt::transparent) << clBtnShadow << clBtnHighlight;
        QTest::newRow("grey of its own image") << Strip({Qt::red, clGray}) << clBtnShadow << Paper;
        QTest::newRow("white background") << Strip({Qt::red, clGray}, Qt::white) << clBtnShadow << Paper;
    }

    void disabledLooks()
    {
        QFETCH(QPixmap, strip);
        TButtonGlyph glyph;
        glyph.SetGlyph(strip, {});
        const QImage shown = Shown(glyph, bsDisabled);
        QTEST(shown.pixelColor(2, 2), "dot");
        QTEST(shown.pixelColor(3, 3), "belowRight");
        QCOMPARE(shown.pixelColor(6, 6), Paper);
    }

    void whatIsTransparent()
    {
        TButtonGlyph glyph;
        glyph.SetGlyph(Strip({Qt::red}), {});
        QCOMPARE(Shown(glyph, bsUp, false).pixelColor(0, 0), clBtnFace);
        QCOMPARE(Shown(glyph, bsExclusive, false).pixelColor(0, 0), Paper);

        glyph.SetGlyph(Strip({Qt::red}), Qt::red);
        QCOMPARE(Shown(glyph, bsUp).pixelColor(2, 2), Paper);
        QCOMPARE(Shown(glyph, bsUp).pixelColor(0, 7), clFuchsia);

        // In a picture with alpha the clear pixel shows the paper, and fuchsia is painted like an
        // ordinary colour.
        glyph.SetGlyph(Strip({Qt::transparent}), {});
        QCOMPARE(Shown(glyph, bsUp).pixelColor(2, 2), Paper);
        QCOMPARE(Shown(glyph, bsUp).pixelColor(0, 7), clFuchsia);
    }
};

QTEST_MAIN(ButtonGlyphTest)
#include "ButtonGlyphTest.moc"
