/*
 * Checks the drawing and text functions by painting into small images and comparing pixels, the
 * bounds of the ink or measured sizes. Qt Test runs a slot once for each row that its _data slot
 * adds, and the drawings themselves travel in those rows. The expected text sizes rest on a font
 * of height -20 in which a Latin letter is 10 wide and a Japanese character 20. Where a result is
 * too intricate for a number, a second picture is painted with plain QPainter calls and must match
 * exactly.
 */
#include <kivaro/platform/canvas/Figures.h>
#include <kivaro/platform/canvas/Fills.h>
#include <kivaro/platform/canvas/Fonts.h>
#include <kivaro/platform/canvas/TextDrawing.h>

#include "support/Pictures.h"

#include <QPainter>
#include <QTest>

using namespace Kivaro::Platform;

// A test column holds its values by metatype, so a drawing needs one before it can be a column.
Q_DECLARE_METATYPE(Drawing)

class CanvasTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The ink of each row is given in unscaled pixels; the test multiplies it for the doubled
    // screen.
    void figuresKeepToWholePixels_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<Drawing>("draw");
        QTest::addColumn<QRect>("ink");
        const auto row = [](const char* name, int penWidth, const Drawing& draw, QRect ink) {
            QTest::newRow(name) << penWidth << draw << ink;
        };
        const auto line = [](QPoint from, QPoint to) { return [=](QPainter& p) { Line(p, from, to); }; };
        static constexpr TRect box{4, 6, 24, 18};

        // A line leaves out its end point: from 2 to 9 it covers columns 2 to 8, and from 9 to 2
        // columns 3 to 9. Swapping the ends therefore moves the ink by one pixel.
        row("rightwards", 1, line({2, 5}, {9, 5}), {2, 5, 7, 1});
        // A pen of width 0 has to draw like one of width 1, and to double with the scale too,
        // rather than stay one device pixel thin.
        row("leftwards", 0, line({9, 5}, {2, 5}), {3, 5, 7, 1});
        row("upwards", 1, line({5, 9}, {5, 2}), {5, 3, 1, 7});
        row("one pixel", 1, line({5, 5}, {6, 5}), {5, 5, 1, 1});
        // With start and end equal nothing is drawn, and the bounds of a blank image are the empty
        // rectangle.
        row("no length", 1, line({5, 5}, {5, 5}), {});
        // The line runs past both sides of the 40 pixel image, so its ends play no part and only
        // its thickness counts. Around y = 5 a pen of 2 covers rows 4 and 5, a pen of 3 rows 4 to
        // 6.
        row("even pen", 2, line({-9, 5}, {99, 5}), {0, 4, 40, 2});
        row("odd pen", 3, line({-9, 5}, {99, 5}), {0, 4, 40, 3});
        row(
            "rectangle", 1, [](QPainter& p) { Rectangle(p, box); }, box.ToQRect());
        // The middle of a pen of 3 follows the outline, so the ink reaches one pixel beyond the
        // box on each side.
        row(
            "wide rectangle", 3, [](QPainter& p) { Rectangle(p, box); }, box.Inset(-1).ToQRect());
        row(
            "rounded", 1, [](QPainter& p) { RoundRect(p, box, 8); }, box.ToQRect());
        row(
            "ellipse", 1, [](QPainter& p) { Ellipse(p, box); }, box.ToQRect());
        // Equal start and end points mean the whole ellipse, not an empty arc.
        row(
            "whole arc", 1, [](QPainter& p) { Arc(p, box, {}, {}); }, box.ToQRect());
    }

    void figuresKeepToWholePixels()
    {
        QFETCH(int, penWidth);
        QFETCH(Drawing, draw);
        QFETCH(QRect, ink);
        for (const int scale : {1, 2}) {
            const Drawing withPen = [&](QPainter& painter) {
                painter.setPen(QPen(Qt::black, penWidth));
                draw(painter);
            };
            // Position and size are scaled rather than the corners, because QRect's bottom right
            // corner is inclusive. At scale 2 the ink {2, 5, 7, 1} becomes {4, 10, 14, 2}.
            QCOMPARE(InkBounds(Drawn({40, 30}, withPen, scale)),
                     QRect(ink.topLeft() * scale, ink.size() * scale));
        }
    }

    void aRectangleIsOutlinedAndFilledWithoutGaps()
    {
        const QImage drawn = Drawn({12, 12}, [](QPainter& painter) {
            painter.setBrush(Qt::red);
            Rectangle(painter, {2, 3, 9, 8});
        });
        // The right and bottom edges are exclusive, so {2, 3, 9, 8} is 7 by 5 pixels: a black
        // frame one pixel wide around 5 by 3 red ones. A gap between outline and filling would
        // show as a differing pixel.
        const QImage filled = Drawn({12, 12}, [](QPainter& painter) {
            painter.fillRect(2, 3, 7, 5, Qt::black);
            painter.fillRect(3, 4, 5, 3, Qt::red);
        });
        QCOMPARE(drawn, filled);
    }

    void aScaledScreenShowsTheSameDashes()
    {
        for (const Qt::PenStyle style : {Qt::DashLine, Qt::DotLine, Qt::DashDotLine}) {
            const Drawing rule = [&](QPainter& painter) {
                painter.setPen(style);
                Line(painter, {0, 1}, {50, 1});
            };
            // Enlarging without smoothing repeats each pixel, which gives the dashes that the
            // doubled screen has to show. The ratio is set as well because QCOMPARE also compares
            // it between images.
            QImage doubled = Drawn({40, 3}, rule).scaled(80, 6);
            doubled.setDevicePixelRatio(2);
            QCOMPARE(Drawn({40, 3}, rule, 2), doubled);
        }
    }

    void arcsRunCounterClockwise()
    {
        // From the top of the circle to its left, counter-clockwise is the short way through the
        // upper left quarter. Run clockwise, the arc would pass the right and the bottom and fill
        // all 40 pixels. The limit of 21 leaves one pixel for the pen at the ends.
        const QRect ink = InkBounds(Drawn({40, 40}, [](QPainter& p) {
            Arc(p, {0, 0, 40, 40}, {20, 0}, {0, 20});
        }));
        QCOMPARE(ink.topLeft(), QPoint(0, 0));
        QVERIFY(ink.width() <= 21 && ink.height() <= 21);
    }

    void gradientsReachBothColours()
    {
        const QImage image = Drawn({8, 12}, [](QPainter& painter) {
            GradientFillCanvas(painter, {0, 0, 200}, {200, 0, 0}, {1, 1, 6, 4}, gdHorizontal);
            GradientFillCanvas(painter, {0, 0, 200}, {200, 0, 0}, {1, 5, 6, 10}, gdVertical);
        });
        // The rectangles cover rows 1 to 3 and 5 to 9 of the same five columns, so together they
        // span nine rows, and a pixel outside either would widen the bounds.
        QCOMPARE(InkBounds(image), QRect(1, 1, 5, 9));
        for (int i = 0; i < 5; ++i) {
            // Five steps from 0 to 200 are 50 apart: the third pixel is (100, 0, 100), and the
            // last has the end colour itself, not one just short of it.
            QCOMPARE(image.pixelColor(1 + i, 3), QColor(50 * i, 0, 200 - 50 * i));
            QCOMPARE(image.pixelColor(5, 5 + i), QColor(50 * i, 0, 200 - 50 * i));
        }
    }

    void measuringFollowsTheFormat()
    {
        const QFont font = WithFontHeight(InGothicFace({}), -20);
        const int line = TextHeight(font);
        // 20 for the Japanese character and 10 each for the letter and the blank: a trailing blank
        // counts here.
        QCOMPARE(TextWidth(font, "品A "), 40);
        // Both "\r\n" and a lone "\r" end a line, which makes three, the widest holding two
        // characters of 20.
        QCOMPARE(MeasureText(font, "品名\r\nA\rB", 0), QSize(40, 3 * line));
        // The blank at which a line is broken adds nothing to its width, hence 30 and not 40.
        QCOMPARE(MeasureText(font, "AAA BBB", 45, {.WordBreak = true}), QSize(30, 2 * line));
        // As plain text the ampersands are four characters. As accelerator marks, "&A" shows A and
        // "&&" shows one ampersand, so two remain.
        QCOMPARE(MeasureText(font, "&A&&", 0).width(), 40);
        QCOMPARE(MeasureText(font, "&A&&", 0, {.ShowAccelChar = true}).width(), 20);
        // Tab stops lie eight letters apart, so B starts at 80 and ends at 90.
        QCOMPARE(MeasureText(font, "A\tB", 0, {.ExpandTabs = true}).width(), 90);
    }

    // The expected QSize holds the width in pixels but the height as a number of lines.
    void linesBreakOnlyAtBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("lines");
        // A word wider than the room stays whole and sticks out: nine characters take 90 of the 64
        // allowed, still on one line.
        QTest::newRow("number") << "1,234,567" << 64 << QSize(90, 1);
        QTest::newRow("hyphen") << "ABC-DEF" << 40 << QSize(70, 1);
        // "AAA  BBB" would need 80 of the 75, so the break falls at the two blanks, and "BBB CC"
        // sets the width of 60.
        QTest::newRow("blanks") << "AAA  BBB CC" << 75 << QSize(60, 2);
        QTest::newRow("a long word") << "A 1,234,567 B" << 64 << QSize(90, 3);
        QTest::newRow("Japanese") << "日本語の文章" << 45 << QSize(40, 3);
        QTest::newRow("no full stop first") << "日本語。" << 45 << QSize(40, 2);
        // Half-width katakana spell words, as Latin letters do.
        QTest::newRow("half-width katakana") << "ﾔﾏﾀﾞ ﾀﾛｳ" << 35 << QSize(40, 2);
        QTest::newRow("lines of their own") << "AB CD\nEF" << 30 << QSize(20, 3);
    }
    void linesBreakOnlyAtBlanks()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QSize, lines);
        const QFont font = WithFontHeight(InGothicFace({}), -20);
        const QSize size = MeasureText(font, text, width, {.WordBreak = true});
        QCOMPARE(QSize(size.width(), size.height() / TextHeight(font)), lines);
    }

    void longTextsBreakAsWordByWordFilling_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QString latin;
        QString japanese;
        for (int i = 0; i < 300; ++i) {
            // The numbers and the runs of i vary the word lengths, so that lines fill up at
            // different places. For i = 10 this adds "AVA To5 W.i ".
            latin += QString("AVA To%1 W.%2 ").arg(i * 7 % 13).arg(QString(i % 9, u'i'));
            japanese += QString("得意先%1の注文").arg(i);
        }
        for (const int width : {33, 64, 150, 301}) {
            QTest::addRow("Latin in %d", width) << latin << width;
            QTest::addRow("Japanese in %d", width) << japanese << width;
        }
    }

    /// A long text is broken without measuring each longer line in turn, but into the lines that filling
    /// word by word gives: each line takes words while the next one still fits.
    void longTextsBreakAsWordByWordFilling()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        const QFont font = WithFontHeight(InGothicFace({}), -14);
        const QFontMetrics metrics(font);
        // The CJK blocks start at U+2E80. "先12の" therefore splits into three words, with the
        // digits kept together.
        const auto isWord = [](QChar c) { return c.unicode() < 0x2E80 && c != u' '; };
        QStringList words; // each with the blank after it, and a Japanese character a word of its own
        // There is no step in the loop header: end is at least i + 1, so the loop advances even at
        // a leading blank.
        for (qsizetype i = 0; i < text.size();) {
            qsizetype end = i + 1;
            while (isWord(text[i]) && end < text.size() && isWord(text[end]))
                ++end;
            while (end < text.size() && text[end] == u' ')
                ++end;
            words << text.mid(i, end - i);
            i = end;
        }
        QStringList lines;
        QString line;
        for (const QString& word : std::as_const(words)) {
            // Trimming keeps the blank after the last word from counting against the width. The
            // test for an empty line lets a word wider than the room stand alone instead of
            // putting a blank line before it.
            if (!line.isEmpty() && metrics.size(0, (line + word).trimmed()).width() > width) {
                lines << line.trimmed();
                line.clear();
            }
            line += word;
        }
        // The loop stores a line only when the next word overflows it, so the last one is still
        // pending here.
        lines << line.trimmed();

        // The spare line of height keeps the last expected line from being cut off.
        const QSize room(width, (lines.size() + 1) * metrics.lineSpacing());
        QCOMPARE(MeasureText(font, text, width, {.WordBreak = true}).height(),
                 metrics.boundingRect(QRect(0, 0, width, 0), Qt::AlignTop, lines.join(u'\n')).height());
        // The image has the full height whatever the clip, so that pictures with different clips
        // stay comparable.
        const auto drawn = [&](int height, const Drawing& draw) {
            return Drawn({width, room.height()}, [&](QPainter& painter) {
                painter.setFont(font);
                painter.setClipRect(0, 0, width, height);
                draw(painter);
            });
        };
        const QImage expected = drawn(room.height(), [&](QPainter& p) {
            p.drawText(QRect(QPoint(), room), Qt::AlignTop | Qt::AlignLeft, lines.join(u'\n'));
        });
        QCOMPARE(drawn(room.height(),
                       [&](QPainter& p) {
                           DrawText(p, text, TRect::From(QRect(QPoint(), room)), {.WordBreak = true});
                       }),
                 expected);
        // Lines below a short rectangle are clipped away as they would be with all of them set.
        const int shortHeight = 3 * TextHeight(font) + 5;
        QCOMPARE(drawn(shortHeight,
                       [&](QPainter& p) {
                           DrawText(p, text, {0, 0, width, shortHeight}, {.WordBreak = true});
                       }),
                 drawn(shortHeight, [&](QPainter& p) {
                     p.drawText(QRect(QPoint(), room), Qt::AlignTop | Qt::AlignLeft, lines.join(u'\n'));
                 }));
    }

    void textLandsWhereItsFormatSays()
    {
        const auto drawn = [](const Drawing& draw) {
            return Drawn({100, 40}, [&](QPainter& painter) {
                painter.setFont(WithFontHeight(InGothicFace({}), -20));
                draw(painter);
            });
        };
        const auto inRect = [&](TextFormat format) {
            return drawn([&](QPainter& p) { DrawText(p, "品", {10, 5, 90, 40}, format); });
        };
        const auto at = [&](int x) { return drawn([&](QPainter& p) { TextOut(p, x, 5, "品"); }); };

        // The character is 20 wide in a room from 10 to 90: centred it starts at 10 + (80 - 20) /
        // 2 = 40, right-justified at 90 - 20 = 70. Right-to-left text with the default alignment
        // also goes to the right.
        QCOMPARE(inRect({}), at(10));
        QCOMPARE(inRect({.Alignment = taCenter}), at(40));
        QCOMPARE(inRect({.Alignment = taRightJustify}), at(70));
        QCOMPARE(inRect({.RightToLeft = true}), at(70));
        const QImage clipped = drawn([](QPainter& p) { DrawText(p, "品名", {10, 5, 25, 15}); });
        QVERIFY(QRect(10, 5, 15, 10).contains(InkBounds(clipped)));
        // Word breaking must leave the number whole and cut it at the right edge, just as an
        // unbroken text clipped to the same 64 pixels.
        const QImage wholeNumber = drawn([](QPainter& p) {
            p.setClipRect(10, 5, 64, 35);
            TextOut(p, 10, 5, "1,234,567");
        });
        QCOMPARE(drawn([](QPainter& p) {
                     DrawText(p, "1,234,567", {10, 5, 74, 40}, {.WordBreak = true});
                 }),
                 wholeNumber);
    }
};

QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
