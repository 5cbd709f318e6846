#pragma once

#include <kivaro/Export.h>

class QContextMenuEvent;
class QMenu;
class QWidget;

namespace Kivaro::Platform {

/// Answers a control's context menu event by opening `menu`; without a menu the event goes on to the
/// parent. The menu's property "PopupComponent" then points to `control`.
KIVARO_EXPORT void OpenPopupMenu(QWidget& control, QMenu* menu, QContextMenuEvent& request);

} // namespace Kivaro::Platform
