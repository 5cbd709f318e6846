#pragma once

#include <kivaro/Export.h>

#include <QByteArray>
#include <QStringList>

namespace Kivaro::Platform {

/// The bits of a search's attribute mask. A search finds every plain file, read-only or not; the mask only
/// adds the entries that are hidden, system or folders, so it must hold each of these that an entry has.
enum TFileAttribute {
    /// A file that cannot be written. Like the archive flag it never keeps a file from being found.
    faReadOnly = 1,
    /// A name that begins with a dot.
    faHidden = 2,
    /// A device, pipe or socket, or a link that leads nowhere.
    faSysFile = 4,
    /// A folder, or a link to one.
    faDirectory = 16,
    /// The file systems here keep no archive flag.
    faArchive = 32,
    faAnyFile = 511
};

/// A folder to search in. One that is missing or unreadable is simply empty. Nothing here ever writes.
///
/// ```cpp
/// Folder::Root("C:").Child("home").SubFolders(faDirectory);
/// Folder::At("c:\\HOME\\data").FindFirst("*.csv", faAnyFile);
/// ```
///
/// Names are written as FileNames.h describes. "." and ".." are never reported.
class KIVARO_EXPORT Folder
{
public:
    /// The top of `C:` or `\\server\share`.
    static Folder Root(const QString& root);
    /// The folder of a full drive path, in any case.
    static Folder At(const QString& path);

    /// The sub-folder of exactly this name, and never one that differs in case.
    Folder Child(const QString& name) const;
    /// Follows a relative path, ignoring case where the exact spelling does not exist. A part that does
    /// not exist at all stays as written.
    Folder Below(const QString& path) const;

    /// The local path, without a closing slash except for "/". Empty when the root is unknown.
    const QByteArray& LocalPath() const { return FPath; }
    bool Exists() const;

    /// The names of the sub-folders that `mask` admits, sorted.
    QStringList SubFolders(int mask) const;
    /// The stored name of the first entry, in sorted order, that fits `pattern` and that `mask` admits;
    /// empty when there is none. Case is ignored, but of names that differ only in case the one spelt
    /// like the pattern wins. The pattern may begin with a relative path.
    QString FindFirst(const QString& pattern, int mask) const;

private:
    explicit Folder(QByteArray path) : FPath(std::move(path)) {}

    QString StoredName(const QString& name) const;
    QString FirstMatch(const QString& pattern, int mask) const;

    QByteArray FPath;
};

} // namespace Kivaro::Platform
