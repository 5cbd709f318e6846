/*
 * Checks the arithmetic that places and sizes a label's text, with plain numbers and without
 * painting. The expected values are small enough to follow by hand. Where a font would have to be
 * measured, the test passes its own function instead, so the results don't depend on the fonts
 * installed.
 */
#include <kivaro/decor/logic/LabelGeometry.h>

#include <QTest>

using namespace Kivaro::LabelGeometry;
using namespace Kivaro::Platform;

class LabelGeometryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textAndShadowMoveApart()
    {
        const struct {
            QPoint Offset;
            TAlignment Alignment;
            TTextLayout Layout;
            TRect Text;
            TRect Shadow;
        } cases[] = {
            {{3, 3}, taLeftJustify, tlTop, {0, 0, 100, 20}, {3, 3, 100, 20}},
            {{-3, -3}, taLeftJustify, tlTop, {3, 3, 100, 20}, {0, 0, 100, 20}},
            {{3, -3}, taRightJustify, tlBottom, {0, 0, 97, 20}, {0, 0, 100, 17}},
            {{-3, 3}, taRightJustify, tlBottom, {0, 0, 100, 17}, {0, 0, 97, 20}},
            {{3, 3}, taCenter, tlCenter, {0, 0, 98, 18}, {1, 1, 100, 20}},
            {{-3, -3}, taCenter, tlCenter, {1, 1, 100, 20}, {0, 0, 98, 18}},
        };
        for (const auto& c : cases) {
            const ShadowedRects rects = MoveApart({0, 0, 100, 20}, c.Offset, c.Alignment, c.Layout);
            QCOMPARE(rects.Text.ToQRect(), c.Text.ToQRect());
            QCOMPARE(rects.Shadow.ToQRect(), c.Shadow.ToQRect());
        }
    }

    void cellsAreProportional()
    {
        // Each character gets a cell in proportion to its width and is centred in it. The cells
        // are 50, 25 and 50 wide with centres at 25, 62.5 and 100, less half a character: 15, 57
        // and 90.
        QCOMPARE(ProportionalPositions({20, 10, 20}, 125), (QList{15, 57, 90}));
        // Cells of 15 are too narrow for characters of 20, so the first starts at -2.5, cut to -2.
        QCOMPARE(ProportionalPositions({20, 20}, 30), (QList{-2, 12}));
        // Widths that add up to zero give no proportions to divide by, so the list is empty.
        QCOMPARE(ProportionalPositions({0, 0}, 30), QList<int>{});
    }

    void theFontIsFitted_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<int>("height");
        // The text is 48 wide and 12 high. Only the width makes a font shrink, so it stays
        // although the room is 5 high.
        QTest::newRow("fits") << QSize(48, 5) << -12;
        QTest::newRow("too wide") << QSize(35, 50) << -8;
        // Height 21 would be 84 wide, over 83, so the fit returns to 20.
        QTest::newRow("grows and steps back") << QSize(83, 50) << -20;
        // Growth stops at the first height above the room, 17, and doesn't step back, because the
        // width still fits.
        QTest::newRow("grows to one above the room") << QSize(400, 16) << -17;
        QTest::newRow("never fits") << QSize(0, 0) << -1;
    }

    void theFontIsFitted()
    {
        QFETCH(QSize, room);
        const auto fourSquares = [](int height) { return QSize(-4 * height, -height); };
        QTEST(FitFontHeight(-12, room, fourSquares), "height");
    }

    void fittingEndsWhenTheFontNoLongerGrows()
    {
        // The measured size never reaches the room, so the search needs an end of its own.
        QVERIFY(FitFontHeight(-12, {100, 100}, [](int) { return QSize(1, 1); }) < -12);
    }

    void placementTurnsWithTheText()
    {
        // The turns are quarters counterclockwise, and the point is where the text's own top left
        // corner goes. After one turn the text runs upwards from the bottom left. Centred, it
        // starts at ((100 - 10) / 2, (60 + 30) / 2) = (45, 45).
        const QPoint expected[4][3] = {{{0, 0}, {35, 25}, {70, 50}},
                                       {{0, 60}, {45, 45}, {90, 30}},
                                       {{100, 60}, {65, 35}, {30, 10}},
                                       {{100, 0}, {55, 15}, {10, 30}}};
        for (int turns = 0; turns < 4; ++turns) {
            QCOMPARE(RotatedOrigin({100, 60}, {30, 10}, turns, taLeftJustify, tlTop), expected[turns][0]);
            QCOMPARE(RotatedOrigin({100, 60}, {30, 10}, turns, taCenter, tlCenter), expected[turns][1]);
            QCOMPARE(RotatedOrigin({100, 60}, {30, 10}, turns, taRightJustify, tlBottom), expected[turns][2]);
        }
        // Alignment follows the text's direction: right means the upper end, leaving 30 pixels for
        // the text, and top means the left side.
        QCOMPARE(RotatedOrigin({100, 60}, {30, 10}, 1, taRightJustify, tlTop), QPoint(0, 30));
    }
};

QTEST_APPLESS_MAIN(LabelGeometryTest)
#include "LabelGeometryTest.moc"
