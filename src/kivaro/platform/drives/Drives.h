#pragma once

#include <kivaro/platform/drives/MountTable.h>

#include <functional>

/// \file
/// Drive letters for the machine's mounts. "/" is C:.
///
/// A mount keeps its letter from one run of the application to the next, and every application of the user
/// gives it the same, so that a stored path never comes to mean another disk. A new mount takes the first
/// letter that no mount has had; only when there is none does it take the letter of the mount that has been
/// gone longest. While the process runs, a letter is never given to another mount. DriveLetters.h says where
/// the letters are kept. Like the widgets, this is for the GUI thread only.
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

/// Replaces the mount table, whose first mount is C:, and starts as a new run would, with the letters that
/// earlier runs left. An empty function brings the real table back.
///
///     Platform::SetMountTable([] { return QList<Platform::TMount>{{"/srv/orders"}}; }); // is C:
KIVARO_EXPORT void SetMountTable(std::function<QList<TMount>()> table);

} // namespace Kivaro::Platform
