#pragma once

#include <QString>

namespace Kivaro::Platform {

/// Rewrites what SQLite does not know of SQL Server's dialect, leaving literals and comments alone:
///
///     N'text'                            'text'
///     0x0AFF                             X'0AFF'
///     GETDATE()                          the local time as '2012/04/05 13:05:09.123'
///     from DB.dbo.T, from DB..T          from T (also after into, update, join and table)
///     set fmtonly on ... set fmtonly off the statement between them, without its rows
QString AdaptToSqlite(QStringView statement);

} // namespace Kivaro::Platform
