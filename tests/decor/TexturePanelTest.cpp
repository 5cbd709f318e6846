/*
 * Checks TTexturePanel as a painted surface and as a dock site. The painting tests render the
 * panel into an image and compare pixels, and the repaint test uses a subclass that records which
 * region each resize repaints. The docking tests move plain widgets in and out and read their
 * geometry and parent.
 */
#include <kivaro/decor/TTexturePanel.h>
#include <kivaro/platform/canvas/Colors.h>

#include "support/Clerk.h"
#include "support/Pictures.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

class WatchedPanel : public TTexturePanel
{
public:
    using TTexturePanel::TTexturePanel;

    // Pending events are delivered first, so that paints caused by earlier changes do not count.
    // The second round delivers the paint events of the resize itself, and their regions add up to
    // the result. The panel has to be visible, since Qt sends hidden widgets no paint events.
    QRegion RepaintedBy(QSize newSize)
    {
        QCoreApplication::processEvents();
        FPainted = {};
        resize(newSize);
        QCoreApplication::processEvents();
        return FPainted;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        FPainted += event->region();
        TTexturePanel::paintEvent(event);
    }

private:
    QRegion FPainted;
};

} // namespace

class TexturePanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bevelsAreOneDevicePixelOnScaledScreens_data() { AddScreenRatios(); }

    // Each ring of the bevels is one device pixel wherever it lands, and the face reaches the inner one.
    void bevelsAreOneDevicePixelOnScaledScreens()
    {
        QFETCH(qreal, ratio);
        TTexturePanel panel;
        panel.resize(61, 31);
        panel.SetColor(Qt::yellow);
        panel.SetBevelInner(bvLowered);
        QImage image((QSizeF(panel.size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        panel.render(&image);

        QList<QColor> colors;
        QList<int> lengths;
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, image.height() / 3);
            if (!colors.isEmpty() && colors.last() == color) {
                ++lengths.last();
            } else {
                colors.append(color);
                lengths.append(1);
            }
        }
        // From left to right: the raised outer ring's light side, the lowered inner ring's dark
        // side, the face, then the same two rings with their opposite sides.
        QCOMPARE(colors,
                 QList<QColor>({clBtnHighlight, clBtnShadow, Qt::yellow, clBtnHighlight, clBtnShadow}));
        // The length of the face is left out because it changes with the ratio.
        QCOMPARE(lengths.first(2) + lengths.last(2), QList({1, 1, 1, 1}));
    }

    void theTextureLiesInsideTheBevelAndUnderTheHandlersDrawing()
    {
        TTexturePanel panel;
        panel.SetTexture(MarkedTile());
        // Canvas() can be used while OnPaint runs; after the grab it is null again.
        connect(&panel, &TTexturePanel::OnPaint, [&] { panel.Canvas()->fillRect(9, 4, 1, 1, Qt::green); });
        const QImage image = panel.grab().toImage();
        QCOMPARE(image.pixelColor(6, 0), clBtnHighlight);
        QCOMPARE(image.pixelColor(6, 4), Qt::red);
        QCOMPARE(image.pixelColor(7, 4), Qt::blue);
        QCOMPARE(image.pixelColor(9, 4), Qt::green);
        QCOMPARE(panel.Canvas(), nullptr);

        panel.SetTexture({});
        QCOMPARE(panel.grab().toImage().pixelColor(6, 4), clBtnFace);
    }

    void theCaptionIsOneCentredLine()
    {
        TTexturePanel panel;
        // A bevel differs from clBtnFace too and would count as ink, spoiling the bounds of the
        // caption.
        panel.SetBevelOuter(bvNone);
        panel.setFont(SharpFont(20));
        panel.SetCaption("田\n田");
        const QRect ink = InkBounds(panel.grab().toImage(), clBtnFace);
        QVERIFY((ink.center() - panel.rect().center()).manhattanLength() <= 2);
        QVERIFY(ink.height() <= 20);
    }

    void withoutFullRepaintOnlyTheFrameIsRepainted()
    {
        QWidget form;
        form.resize(300, 100);
        WatchedPanel panel(&form);
        const Clerk clerk(form);
        const QPoint inside(50, 20);
        QVERIFY(panel.RepaintedBy({200, 41}).contains(inside));

        panel.SetFullRepaint(false);
        const QRegion grown = panel.RepaintedBy({220, 41});
        // Growing from 200 to 220 leaves the old right edge at x = 199 inside the panel, where it
        // must be painted over. Shrinking to a height of 30 puts the new bottom edge on row 29.
        QVERIFY(!grown.contains(inside) && grown.contains(QPoint(199, 20)));
        const QRegion shrunk = panel.RepaintedBy({220, 30});
        QVERIFY(!shrunk.contains(inside) && shrunk.contains(QPoint(50, 29)));

        // With a caption the resize repaints the whole panel again, even though full repaint is
        // still off.
        panel.SetCaption("題");
        QVERIFY(panel.RepaintedBy({200, 41}).contains(inside));
    }

    void aCollapsedDockSiteOpensForItsClient()
    {
        QWidget form;
        // The width of 202 leaves 200 inside the site's one-pixel bevels, which two clients share
        // as 100 each.
        form.resize(202, 300);
        auto* site = new TTexturePanel;
        auto* column = new QVBoxLayout(&form);
        column->setContentsMargins({});
        column->addWidget(new QWidget);
        column->addWidget(site);
        site->SetAutoSize(true);
        site->SetDockSite(true);
        site->SetHeight(0);
        const Clerk clerk(form);
        const QSignalSpy drops(site, &TTexturePanel::OnDockDrop);

        auto* first = new QWidget;
        first->resize(80, 50);
        site->DockClient(first);
        // The site takes its height from the client's 50, so it starts at 300 - 50 = 250. The
        // layout may settle in later events, hence the waiting comparison.
        QTRY_COMPARE(site->geometry(), QRect(0, 250, 202, 50));
        QCOMPARE(first->geometry(), QRect(1, 1, 200, 48));
        QVERIFY(first->isVisible());

        auto* second = new QWidget;
        site->DockClient(second);
        QCOMPARE(second->geometry(), QRect(101, 1, 100, 48));
        delete first;
        QCOMPARE(second->geometry(), QRect(1, 1, 200, 48));
        QCOMPARE(drops.size(), 2);
    }

    void aSiteMayKeepItsClient()
    {
        TTexturePanel home, other;
        auto* client = new QWidget;
        home.DockClient(client);
        // The handler captures this by reference, so the assignment further down changes its
        // answer: at first it refuses the move, then it allows it.
        QWidget* allowedTarget = nullptr;
        connect(&home, &TTexturePanel::OnUnDock,
                [&](QObject*, QWidget*, QWidget* target, bool& allow) { allow = target == allowedTarget; });
        other.DockClient(client);
        QCOMPARE(client->parentWidget(), &home);
        allowedTarget = &other;
        other.DockClient(client);
        QCOMPARE(client->parentWidget(), &other);
    }
};

QTEST_MAIN(TexturePanelTest)
#include "TexturePanelTest.moc"
