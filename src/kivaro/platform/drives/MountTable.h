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

/// The mounts that hold a user's files, from a table in the format of /proc/self/mountinfo. "/" is always the
/// first; the others come in the order of the table, which is that in which they were mounted.
///
/// Left out are the kernel's file systems, mounts in the system's folders (except what the desktop mounts
/// below /media and /run/media) or below a dot folder, the read-only RAM disks with which sandboxes cover
/// folders, and a mount of what another mount already shows, such as a bind mount of one of its folders.
KIVARO_EXPORT QList<TMount> ParseMountTable(const QByteArray& table);

/// The same for this machine, now.
KIVARO_EXPORT QList<TMount> SystemMounts();

} // namespace Kivaro::Platform
