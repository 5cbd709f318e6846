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
    void theTextureLiesInsideTheBevelAndUnderTheHandlersDrawing()
    {
        TTexturePanel panel;
        panel.SetTexture(MarkedTile());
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
        QVERIFY(!grown.contains(inside) && grown.contains(QPoint(199, 20)));
        const QRegion shrunk = panel.RepaintedBy({220, 30});
        QVERIFY(!shrunk.contains(inside) && shrunk.contains(QPoint(50, 29)));

        panel.SetCaption("題");
        QVERIFY(panel.RepaintedBy({200, 41}).contains(inside));
    }

    void aCollapsedDockSiteOpensForItsClient()
    {
        QWidget form;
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
