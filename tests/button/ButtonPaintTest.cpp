/*
 * Renders buttons into images and checks single pixels, the bounds of the ink, or the equality of
 * two pictures. A button gets its properties, is brought into a pose by Strike, and is then
 * painted by Shown over a yellow ground, so yellow in the result means that the button left that
 * pixel alone. Tests about glyph and texts first call StripFace, so that frame and face add no ink
 * of their own. Comparing two buttons that are set up in different ways spares the tests from
 * knowing the shapes of the letters.
 */
#include <kivaro/button/SBtn.h>
#include <kivaro/platform/canvas/Regions.h>

#include "support/Pictures.h"

#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

const QColor Paper = Qt::yellow;
const QColor Cream(0xFF, 0xF8, 0xE6);
const QColor Orange(0xFF, 0xC6, 0x00);
const QColor Down = Qt::green;

struct Pixel {
    QPoint At;
    QColor Color;
};
using Pixels = QList<Pixel>;

// Latched is reached through the properties alone, without the pointer. Held includes hovering.
enum class Pose { Rest, Hovered, Held, Latched };

void Strike(TSBtn& button, Pose pose)
{
    if (pose == Pose::Latched) {
        button.SetGroupIndex(1);
        button.SetDown(true);
    } else if (pose != Pose::Rest) {
        // The event is sent straight to the button, so it need not be on the screen. A held button
        // gets it too, before the press, as it would from a real pointer.
        QEnterEvent enter({}, {}, {});
        QCoreApplication::sendEvent(&button, &enter);
    }
    // There is no release, so the button is still pressed when it is painted.
    if (pose == Pose::Held)
        QTest::mousePress(&button, Qt::LeftButton);
}

QImage Shown(TSBtn& button)
{
    QImage image(button.size(), QImage::Format_RGB32);
    image.fill(Paper);
    // The flags leave out DrawWindowBackground, which is on by default. It would paint over the
    // yellow wherever the button draws nothing.
    button.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

/// Leaves a button nothing to paint but its glyph and texts.
void StripFace(TSBtn& button)
{
    button.SetFlat(true);
    button.SetHotTrack(false);
    // The caption test derives its expected ends from this width of 120.
    button.resize(120, 50);
}

} // namespace

class ButtonPaintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void faces_data()
    {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<Pose>("pose");
        QTest::addColumn<Pixels>("pixels");

        const auto row = [](const char* name, const QVariantMap& properties, Pose pose,
                            const Pixels& pixels) { QTest::newRow(name) << properties << pose << pixels; };
        const std::pair<QString, QVariant> unframed{"HotTrack", false}, plain{"Gradient", false},
            rings{"GradientType", "gtNormal"}, reversed{"UseDownColor", false}, thin{"ThinBevel", true},
            flat{"Flat", true}, opaque{"Transparent", false};

        // The frame takes the outermost pixel on each side. The height is even, so the gradient
        // has two middle rows, 19 and 20, and both must have the full end colour.
        row("new", {}, Pose::Rest,
            {{{0, 0}, clGray}, {{59, 39}, clGray}, {{1, 19}, Cream}, {{58, 20}, Cream}});
        row("hovered", {}, Pose::Hovered, {{{0, 0}, Orange}, {{59, 39}, Orange}});
        // While held, the frame is grey again in spite of the pointer, and a sunken bevel lies
        // inside it: dark on the left, light on the right.
        row("held", {}, Pose::Held,
            {{{0, 0}, clGray}, {{1, 9}, clBtnShadow}, {{58, 9}, cl3DLight}, {{2, 2}, Down}});
        row("latched", {}, Pose::Latched, {{{0, 0}, clGray}, {{1, 1}, Down}, {{58, 38}, Down}});
        // Without the frame the gradient reaches the left edge, but the rightmost column keeps a
        // shadow line. In the next case the bottom row has it.
        row("dual", {unframed}, Pose::Rest,
            {{{9, 0}, clBtnShadow}, {{0, 19}, Cream}, {{59, 19}, clBtnShadow}});
        row("across", {unframed, {"GradientDirection", "gdHorizontal"}}, Pose::Rest,
            {{{0, 9}, clBtnShadow}, {{29, 0}, Cream}, {{30, 38}, Cream}, {{30, 39}, clBtnShadow}});
        row("inverted", {unframed, {"InvertGradient", true}}, Pose::Rest,
            {{{9, 0}, Cream}, {{9, 20}, clBtnShadow}});
        // With UseDownColor off, a pressed button shows its gradient the other way round instead
        // of the down colour.
        row("reversed", {unframed, reversed}, Pose::Held, {{{9, 0}, Cream}, {{59, 20}, clBtnShadow}});
        row("reversed, latched", {unframed, reversed}, Pose::Latched,
            {{{9, 39}, Cream}, {{9, 19}, clBtnShadow}});

        // The corner is left unpainted by the curve. The grey of 188 is ring 1 of the ramp that
        // ButtonLogicTest computes for the same 60 by 40 pixels from 160 to 240, and ring 3 has
        // reached the end colour.
        row("rings", {unframed, rings}, Pose::Rest,
            {{{0, 0}, Paper}, {{1, 0}, clBtnShadow}, {{58, 9}, QColor(188, 188, 188)}, {{9, 3}, clBtnFace}});
        row("rings, framed", {rings, {"Curve", 20}}, Pose::Hovered, {{{1, 1}, Paper}, {{30, 39}, Orange}});
        row("rings, held", {unframed, rings}, Pose::Held,
            {{{0, 0}, Paper}, {{1, 0}, Down}, {{30, 20}, Down}});
        row("rings, reversed", {unframed, rings, reversed}, Pose::Held,
            {{{9, 0}, clBtnFace}, {{9, 3}, clBtnShadow}});

        row("plain", {unframed, plain}, Pose::Rest,
            {{{0, 0}, clBtnHighlight}, {{59, 0}, cl3DDkShadow}, {{58, 9}, clBtnShadow}, {{2, 2}, clBtnFace}});
        row("plain, thin", {unframed, plain, thin}, Pose::Rest, {{{59, 0}, clBtnShadow}, {{1, 1}, Paper}});
        row("thin", {unframed, thin}, Pose::Rest, {{{0, 19}, clBtnHighlight}, {{1, 19}, Cream}});
        row("thin, opaque", {thin, opaque}, Pose::Rest, {{{1, 19}, clBtnFace}});
        // A held thin bevel moves in by one pixel and swaps its light and dark sides, which leaves
        // the corner unpainted.
        row("thin, held", {unframed, thin}, Pose::Held,
            {{{0, 0}, Paper}, {{1, 1}, clBtnShadow}, {{58, 38}, clBtnHighlight}, {{2, 2}, Down}});

        row("flat", {flat}, Pose::Rest, {{{0, 0}, clGray}, {{1, 1}, Paper}, {{30, 20}, Paper}});
        // At rest the gradient runs through to column 59. The shadow line there belongs to the
        // hovered state two rows below.
        row("flat, opaque", {unframed, flat, opaque}, Pose::Rest, {{{0, 19}, Cream}, {{59, 19}, Cream}});
        row("flat, opaque, plain", {unframed, flat, opaque, plain}, Pose::Rest, {{{0, 0}, clBtnFace}});
        row("flat, hovered", {unframed, flat}, Pose::Hovered, {{{0, 19}, Cream}, {{59, 19}, clBtnShadow}});
        row("flat, held", {unframed, flat}, Pose::Held, {{{0, 0}, clBtnShadow}, {{1, 1}, Down}});
        row("flat, latched", {unframed, flat}, Pose::Latched, {{{0, 0}, Paper}, {{1, 1}, Down}});
        // A disabled flat button still takes the hover frame, but its inside stays unpainted.
        row("flat, disabled", {flat, {"enabled", false}}, Pose::Hovered,
            {{{0, 0}, Orange}, {{30, 20}, Paper}});
        // Disabled, a latched button shows the gradient and not the down colour.
        row("latched, disabled", {{"enabled", false}}, Pose::Latched, {{{30, 20}, Cream}});
    }

    void faces()
    {
        QFETCH(QVariantMap, properties);
        QFETCH(Pose, pose);
        QFETCH(Pixels, pixels);
        TSBtn button;
        button.resize(60, 40);
        button.SetDownColor(Down);
        // The map is walked in the order of its keys, not in the order written in the row, and
        // upper case sorts before lower case, so "enabled" comes last. A misspelt name fails here,
        // since setProperty returns false for a property that the class doesn't declare.
        for (const auto& [name, value] : properties.toStdMap())
            QVERIFY(button.setProperty(qPrintable(name), value));
        Strike(button, pose);

        const QImage shown = Shown(button);
        for (const auto& [at, color] : pixels)
            QCOMPARE(shown.pixelColor(at), color);
    }

    void roundCornersAreSymmetric()
    {
        // Turns the frame of a region into text, one word for each pixel row, so that a failure
        // shows the shape itself.
        const auto rows = [](QSize size, int corner) {
            const QRegion region = RoundRectRegion({0, 0, size.width(), size.height()}, corner);
            const QImage image =
                Drawn(size, [&](QPainter& painter) { FrameRegion(painter, region, Qt::black); });
            QStringList lines(size.height());
            for (int i = 0; i < size.width() * size.height(); ++i)
                lines[i / size.width()] +=
                    image.pixelColor(i % size.width(), i / size.width()) == Qt::black ? '#' : '.';
            return lines.join(' ');
        };
        QCOMPARE(rows({5, 4}, 2), "##### #...# #...# #####");
        QCOMPARE(rows({5, 4}, 3), ".###. #...# #...# .###.");
        // A corner larger than the region is cut down to what fits, which makes a circle of the
        // square.
        QCOMPARE(rows({7, 7}, INT_MAX), "..###.. .#...#. #.....# #.....# #.....# .#...#. ..###..");
    }

    void changingTheTypeSwitchesOnlyTheUsualColours()
    {
        TSBtn button;
        button.SetGradientType(gtNormal);
        QCOMPARE(button.GradientEndColor(), clBtnFace);
        button.SetGradientType(gtDual);
        QCOMPARE(button.GradientEndColor(), Cream);
        // From here on the colours are no longer the usual pair, so the change of type must leave
        // the end colour alone as well.
        button.SetGradientStartColor(Qt::blue);
        button.SetGradientType(gtNormal);
        QCOMPARE(button.GradientEndColor(), Cream);
    }

    void guideIsComposedAndSized()
    {
        TSBtn composed, literal;
        StripFace(composed);
        StripFace(literal);
        composed.SetGuideSpace("+");
        // The condition is false, so the second pair applies: an empty caption with the guide "P".
        // Without a base the "+" must not appear either.
        composed.ConditionalCaption("A", "F1", "", "P", false);
        literal.SetGuide("P");
        QCOMPARE(Shown(composed), Shown(literal));
        // The base is set after the guide, so the button has to keep the parts and compose them
        // anew.
        composed.SetGuideBase("Ctrl");
        literal.SetGuide("Ctrl+P");
        QCOMPARE(Shown(composed), Shown(literal));

        const QRect small = InkBounds(Shown(literal), Paper);
        QVERIFY(!small.isEmpty() && QRect(4, 4, 50, 16).contains(small));
        QCOMPARE(literal.GuideFontSize(), 8);
        literal.SetGuideFontSize(18);
        // 18 points at 96 dots per inch are 18 * 96 / 72 = 24 pixels. The minus sign marks a
        // height of the characters, without the leading.
        QCOMPARE(literal.GuideFontHeight(), -24);
        QVERIFY(InkBounds(Shown(literal), Paper).width() > 3 * small.width() / 2);
        literal.SetGuideVisible(false);
        QVERIFY(InkBounds(Shown(literal), Paper).isEmpty());
    }

    void captionIsCentredSpreadOrEmbossed()
    {
        TSBtn button;
        StripFace(button);
        button.SetCaption("HHH");
        const QRect centred = InkBounds(Shown(button), Paper);
        QVERIFY((centred.center() - button.rect().center()).manhattanLength() <= 3);

        button.setEnabled(false);
        // The embossed text has a second copy one pixel to the right and below, so the ink grows
        // by one on just these two sides.
        QCOMPARE(InkBounds(Shown(button), Paper), centred.adjusted(0, 0, 1, 1));

        button.SetAVPitch(true);
        button.SetMargin(10);
        const QRect spread = InkBounds(Shown(button), Paper);
        // The outer letters stand about 12 pixels from each end: 12 on the left and 119 - 12 = 107
        // on the right. The tolerance covers the blank columns beside a letter.
        QVERIFY(qAbs(spread.left() - 12) <= 2 && qAbs(spread.right() - 107) <= 2);
    }

    void rightToLeftMirrorsGlyphAndCaptionTogether()
    {
        QPixmap glyph(32, 32);
        // A plain black square looks the same when mirrored, so only the places of glyph and
        // caption can make the pictures differ.
        glyph.fill(Qt::black);
        TSBtn mirrored, right;
        for (TSBtn* button : {&mirrored, &right}) {
            button->resize(80, 40);
            button->SetCaption("HHHH");
            button->SetGlyph(glyph, clFuchsia);
        }
        mirrored.setLayoutDirection(Qt::RightToLeft);
        right.SetLayout(TSBtn::blGlyphRight);
        QCOMPARE(Shown(mirrored), Shown(right));
    }

    void survivesExtremes()
    {
        for (const int extreme : {INT_MIN, -1, 0, INT_MAX}) {
            for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(3, 200)}) {
                TSBtn button;
                button.resize(size);
                button.SetGradientType(gtNormal);
                button.ConditionalCaption(QString(500, u'長'), "F1");
                // The pixmap's content is left undefined, which is harmless here because no pixel
                // is compared.
                button.SetGlyph(QPixmap(3, 5));
                button.SetAVPitch(extreme > 0);
                for (const char* name : {"Margin", "Spacing", "VerticalMargin", "Curve", "GradientRatio",
                                         "NumGlyphs", "GuideFontSize", "GuideFontHeight"})
                    button.setProperty(name, extreme);
                button.grab();
                // The setters have to limit what they are given: INT_MIN may not leave a margin
                // below -1 or a curve below 1.
                QVERIFY(button.Margin() >= -1 && button.Curve() >= 1 && button.sizeHint().isValid());
            }
        }
    }
};

QTEST_MAIN(ButtonPaintTest)
#include "ButtonPaintTest.moc"
