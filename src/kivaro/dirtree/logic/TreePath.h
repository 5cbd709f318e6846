#pragma once

#include <kivaro/platform/drives/Folder.h>

#include <QStringList>

namespace Kivaro::DirectoryView {

/// The way to a node of the tree, as the texts of the nodes.
struct TreePath {
    /// Takes a drive path apart. A part may be written in double quotes.
    static TreePath Parse(const QString& path);

    /// The drive path, ending in a backslash.
    QString Directory() const;
    /// The folder of exactly these names, so that one that has vanished is never taken for a namesake in
    /// another case.
    Platform::Folder Folder() const;

    /// `[C:]` or `\\SERVER\SHARE`.
    QString RootText;
    QStringList Folders;
};

/// `[C:]` for `C:`.
QString DriveText(const QString& drive);

} // namespace Kivaro::DirectoryView
