/*
 * Checks the pure geometry and colour arithmetic of a button against numbers worked out by hand.
 * The data-driven slots put one combination of edge, margins and visible parts at a time through
 * CalcLayout, over a fixed client area of 100 by 60 pixels whose origin of (1, 1) exposes a result
 * that forgets to add it. Another slot feeds the answer of NeededClientSize back into CalcLayout,
 * and the last samples RingRamp. Only values are computed, so the program runs without an
 * application object.
 */
#include <kivaro/button/logic/ButtonLayout.h>
#include <kivaro/button/logic/RingRamp.h>

#include <QTest>

using namespace Kivaro;
using Platform::TRect;

namespace {

constexpr TRect Client{1, 1, 101, 61};
constexpr ButtonParts WithGlyph{.Glyph{16, 16}, .Caption{30, 13}, .Guide{12, 10}};
constexpr ButtonParts TextOnly{.Caption{30, 13}, .Guide{12, 10}};

} // namespace

class ButtonLogicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void glyphPosition_data()
    {
        QTest::addColumn<Qt::Edge>("edge");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QSize>("caption");
        QTest::addColumn<QPoint>("expected");

        const QSize caption(30, 13);
        // A margin is counted from the glyph's own edge: 1 + 2 = 3 here, 101 - 2 - 16 = 83 on the
        // right. Along the other axis the glyph is centred: 1 + (60 - 16) / 2 = 23.
        QTest::newRow("left") << Qt::LeftEdge << 2 << 4 << caption << QPoint(3, 23);
        QTest::newRow("right") << Qt::RightEdge << 2 << 4 << caption << QPoint(83, 23);
        QTest::newRow("top") << Qt::TopEdge << 5 << 4 << caption << QPoint(43, 6);
        QTest::newRow("bottom") << Qt::BottomEdge << 5 << 4 << caption << QPoint(43, 40);
        // Margin -1 centres glyph and caption as one block: 16 + 5 + 30 = 51 leaves 49, whose half
        // is rounded up to 25, so the glyph starts at 26.
        QTest::newRow("centred with the caption") << Qt::LeftEdge << -1 << 5 << caption << QPoint(26, 23);
        QTest::newRow("centred, bottom") << Qt::BottomEdge << -1 << 4 << caption << QPoint(43, 31);
        // With the spacing at -1 too, the rest is split into three equal gaps: (100 - 16 - 30) / 3
        // = 18, plus the origin.
        QTest::newRow("equal gaps") << Qt::LeftEdge << -1 << -1 << caption << QPoint(19, 23);
        QTest::newRow("alone, so no spacing") << Qt::LeftEdge << -1 << -1 << QSize(0, 0) << QPoint(43, 23);
        // The block needs 122 of 100 pixels, so the glyph has to start left of the client.
        // Rounding works on the negative rest as well: (-22 + 1) / 2 truncates to -10, and 1 - 10
        // = -9.
        QTest::newRow("caption too long") << Qt::LeftEdge << -1 << 4 << QSize(102, 13) << QPoint(-9, 23);
    }

    void glyphPosition()
    {
        QFETCH(Qt::Edge, edge);
        QFETCH(int, margin);
        QFETCH(int, spacing);
        QFETCH(QSize, caption);
        const ButtonLayout layout = CalcLayout(Client, {.Glyph{16, 16}, .Caption = caption},
                                               {.GlyphEdge = edge, .Margin = margin, .Spacing = spacing});
        QTEST(layout.Glyph, "expected");
    }

    void textRectangles_data()
    {
        QTest::addColumn<Qt::Edge>("edge");
        QTest::addColumn<bool>("glyph");
        QTest::addColumn<bool>("guideVisible");
        QTest::addColumn<QRect>("caption");
        QTest::addColumn<int>("guideTop");

        const auto row = [](const char* name, Qt::Edge edge, bool glyph, bool guide, TRect caption, int top) {
            QTest::newRow(name) << edge << glyph << guide << caption.ToQRect() << top;
        };
        row("left, no glyph", Qt::LeftEdge, false, true, {1, 24, 101, 37}, 4);
        // Glyph and guide together push the caption to the bottom, 61 - 13 = 48. In the next row,
        // without the guide, it starts at the centred top of 24 again.
        row("left", Qt::LeftEdge, true, true, {19, 48, 101, 61}, 4);
        row("left, no guide", Qt::LeftEdge, true, false, {19, 24, 101, 61}, 4);
        row("right", Qt::RightEdge, true, true, {1, 48, 83, 61}, 4);
        row("top, bare", Qt::TopEdge, false, false, {1, 24, 101, 37}, 4);
        row("top, no glyph", Qt::TopEdge, false, true, {1, 45, 101, 61}, 4);
        row("top, no guide", Qt::TopEdge, true, false, {1, 45, 101, 61}, 4);
        row("bottom, bare", Qt::BottomEdge, false, false, {1, 24, 101, 37}, 48);
        // With the glyph's edge at the bottom the guide moves below the caption: its top is 61 - 3
        // - 10 = 48, and the caption starts at 1 + 3 = 4.
        row("bottom, no glyph", Qt::BottomEdge, false, true, {1, 4, 101, 61}, 48);
        row("bottom", Qt::BottomEdge, true, true, {1, 4, 101, 61}, 45);
    }

    void textRectangles()
    {
        QFETCH(Qt::Edge, edge);
        QFETCH(bool, glyph);
        QFETCH(bool, guideVisible);
        const ButtonLayout layout =
            CalcLayout(Client, glyph ? WithGlyph : TextOnly,
                       {.GlyphEdge = edge, .VerticalMargin = 3, .GuideVisible = guideVisible});
        QTEST(layout.Caption.ToQRect(), "caption");
        QTEST(layout.Guide.Top, "guideTop");
        QCOMPARE(layout.Guide.Left, 3);
    }

    void neededSizeKeepsThePartsApart()
    {
        for (const Qt::Edge edge : {Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge}) {
            for (const ButtonParts& parts : {WithGlyph, TextOnly}) {
                const QRect client(QPoint(), NeededClientSize(parts, {.GlyphEdge = edge}));
                const ButtonLayout layout = CalcLayout(TRect::From(client), parts, {.GlyphEdge = edge});
                // The caption's rectangle is wider than its text, which is drawn centred in it.
                // The indent finds the pixels the text really covers.
                const int indent = (layout.Caption.Width() - parts.Caption.width()) / 2;
                const QRect caption({layout.Caption.Left + indent, layout.Caption.Top}, parts.Caption);
                const QRect guide({layout.Guide.Left, layout.Guide.Top}, parts.Guide);
                const QRect glyph(layout.Glyph, parts.Glyph);

                // The union equals the client only if no part sticks out of it.
                QCOMPARE(client | caption | guide | glyph, client);
                QVERIFY(!caption.intersects(guide) && !caption.intersects(glyph) && !guide.intersects(glyph));
            }
        }
    }

    void ringsRampUpAndStopAtTheEndColour()
    {
        QCOMPARE(RingRamp({60, 40}, 7).LastRing(), 20);
        QCOMPARE(RingRamp({60, 41}, 7).LastRing(), 21);
        // The shorter side decides, here the width, and this upright size ends one ring beyond
        // half of it.
        QCOMPARE(RingRamp({42, 60}, 7).LastRing(), 22);

        const auto firstRings = [](int ratio, int from, int to) {
            QList<int> values;
            for (int ring = 0; ring < 5; ++ring)
                values.append(RingRamp({60, 40}, ratio).Channel(ring, from, to));
            return values;
        };
        // Each ring adds 7 * 80 / 20 = 28. Ring 3 would reach 244 and is held at the end value of
        // 240.
        QCOMPARE(firstRings(7, 160, 240), QList({160, 188, 216, 240, 240}));
        // The step is 12.75, and the distance from the start is cut to a whole number: 255 - 12 =
        // 243, then 255 - 25 = 230.
        QCOMPARE(firstRings(1, 255, 0), QList({255, 243, 230, 217, 204}));
        // Ring 0 keeps the start value even at the largest ratio, and the product of ring and
        // ratio must not wrap round.
        QCOMPARE(firstRings(INT_MAX, 255, 0), QList({255, 0, 0, 0, 0}));
    }
};

QTEST_APPLESS_MAIN(ButtonLogicTest)
#include "ButtonLogicTest.moc"
