#pragma once

#include <kivaro/platform/drives/MountTable.h>

#include <functional>

/// Drive letters for the machine's mounts. "/" is C:, and the others follow in the order of the table.
///
/// A mount keeps its letter for as long as the process runs, and nothing else gets it, so a path that the
/// application holds never comes to mean another disk. Like the widgets, this is for the GUI thread only.
namespace Kivaro::Platform {

struct TDrive {
    /// Null for a mount that came after Z: was given away.
    QChar Letter;
    TMount Mount;
};

/// Reads the mount table again and returns what is mounted now, in the order of the letters.
KIVARO_EXPORT QList<TDrive> Drives();

/// The mount point of a root such as `C:` or `\\server\share`, in any case; empty when there is none.
KIVARO_EXPORT QByteArray MountPointOf(const QString& root);

/// Replaces the mount table and hands the letters out anew. An empty function brings the real one back.
///
///     Platform::SetMountTable([] { return QList<Platform::TMount>{{"/srv/orders"}}; }); // is C:
KIVARO_EXPORT void SetMountTable(std::function<QList<TMount>()> table);

} // namespace Kivaro::Platform
