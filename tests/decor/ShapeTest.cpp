/*
 * Checks TKvShape in two ways: by the geometry that FigureOf computes from size, pen and curve,
 * and by reading pixels back from pictures that the control paints of itself. The helpers turn a
 * painted shape into strings, point lists or runs of colour, which can be compared exactly with an
 * expected value. The menu tests send context menu events instead and look at what opens. Controls
 * are local to a test, but settings carry over between the loop passes inside one.
 */
#include <kivaro/decor/KvStdCtrls.h>
#include <kivaro/decor/ShapeFigures.h>

#include "support/Clerk.h"
#include "support/Pictures.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <climits>
#include <numeric>

using namespace Kivaro;
using namespace Kivaro::Platform;
using enum TKvShape::TKvShapeType;

namespace {

// A control of Last + 1 = 41 pixels has the coordinates 0 to 40, so 20 is its exact centre.
constexpr int Last = 40;
constexpr int Middle = Last / 2;

/// Which of the middles of the top, left, bottom and right edge and of the whole have the colour `ink`.
QString Touched(TKvShape& shape, const QColor& ink)
{
    shape.resize(Last + 1, Last + 1);
    const QImage image = shape.grab().toImage();
    // The order of the probes is the order of the letters in the result, so expected strings must
    // keep to it: TBM, not BTM.
    const std::pair<char, QPoint> probes[] = {{'T', {Middle, 0}},
                                              {'L', {0, Middle}},
                                              {'B', {Middle, Last}},
                                              {'R', {Last, Middle}},
                                              {'M', {Middle, Middle}}};
    QString touched;
    for (const auto& [name, point] : probes) {
        if (image.pixelColor(point) == ink)
            touched += name;
    }
    return touched;
}

/// The pixels of the colour `ink`, row by row.
QList<QPoint> Inked(const QImage& image, const QColor& ink)
{
    QList<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == ink)
                pixels.append({x, y});
        }
    }
    return pixels;
}

// QApplication hands an ignored context menu event on to the parent widgets, so the result is also
// true if a parent takes the request.
bool AskForMenu(QWidget& control, QContextMenuEvent::Reason reason, QPoint at)
{
    QContextMenuEvent request(reason, at, control.mapToGlobal(at));
    return QApplication::sendEvent(&control, &request) && request.isAccepted();
}

} // namespace

class ShapeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closedFiguresLeaveRoomForThePen()
    {
        const auto only = [](TKvShape::TKvShapeType shape, int pen, int curve = 0) {
            return FigureOf(shape, {100, 60}, pen, curve).first();
        };
        // The box gives way by pen / 2 at the left and top and by (pen - 1) / 2 at the right and
        // bottom: 5 takes 2 from every side, 4 takes 2 and 1. Circle and square are centred, here
        // from (100 - 60) / 2 = 20 to 80, so a pen of 4 leaves the square 20 + 2 = 22 to 80 - 1 =
        // 79.
        QCOMPARE(only(stkRectangle, 0).Box, (TRect{0, 0, 100, 60}));
        QCOMPARE(only(stkEllipse, 5).Box, (TRect{2, 2, 98, 58}));
        QCOMPARE(only(stkCircle, 1).Box, (TRect{20, 0, 80, 60}));
        QCOMPARE(only(stkSquare, 4).Box, (TRect{22, 2, 79, 59}));
        // Curve 0 gives a default corner, here 15, a quarter of the shorter side 60; the curve 8
        // is taken as it is.
        QCOMPARE(only(stkRoundRect, 1).Corner, 15);
        QCOMPARE(only(stkRoundSquare, 1, 8).Corner, 8);
    }

    void aClosedSectorIsInsetByThePen()
    {
        // The arc belongs to an ellipse of twice the control's size, centred on the bottom right
        // corner (40, 30), so just its top left quarter falls inside. The straight sides lie one
        // pen's width in, at y = 30 - 2 = 28 and x = 40 - 2 = 38, and meet at (38, 28).
        const Figure expected{{.Kind = FigurePart::Arc, .Box = {0, 0, 80, 60}},
                              {.From = {0, 28}, .To = {38, 28}},
                              {.From = {38, 28}, .To = {38, 0}}};
        QCOMPARE(FigureOf(stkLTCSector, {40, 30}, 2, 0), expected);
    }

    void eachFigureTouchesItsEdges()
    {
        // No probe lies in a corner: a diagonal touches just M, and the arc of stkRBSector misses
        // all five. The straight sides of stkLTCSector reach B and R.
        const std::pair<TKvShape::TKvShapeType, QString> cases[] = {
            {stkRectangle, "TLBR"}, {stkRoundRect, "TLBR"},  {stkCircle, "TLBR"},     {stkVertLine, "TBM"},
            {stkHorLine, "LRM"},    {stkTopAndBottom, "TB"}, {stkRightAndLeft, "LR"}, {stkLeftTop, "M"},
            {stkRBSector, ""},      {stkLTCSector, "BR"},    {stkLBCSector, "TR"},    {stkRTCSector, "LB"},
            {stkRBCSector, "TL"},   {stkLeftLine, "L"},      {stkTopLine, "T"},       {stkRightLine, "R"},
            {stkBottomLine, "B"}};
        TKvShape shape;
        shape.SetPenColor(Qt::red);
        shape.SetBrush(Qt::blue);
        for (const auto& [figure, edges] : cases) {
            shape.SetShape(figure);
            QCOMPARE(Touched(shape, Qt::red), edges);
            // Relies on the enumerator order: the closed figures, which the brush fills, come
            // first, up to stkCircle.
            QCOMPARE(Touched(shape, Qt::blue), figure <= stkCircle ? "M" : "");
        }
    }

    void aSectorBulgesTowardsItsCorner()
    {
        // An arc of radius 40 around the opposite corner crosses the diagonal 40 * 0.707 = 28.3
        // pixels from it in x and y, which gives 12 or 28. Bulging the other way, the arc of
        // stkLTSector would pass through (28, 28) and miss (12, 12).
        const std::pair<TKvShape::TKvShapeType, QPoint> cases[] = {{stkLTSector, {12, 12}},
                                                                   {stkLBSector, {12, 28}},
                                                                   {stkRTSector, {28, 12}},
                                                                   {stkRBSector, {28, 28}}};
        TKvShape shape;
        shape.resize(40, 40);
        shape.SetPen(QPen(Qt::red, 4));
        for (const auto& [figure, onArc] : cases) {
            shape.SetShape(figure);
            QCOMPARE(shape.grab().toImage().pixelColor(onArc), Qt::red);
        }
    }

    void theDiagonalsRunCornerToCorner()
    {
        TKvShape shape;
        shape.resize(Last, Last);
        shape.SetPenColor(Qt::red);
        for (const int pen : {0, 1}) {
            shape.SetPenWidth(pen);
            for (const auto figure : {stkLeftTop, stkLeftBottom}) {
                shape.SetShape(figure);
                // The end point, on the far corner, is left out; so is (0, 40), which lies below.
                QList<QPoint> expected;
                for (int x = 0; x < Last; ++x)
                    expected.append(figure == stkLeftTop ? QPoint(x, x) : QPoint(x, Last - x));
                expected.removeAll(QPoint(0, Last));
                // Inked lists pixels by row, but the rising diagonal was built by column: its
                // point (1, 39) comes first there and has to be last here.
                std::ranges::sort(expected, {}, [](QPoint p) { return std::pair(p.y(), p.x()); });
                QCOMPARE(Inked(shape.grab().toImage(), Qt::red), expected);
            }
        }
    }

    // As when a form is printed, or painted into a picture for another screen.
    void aPictureOfTwiceTheResolutionKeepsThePixels()
    {
        TKvShape shape;
        shape.resize(Last, Last);
        shape.SetPenColor(Qt::red);
        // Without render flags neither the window background nor children are painted, so the
        // picture holds just the shape's own drawing.
        const auto picture = [&](TKvShape::TKvShapeType figure, int scale) {
            shape.SetShape(figure);
            return Drawn(
                shape.size(), [&](QPainter& painter) { shape.render(&painter, {}, {}, {}); }, scale);
        };
        // The rising diagonal is the falling one mirrored: what lies on row y lies on row Last - y.
        const QImage falling = picture(stkLeftTop, 2);
        // Mirroring alone sends row y to 39 - y; drawing the picture one row lower makes that 40 -
        // y.
        const QImage rising = Drawn(
            shape.size(),
            [&](QPainter& painter) { painter.drawImage(QPoint(0, 1), falling.mirrored(false, true)); }, 2);
        QCOMPARE(picture(stkLeftBottom, 2), rising);

        // The dashes do not grow into the gaps.
        shape.SetPenStyle(Qt::DashLine);
        QImage doubled = picture(stkHorLine, 1);
        // By default scaled() repeats pixels instead of blending them. The ratio is set afterwards
        // because QCOMPARE compares it too when given images.
        doubled = doubled.scaled(doubled.size() * 2);
        doubled.setDevicePixelRatio(2);
        QCOMPARE(picture(stkHorLine, 2), doubled);
    }

    void thinLinesOnScaledScreens_data() { AddScreenRatios(); }

    // A pen of one pixel is one device pixel all along, at 125 % as at 100 %: each line that a row or a
    // column of device pixels crosses is one pixel of the pen's colour, with the brush right beside it.
    void thinLinesOnScaledScreens()
    {
        QFETCH(qreal, ratio);
        TKvShape shape;
        // At 125 % these sizes become 76.25 and 56.25, so the far edges do not fall on whole
        // device pixels by themselves.
        shape.resize(61, 45);
        shape.SetPenColor(Qt::red);
        shape.SetBrush(Qt::blue);
        // The colours that the row or the column through the middle crosses, and how long each lasts.
        const auto crossings = [&](TKvShape::TKvShapeType figure, bool across) {
            shape.SetShape(figure);
            const QImage image = Rendered(shape, ratio);
            const auto runs = across ? Runs(image, {0, image.height() / 2}, {1, 0}, image.width())
                                     : Runs(image, {image.width() / 2, 0}, {0, 1}, image.height());
            QList<int> lengths;
            QString colors;
            for (const auto& [color, length] : runs) {
                colors += color == Qt::red ? 'R' : color == Qt::blue ? 'B' : '.';
                lengths.append(length);
            }
            return std::pair(colors, lengths);
        };
        // The figure, whether the row or the column through the middle crosses it, and how many lines.
        const std::tuple<TKvShape::TKvShapeType, bool, int> lines[] = {
            {stkHorLine, false, 1},     {stkVertLine, true, 1},    {stkTopAndBottom, false, 2},
            {stkRightAndLeft, true, 2}, {stkBottomLine, false, 1}, {stkRectangle, true, 2},
            {stkRectangle, false, 2},   {stkRoundRect, true, 2},   {stkEllipse, false, 2}};
        for (const auto& [figure, across, count] : lines) {
            const auto [colors, lengths] = crossings(figure, across);
            const QString shown = QString("%1: %2").arg(figure).arg(colors);
            QVERIFY2(colors.count('R') == count, qPrintable(shown));
            // A single run of another colour between pen and brush would be a gap or a blurred
            // edge.
            QVERIFY2(!colors.contains("R.B") && !colors.contains("B.R"), qPrintable(shown));
            for (int i = 0; i < colors.size(); ++i) {
                if (colors[i] == 'R')
                    QVERIFY2(lengths[i] == 1, qPrintable(shown));
            }
        }
    }

    // The pen width still insets the box when no pen is drawn, so the fill must not grow into the
    // room left for it.
    void withoutAPenTheFillKeepsToTheFiguresRectangle()
    {
        TKvShape shape;
        shape.resize(41, 30);
        shape.SetPenStyle(Qt::NoPen);
        shape.SetBrush(Qt::blue);
        for (const auto figure : {stkRectangle, stkSquare, stkRoundRect, stkEllipse, stkCircle}) {
            shape.SetShape(figure);
            for (int pen = 0; pen <= 5; ++pen) {
                shape.SetPenWidth(pen);
                const TRect box = FigureOf(figure, shape.size(), pen, 0).first().Box;
                const QList<QPoint> filled = Inked(shape.grab().toImage(), Qt::blue);
                const QRect bounds =
                    std::accumulate(filled.begin(), filled.end(), QRect(),
                                    [](QRect r, QPoint p) { return r | QRect(p, QSize(1, 1)); });
                // The fill is one column and one row short of the box: a box of 41 by 30 means
                // blue pixels in 40 by 29.
                QCOMPARE(bounds, QRect(box.Left, box.Top, box.Width() - 1, box.Height() - 1));
                // Up to stkSquare the figures have no rounded corners and fill their bounds
                // completely; this too depends on the enumerator order.
                if (figure <= stkSquare)
                    QCOMPARE(filled.size(), bounds.width() * bounds.height());
            }
        }
    }

    void invertingSwapsTheBevelColours()
    {
        for (const auto& [figure, curve] :
             {std::pair(stkRectBevel, 0), {stkRoundBevel, 0}, {stkRoundBevel, 16}}) {
            TKvShape shape;
            shape.SetShape(figure);
            shape.SetRoundCurve(curve);
            QCOMPARE(Touched(shape, cl3DDkShadow), "TL");
            QCOMPARE(Touched(shape, cl3DLight), "BR");
            shape.SetInvert3D(true);
            QCOMPARE(Touched(shape, cl3DDkShadow), "BR");
        }
    }

    void theMenuOpensUnlessTheRequestIsHandled()
    {
        QWidget form;
        form.setGeometry(100, 100, 200, 200);
        TKvShape shape(&form);
        shape.move(20, 30);
        // The property takes the menu's object name and is set before a menu of that name exists,
        // so the name has to be resolved later.
        shape.setProperty("PopupMenu", "Menu");
        auto* menu = new QMenu(&form);
        menu->setObjectName("Menu");
        menu->addAction("複写");
        const Clerk clerk(form);

        QVERIFY(AskForMenu(shape, QContextMenuEvent::Mouse, {5, 6}));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), shape.mapToGlobal(QPoint(5, 6)));
        QCOMPARE(menu->property("PopupComponent").value<QObject*>(), &shape);
        menu->hide();
        // A keyboard request opens the menu at the control's origin and ignores the position it
        // carries.
        QVERIFY(AskForMenu(shape, QContextMenuEvent::Keyboard, {5, 6}));
        QCOMPARE(menu->pos(), shape.mapToGlobal(QPoint(0, 0)));
        menu->hide();

        QVERIFY(!AskForMenu(shape, QContextMenuEvent::Mouse, {-1, 6}));

        // Setting handled consumes the request: it counts as accepted, yet no menu opens.
        const auto handler = connect(&shape, &TKvShape::OnContextPopup,
                                     [](QObject*, QPoint, bool& handled) { handled = true; });
        QVERIFY(AskForMenu(shape, QContextMenuEvent::Mouse, {5, 6}));
        QVERIFY(!menu->isVisible());
        disconnect(handler);

        // The shape must notice that its menu is gone rather than keep a dangling pointer, and the
        // request then stays unaccepted.
        delete menu;
        QCOMPARE(shape.PopupMenu(), nullptr);
        QVERIFY(!AskForMenu(shape, QContextMenuEvent::Mouse, {5, 6}));
    }

    void theRequestRisesToTheFirstControlWithAMenu()
    {
        TTexturePanel panel;
        // Declared after its parent, the label is destroyed first and leaves the panel, which
        // would otherwise delete an object on the stack.
        TKvAVLabel label(&panel);
        QMenu menu;
        menu.addAction("複写");
        panel.SetPopupMenu(&menu);
        const Clerk clerk(panel);
        // PopupComponent names the control whose menu was opened, which need not be the one that
        // got the event.
        const auto opener = [&] {
            AskForMenu(label, QContextMenuEvent::Mouse, {5, 6});
            menu.hide();
            return menu.property("PopupComponent").value<QObject*>();
        };
        QCOMPARE(opener(), &panel);
        label.SetPopupMenu(&menu);
        QCOMPARE(opener(), &label);
    }

    // The sanitizers and the time limit judge this one.
    /// Whatever the pen and the curve, every figure paints in its own colours only, and a pen wider than
    /// the control covers a rectangle whole.
    void extremeValuesAreSurvived()
    {
        TKvShape shape;
        shape.SetPenStyle(Qt::DotLine);
        shape.SetPenColor(Qt::red);
        shape.SetPen3DDarkColor(Qt::blue);
        shape.SetPen3DLightColor(Qt::green);
        shape.SetBrush(QColor(Qt::yellow));
        const QColor ground = shape.palette().color(shape.backgroundRole());
        const QList<QColor> own{Qt::red, Qt::blue, Qt::green, Qt::yellow, ground};
        for (int figure = stkRectangle; figure <= stkRoundBevel; ++figure) {
            shape.SetShape(TKvShape::TKvShapeType(figure));
            // Negating INT_MIN or adding to INT_MAX overflows int, which is undefined behaviour,
            // so these values expose arithmetic on an unlimited pen or curve.
            for (const int pen : {INT_MIN, 1, INT_MAX}) {
                for (const int curve : {INT_MIN, 1, INT_MAX}) {
                    shape.SetPenWidth(pen);
                    shape.SetRoundCurve(curve);
                    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(30, 20)}) {
                        shape.resize(size);
                        const QImage image = shape.grab().toImage();
                        QCOMPARE(image.size(), size.isEmpty() ? QSize(0, 0) : size);
                        for (int y = 0; y < image.height(); ++y) {
                            for (int x = 0; x < image.width(); ++x) {
                                if (!own.contains(image.pixelColor(x, y)))
                                    QFAIL(qPrintable(QString("figure %1, pen %2, curve %3: %4 at (%5, %6)")
                                                         .arg(figure)
                                                         .arg(pen)
                                                         .arg(curve)
                                                         .arg(image.pixelColor(x, y).name())
                                                         .arg(x)
                                                         .arg(y)));
                            }
                        }
                    }
                }
            }
        }
        // The dotted pen style and the curve INT_MAX are still set from the loops, and even so all
        // 30 * 20 = 600 pixels must be red.
        shape.SetShape(stkRectangle);
        shape.SetPenWidth(INT_MAX);
        shape.resize(30, 20);
        QCOMPARE(Inked(shape.grab().toImage(), Qt::red).size(), 30 * 20);
    }
};

QTEST_MAIN(ShapeTest)
#include "ShapeTest.moc"
