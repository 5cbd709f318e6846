#pragma once

#include <kivaro/Export.h>

#include <QByteArray>
#include <QList>
#include <QString>

namespace Kivaro::Platform {

enum class TDriveKind { Removable, Fixed, Remote, CdRom, RamDisk };

/// A mounted file system.
struct TMount {
    /// The local folder, as in "/media/usb".
    QByteArray MountPoint;
    TDriveKind Kind = TDriveKind::Fixed;
    /// For an SMB share its name, as in `\\server\share`, and the domain of its server.
    QString Share = {};
    QString Domain = {};
};

/// The mounts that hold a user's files, from a table in the format of /proc/mounts. They are sorted by
/// mount point, and "/" is always the first.
KIVARO_EXPORT QList<TMount> ParseMountTable(const QByteArray& table);

/// The same for this machine, now.
KIVARO_EXPORT QList<TMount> SystemMounts();

} // namespace Kivaro::Platform
