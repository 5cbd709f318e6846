#include <kivaro/platform/controls/PopupMenu.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

namespace Kivaro::Platform {

void OpenPopupMenu(QWidget& control, QMenu* menu, QContextMenuEvent& request)
{
    if (!menu) {
        request.ignore();
        return;
    }
    menu->setLayoutDirection(control.layoutDirection());
    menu->setProperty("PopupComponent", QVariant::fromValue(QPointer<QObject>(&control)));
    const bool byMouse = request.reason() == QContextMenuEvent::Mouse;
    menu->popup(byMouse ? request.globalPos() : control.mapToGlobal(QPoint(0, 0)));
}

} // namespace Kivaro::Platform
