/*
 * Paints a panel with a tiled face and takes other widgets in as docked clients. DockClient asks
 * the panel that holds the client, opens itself if it is collapsed, reparents the client and calls
 * Realign, which drops clients that have left and tiles the rest. FAutoSizeDocking is shared by
 * these steps: while it is set, CanAutoSize answers false, so that half-finished arrangements do
 * not resize the panel.
 */
#include <kivaro/decor/TTexturePanel.h>

#include <kivaro/platform/canvas/Fills.h>
#include <kivaro/platform/controls/Align.h>

#include <QLayout>
#include <QResizeEvent>
#include <QScopedValueRollback>

namespace Kivaro {

using namespace Platform;

// Painting

void TTextureCustomPanel::SetTexture(const QPixmap& value)
{
    FTexture = value;
    Invalidate();
}

void TTextureCustomPanel::FillFace(QPainter& painter, TRect face)
{
    FillPattern(painter, face, FTexture, Color());
}

void TTextureCustomPanel::Paint(QPainter& painter)
{
    TCustomPanel::Paint(painter);
    // Canvas is valid during the signal and goes back to its former value when this scope ends, so
    // a handler must not keep the pointer.
    const QScopedValueRollback canvas(FCanvas, &painter);
    Q_EMIT OnPaint(this);
}

void TTextureCustomPanel::SetFullRepaint(bool value)
{
    FFullRepaint = value;
    UpdateRepaintMode();
}

void TTextureCustomPanel::TextChanged()
{
    TCustomPanel::TextChanged();
    UpdateRepaintMode();
}

// Qt repaints all of a resized widget, or with static contents only the part that is new.
void TTextureCustomPanel::UpdateRepaintMode()
{
    setAttribute(Qt::WA_StaticContents, !FFullRepaint && Caption().isEmpty());
}

void TTextureCustomPanel::resizeEvent(QResizeEvent* event)
{
    if (FrameWidth() > 0) {
        // Growing leaves the old frame inside the face; shrinking puts the frame where the face was.
        const QSize kept = event->oldSize().boundedTo(size());
        // With a frame of 2 the strip is 3 wide. Growing from 100 to 120 repaints 97 to 99, where
        // the old frame was, and Qt adds the new part; shrinking from 120 to 100 repaints the same
        // columns, where the frame now belongs.
        const int strip = FrameWidth() + 1;
        if (width() != event->oldSize().width())
            update(kept.width() - strip, 0, strip, height());
        if (height() != event->oldSize().height())
            update(0, kept.height() - strip, width(), strip);
    }
    Q_EMIT OnResize(this);
}

// Docking

void TTextureCustomPanel::SetDockSite(bool value)
{
    if (StoreIfChanged(FDockSite, value))
        Realign();
}

void TTextureCustomPanel::SetUseDockManager(bool value)
{
    if (StoreIfChanged(FUseDockManager, value))
        Realign();
}

void TTextureCustomPanel::DockClient(QWidget* client)
{
    // A widget cannot become the child of its own descendant. MayTake comes last because it raises
    // an event, which a request that fails anyway should not do.
    if (!client || client->isAncestorOf(this) || !MayTake(client))
        return;
    {
        const QScopedValueRollback docking(FAutoSizeDocking, AutoSize());
        if (AutoSize())
            OpenFor(client->size());

        client->setParent(this);
        client->move(InnerRect().Left, InnerRect().Top);
        if (layout())
            layout()->addWidget(client);
        // setParent hides a widget, so it has to be shown again.
        client->show();
        // Docking a client that is here already must not give it a second tile.
        if (!FDockClients.contains(client))
            FDockClients.append(client);
        Realign();
    }
    Q_EMIT OnDockDrop(this, client);
}

bool TTextureCustomPanel::MayTake(QWidget* client)
{
    // Permission is needed just when another panel of this class lists the client as docked; a
    // plain child is taken without asking.
    auto* site = qobject_cast<TTextureCustomPanel*>(client->parentWidget());
    if (!site || site == this || !site->FDockClients.contains(client))
        return true;
    const QPointer alive(this);
    const QPointer clientAlive(client);
    bool allow = true;
    Q_EMIT site->OnUnDock(site, client, this, allow);
    // The handler may have deleted this panel or the client, and DockClient uses both next.
    return allow && alive && clientAlive;
}

// The layout that aligns the panel keeps it against its side, so only the size has to change.
void TTextureCustomPanel::OpenFor(QSize client)
{
    const TAlign align = AlignOf(this);
    if ((align == alTop || align == alBottom) && height() == 0)
        SetHeight(client.height());
    else if ((align == alLeft || align == alRight) && width() == 0)
        SetWidth(client.width());
}

void TTextureCustomPanel::Realign()
{
    // A deleted client has become a null pointer and a reparented one is no longer a child, so
    // this one test drops both. A panel that loses a client is not told by DockClient; its list is
    // put right here.
    FDockClients.removeIf([this](const QWidget* client) { return !children().contains(client); });
    if (FDockSite && FUseDockManager && !layout()) {
        // Half-arranged clients say nothing about the size that the panel needs.
        const QScopedValueRollback docking(FAutoSizeDocking, true);
        TileDockClients();
    }
    TCustomPanel::Realign();
}

void TTextureCustomPanel::TileDockClients()
{
    const TRect inner = InnerRect();
    const bool sideBySide = inner.Width() >= inner.Height();
    // setGeometry can run handlers that dock or delete clients. The copy keeps the count and order
    // steady, and its pointers turn null for deleted widgets.
    const QList<QPointer<QWidget>> clients = FDockClients;
    for (qsizetype i = 0; i < clients.size(); ++i) {
        const auto cut = [&](int start, int length, qsizetype k) {
            // Multiplying before dividing spreads the remainder: three clients in 100 pixels are
            // cut at 0, 33, 66 and 100. Neighbours share a cut, so there are no gaps, and the last
            // tile ends at the edge.
            return start + int(length * k / clients.size());
        };
        TRect tile = inner;
        if (sideBySide) {
            tile.Left = cut(inner.Left, inner.Width(), i);
            tile.Right = cut(inner.Left, inner.Width(), i + 1);
        } else {
            tile.Top = cut(inner.Top, inner.Height(), i);
            tile.Bottom = cut(inner.Top, inner.Height(), i + 1);
        }
        if (clients[i])
            clients[i]->setGeometry(tile.ToQRect());
    }
}

} // namespace Kivaro

#include "moc_TTexturePanel.cpp"
