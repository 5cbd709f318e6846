#pragma once

#include <QSqlDatabase>
#include <QSqlError>

namespace Kivaro::Platform {

/// Whether `error`, which a statement on `database` has just met, means that the server has dropped the
/// connection: it has restarted or crashed, or the network between has gone.
bool IsLostConnection(const QSqlDatabase& database, const QSqlError& error);

} // namespace Kivaro::Platform
