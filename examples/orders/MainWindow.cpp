#include "MainWindow.h"

#include "gallery/Gallery.h"

#include <kivaro/platform/canvas/Fonts.h>

MainWindow::MainWindow(const QString& databasePath) : FDatabase(databasePath)
{
    setWindowTitle("Kivaro 受注入力");
    setFont(Kivaro::Platform::InGothicFace(font()));
    // A click on a tab must not take the focus, or the form would check a field that is half typed.
    setFocusPolicy(Qt::NoFocus);
    addTab(&FOrders, FOrders.windowTitle());
    AddGalleryPages(*this);
    resize(980, 660);
}
