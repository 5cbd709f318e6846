#pragma once

#include <QIcon>

namespace Kivaro::Package {

/// The palette icon of the component with this class name, such as "TSEdit".
QIcon IconOf(const QString& shortName);

} // namespace Kivaro::Package
