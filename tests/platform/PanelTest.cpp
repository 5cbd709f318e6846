/*
 * Checks the panel's geometry, painting, automatic size and inherited colour, and how Qt layouts
 * are read as alignments. The frame is built up from the outside: border, outer bevel, border
 * width, inner bevel, and then the padding. InnerRect is what remains, and layouts and automatic
 * size both go by it.
 */
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/controls/Align.h>
#include <kivaro/platform/controls/TPanel.h>

#include "support/Clerk.h"

#include <QGridLayout>
#include <QStackedLayout>
#include <QTest>
#include <QVBoxLayout>

#include <climits>

using namespace Kivaro::Platform;

class PanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLayoutKeepsToTheInnerRectangle()
    {
        TPanel panel;
        QCOMPARE(panel.InnerRect(), (TRect{1, 1, 184, 40}));
        auto* child = new QWidget;
        auto* layout = new QVBoxLayout(&panel);
        layout->setContentsMargins({});
        layout->addWidget(child);
        const Clerk clerk(panel);

        panel.SetBevelInner(bvRaised);
        panel.SetBorderWidth(2);
        panel.SetPaddingLeft(10);
        // From each side 1 for the outer bevel, 2 for the border width and 1 for the inner bevel
        // make 4. The left adds a padding of 10, and of 185 by 41 pixels 181 and 37 remain as
        // right and bottom.
        QCOMPARE(panel.InnerRect(), (TRect{14, 4, 181, 37}));
        // The layout is redone by the event loop, so the comparison is repeated until it holds or
        // time runs out.
        QTRY_COMPARE(child->geometry(), panel.InnerRect().ToQRect());
    }

    void theFrameIsDrawnFromTheOutsideIn()
    {
        TPanel panel;
        panel.SetColor(Qt::red);
        panel.SetBorderStyle(bsSingle);
        panel.SetCtl3D(false);
        panel.SetBevelWidth(2);
        panel.SetBorderWidth(1);
        panel.SetBevelInner(bvLowered);

        const QImage image = panel.grab().toImage();
        const QColor light = clBtnHighlight;
        const QColor dark = clBtnShadow;
        // One pixel of border, two of raised bevel, one of border width, two of lowered bevel,
        // then the inside: 1 + 2 + 1 + 2 gives the 6 checked below as Top.
        const QList<QColor> fromTop{clWindowFrame, light, light, Qt::red, dark, dark, Qt::red};
        const QList<QColor> fromRight{clWindowFrame, dark, dark, Qt::red, light, light, Qt::red};
        for (int i = 0; i < fromTop.size(); ++i) {
            QCOMPARE(image.pixelColor(90, i), fromTop[i]);
            QCOMPARE(image.pixelColor(184 - i, 20), fromRight[i]);
        }
        // The corner where the light left side meets the dark bottom side belongs to the bottom.
        QCOMPARE(image.pixelColor(1, 39), dark);
        QCOMPARE(panel.InnerRect().Top, 6);

        // The sum of these widths does not fit an int, so it must be limited before it is used.
        // Row 10 lies in the upper half, which the top side of the outer bevel now fills.
        panel.SetBevelWidth(INT_MAX);
        panel.SetBorderWidth(INT_MAX);
        QVERIFY(panel.InnerRect().IsEmpty());
        QCOMPARE(panel.grab().toImage().pixelColor(90, 10), light);
    }

    void aSetSizeHoldsInALayout()
    {
        QWidget form;
        form.resize(400, 300);
        auto* panel = new TPanel;
        (new QGridLayout(&form))->addWidget(panel);
        const Clerk clerk(form);

        panel->SetWidth(70);
        panel->SetHeight(25);
        QCOMPARE(panel->size(), QSize(70, 25));
        form.resize(500, 400);
        // Lays out at once, without waiting for the event loop; a grid would otherwise stretch the
        // panel to fill its cell.
        form.layout()->activate();
        QCOMPARE(panel->size(), QSize(70, 25));
    }

    void autoSizeFollowsTheChildren()
    {
        QWidget form;
        auto* panel = new TPanel(&form);
        panel->setProperty("AutoSize", true);
        auto* first = new QWidget(panel);
        first->setGeometry(20, 10, 50, 20);
        (new QWidget(panel))->hide();
        auto* second = new QWidget(panel);
        second->setGeometry(30, 40, 60, 20);
        const Clerk clerk(form);
        // The visible children reach from 20 to 90 across and from 10 to 60 down, 70 by 50, and
        // the bevel adds 1 on each side. They move together, so second now stands at 11, 31.
        QCOMPARE(panel->size(), QSize(72, 52));
        QCOMPARE(first->pos(), QPoint(1, 1));

        second->resize(100, 20);
        // 11 + 100 + 1 for the bevel.
        QCOMPARE(panel->size(), QSize(112, 52));
        delete second;
        QCOMPARE(panel->size(), QSize(52, 22));
    }

    void theColourIsHandedDown()
    {
        TPanel outer;
        auto* inner = new TPanel(&outer);
        inner->SetFontColor(Qt::green);
        outer.SetColor(Qt::red);
        QCOMPARE(inner->Color(), clBtnFace);

        inner->SetParentColor(true);
        outer.SetColor(Qt::blue);
        QCOMPARE(inner->Color(), Qt::blue);
        QCOMPARE(inner->FontColor(), Qt::green);
        QVERIFY(inner->ParentColor());
        // The colour is the one already inherited, yet setting it still ends the link to the
        // parent.
        inner->SetColor(Qt::blue);
        QVERIFY(!inner->ParentColor());
    }

    void layoutsStandForAlign()
    {
        QWidget form;
        const auto alignIn = [&](QLayout* layout) {
            auto* widget = new QWidget(&form);
            layout->addWidget(widget);
            return AlignOf(widget);
        };
        auto* column = new QVBoxLayout(&form);
        // The widget is the first and the last of its layout at this moment, and the first place
        // decides. The next one is last only and counts as bottom.
        QCOMPARE(alignIn(column), alTop);
        QCOMPARE(alignIn(column), alBottom);

        const auto nested = [&](QLayout* layout) {
            column->addLayout(layout);
            return layout;
        };
        QLayout* row = nested(new QHBoxLayout);
        QCOMPARE(alignIn(row), alLeft);
        QCOMPARE(alignIn(row), alRight);
        // What counts is the layout that holds the widget directly, not the column around it.
        QCOMPARE(alignIn(nested(new QGridLayout)), alNone);
        QCOMPARE(alignIn(nested(new QStackedLayout)), alClient);
        QCOMPARE(AlignOf(new QWidget(&form)), alNone);
    }
};

QTEST_MAIN(PanelTest)
#include "PanelTest.moc"
