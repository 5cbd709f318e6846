/*
 * Checks SmoothResample on small pictures whose result can be worked out by hand. Filled makes the
 * inputs, and Reds flattens a result row by row into a list that is compared whole. Red is enough
 * there, as the other channels are 0 in those inputs.
 */
#include <kivaro/shared/SmoothResample.h>

#include <QTest>

using namespace Kivaro;

namespace {

QImage Filled(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QList<int> Reds(const QImage& image)
{
    QList<int> reds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            reds.append(qRed(image.pixel(x, y)));
    }
    return reds;
}

} // namespace

class SmoothResampleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aUniformPictureStaysUniform()
    {
        const QColor color(255, 130, 7);
        for (const QSize from : {QSize(1, 1), QSize(7, 5)}) {
            for (const QSize to : {QSize(1, 1), QSize(3, 11), QSize(33, 2)}) {
                const QImage result = SmoothResample(Filled(from, color), to.width(), to.height());
                QCOMPARE(result.depth(), 24);
                // QImage counts pictures of different formats as unequal, so the 24-bit result is
                // converted first.
                QCOMPARE(result.convertToFormat(QImage::Format_RGB32), Filled(to, color));
            }
        }
    }

    // The integral of the bilinear surface over a pixel weighs its neighbours 1 : 6 : 1 on each axis.
    void theSameSizeBlursByOnePixel()
    {
        QImage dot = Filled({5, 3}, Qt::black);
        dot.setPixel(2, 1, qRgb(192, 0, 0));
        // With both axes the weights are 64ths: the dot keeps 192 * 36/64 = 108, a side neighbour
        // gets 192 * 6/64 = 18 and a corner 192 * 1/64 = 3.
        QCOMPARE(Reds(SmoothResample(dot, 5, 3)), (QList{0, 3, 18, 3, 0, 0, 18, 108, 18, 0, 0, 3, 18, 3, 0}));
    }

    void anotherSizeFollowsTheSurface()
    {
        QImage ramp = Filled({2, 1}, Qt::black);
        ramp.setPixel(1, 0, qRgb(200, 0, 0));
        // The surface is 0 up to the centre of the first pixel, climbs to 200 at the centre of the
        // second and stays there, so the quarters average 0, 50, 150 and 200, and the whole 100.
        QCOMPARE(Reds(SmoothResample(ramp, 4, 1)), (QList{0, 50, 150, 200}));
        QCOMPARE(Reds(SmoothResample(ramp, 1, 1)), QList{100});
    }

    void aSideBelowOneGivesNothing()
    {
        QVERIFY(SmoothResample(Filled({2, 2}, Qt::red), 0, 2).isNull());
        QVERIFY(SmoothResample(Filled({2, 2}, Qt::red), 2, -1).isNull());
        QVERIFY(SmoothResample({}, 2, 2).isNull());
    }
};

QTEST_MAIN(SmoothResampleTest)
#include "SmoothResampleTest.moc"
