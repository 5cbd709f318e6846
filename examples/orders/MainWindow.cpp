#include "MainWindow.h"

#include "gallery/Gallery.h"

#include <kivaro/platform/canvas/Fonts.h>

#include <QCloseEvent>

MainWindow::MainWindow(const QString& databasePath, const QString& server) : FDatabase(databasePath, server)
{
    setWindowTitle("Kivaro 受注入力");
    setFont(Kivaro::Platform::InGothicFace(font()));
    // A click on a tab must not take the focus, or the form would check a field that is half typed.
    setFocusPolicy(Qt::NoFocus);
    addTab(&FOrders, FOrders.windowTitle());
    AddGalleryPages(*this);
    // Smaller than what the pages' layouts need, fields would lie over each other.
    setMinimumSize(minimumSizeHint());
    resize(980, 660);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!FOrders.MayDiscardChanges())
        event->ignore();
}
