/*
 * Checks that text is spread evenly over a rectangle by comparing it, pixel by pixel, with the
 * same characters drawn one at a time at positions worked out beforehand.
 */
#include <kivaro/platform/canvas/TextDrawing.h>
#include <kivaro/shared/DrawEvenPitchText.h>

#include "support/Pictures.h"

#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;

class EvenPitchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void charactersStandAtEqualSteps_data()
    {
        QTest::addColumn<QStringList>("characters");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("none") << QStringList{} << QList<int>{};
        // A character 20 pixels wide, centred between 10 and 210.
        QTest::newRow("one") << QStringList{"品"} << QList{100};
        QTest::newRow("two") << QStringList{"品", "名"} << QList{15, 185};
        QTest::newRow("three") << QStringList{"品", "A", "名"} << QList{15, 105, 185};
        // The outer places are 15 and 185, from the margin of 5 and a width of 20. Steps of 170 /
        // 3 give 71.67 and 128.33, cut to whole pixels.
        QTest::newRow("four") << QStringList{"受", "注", "A", "号"} << QList{15, 71, 128, 185};
        // Counted by UTF-16 units this would be three characters, and the spacing would be wrong.
        QTest::newRow("a surrogate pair") << QStringList{"𠮟", "田"} << QList{15, 185};
    }

    void charactersStandAtEqualSteps()
    {
        QFETCH(QStringList, characters);
        QFETCH(QList<int>, lefts);
        const QImage spread = Drawn({220, 40}, [&](QPainter& painter) {
            painter.setFont(SharpFont(20));
            DrawEvenPitchText(painter, characters.join(""), {10, 4, 210, 40}, 5);
        });
        const QImage expected = Drawn({220, 40}, [&](QPainter& painter) {
            painter.setFont(SharpFont(20));
            for (qsizetype i = 0; i < lefts.size(); ++i)
                TextOut(painter, lefts[i], 4, characters[i]);
        });
        QCOMPARE(spread, expected);
    }
};

QTEST_MAIN(EvenPitchTest)
#include "EvenPitchTest.moc"
