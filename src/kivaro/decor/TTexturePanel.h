#pragma once

#include <kivaro/platform/controls/TCustomPanel.h>
#include <kivaro/shared/Tags.h>

#include <QList>
#include <QPixmap>
#include <QPointer>

namespace Kivaro {

/// Everything that `TTexturePanel` does, as a base for panels that publish other properties.
class KIVARO_EXPORT TTextureCustomPanel : public Platform::TCustomPanel, public Tags<int>
{
    Q_OBJECT

public:
    /// The picture that is tiled over the face. Without one the face has `Color`.
    QPixmap Texture() const { return FTexture; }
    void SetTexture(const QPixmap& value);

    /// Whether a change of size repaints the whole panel. Off, and without a caption, only the strips that
    /// the frame leaves and enters are repainted.
    bool FullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool value);

    /// A host that puts away a form's tool bars for a while can ask `IsToolControl`; a locked panel stays.
    bool Locked() const { return FLocked; }
    void SetLocked(bool value) { FLocked = value; }
    bool IsToolControl() const { return !FLocked; }

    /// Takes `client` in as a child. An `AutoSize` panel that is collapsed against a side of its parent
    /// opens by the client's size first. The panel that the client is docked in may refuse; see `OnUnDock`.
    void DockClient(QWidget* client);
    /// With both of these on, the docked clients share the inner rectangle evenly, unless the panel has a
    /// layout. Otherwise they keep their sizes.
    bool DockSite() const { return FDockSite; }
    void SetDockSite(bool value);
    bool UseDockManager() const { return FUseDockManager; }
    void SetUseDockManager(bool value);

    /// The painter of the panel while `OnPaint` runs, otherwise null.
    QPainter* Canvas() const { return FCanvas; }

Q_SIGNALS:
    /// After the panel has painted itself; a handler may draw on `Canvas`.
    void OnPaint(QObject* Sender);
    void OnResize(QObject* Sender);
    /// After `DockClient` has taken `Client` in.
    void OnDockDrop(QObject* Sender, QWidget* Client);
    /// Before `NewTarget` takes a docked client away. Clearing `Allow` keeps the client here. Connect it
    /// directly: a queued connection never runs the handler.
    void OnUnDock(QObject* Sender, QWidget* Client, QWidget* NewTarget, bool& Allow);

protected:
    explicit TTextureCustomPanel(QWidget* parent) : TCustomPanel(parent) {}

    void Paint(QPainter& painter) override;
    void FillFace(QPainter& painter, Platform::TRect face) override;
    void TextChanged() override;
    void Realign() override;
    bool CanAutoSize() const override { return !FAutoSizeDocking && TCustomPanel::CanAutoSize(); }

    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateRepaintMode();
    bool MayTake(QWidget* client);
    void OpenFor(QSize client);
    void TileDockClients();

    QPixmap FTexture;
    bool FFullRepaint = true;
    bool FLocked = false;
    bool FDockSite = false;
    bool FUseDockManager = true;
    bool FAutoSizeDocking = false;
    QList<QPointer<QWidget>> FDockClients;
    QPainter* FCanvas = nullptr;
};

/// A container with bevels and a caption whose face can be tiled with a picture. Bevels, caption, colours
/// and `AutoSize` are explained in TCustomPanel.h.
///
/// ```cpp
/// auto* panel = new TTexturePanel(form);
/// panel->SetTexture(QPixmap(":/paper.png"));
/// panel->SetBevelInner(Platform::bvLowered);
/// panel->setLayout(fields);
/// ```
class KIVARO_EXPORT TTexturePanel : public TTextureCustomPanel
{
    Q_OBJECT
    Q_PROPERTY(bool UseDockManager READ UseDockManager WRITE SetUseDockManager)
    Q_PROPERTY(bool DockSite READ DockSite WRITE SetDockSite)
    Q_PROPERTY(bool FullRepaint READ FullRepaint WRITE SetFullRepaint)
    Q_PROPERTY(bool Locked READ Locked WRITE SetLocked)
    Q_PROPERTY(QPixmap Texture READ Texture WRITE SetTexture)
    KIVARO_TAG_PROPERTIES(int)

public:
    explicit TTexturePanel(QWidget* parent = nullptr) : TTextureCustomPanel(parent) {}
};

} // namespace Kivaro
