#pragma once

#include <kivaro/platform/drives/MountTable.h>

/// \file
/// Conversions between the drive paths that the components speak and the local paths that Qt opens.
///
/// ```cpp
/// #include <kivaro/dirtree/DirectoryView.h>
/// QFile file(Platform::ToLocalPath(tree->Directory() + tree->FileName()));
/// tree->ExpandDirectory(Platform::ToDrivePath(QDir::homePath()));
/// ```
///
/// Both keep a closing separator, and neither needs the file to exist.
namespace Kivaro::Platform {

/// `C:\home\data\` gives "/home/data/", and `\\server\share\a.txt` the file below the share's mount point.
/// Case is ignored, and the result is spelt as on disk.
///
/// Empty when the drive or share is unknown, and when a name is not UTF-8, because Qt cannot open such
/// a path. `Folder::At(path).LocalPath()` gives its bytes.
KIVARO_EXPORT QString ToLocalPath(const QString& drivePath);

/// The name under which a tree that lists the drives of the kinds `listed` shows a folder: "/home/data/"
/// gives `C:\home\data\`. The folder is named from the nearest mount that is such a drive, as in `D:\x`, and
/// otherwise from C:, below which the tree shows every folder. A relative path starts at the current folder.
/// Empty when the path lies on no drive.
KIVARO_EXPORT QString ToDrivePath(const QString& localPath,
                                  const QList<TDriveKind>& listed = {TDriveKind::Fixed});

} // namespace Kivaro::Platform
