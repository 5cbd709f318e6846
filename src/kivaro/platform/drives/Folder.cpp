/*
 * Finds folders and files by drive path, directly through the system's calls. A path is split into
 * its root, which the mounts resolve, and parts that are followed one at a time, each matched
 * against what is on disk. Searches read a folder, decode and sort the names, then filter them by
 * pattern and attribute mask. An unknown root gives an empty path, which every later step carries
 * along as a folder without entries.
 */
#include <kivaro/platform/drives/Folder.h>

#include <kivaro/platform/drives/Drives.h>
#include <kivaro/platform/drives/FileNames.h>

#include <QScopeGuard>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// QDir cannot name an entry that is not UTF-8, so this file asks the system itself.

namespace Kivaro::Platform {

namespace {

/// Calls `visit` with each entry of a folder and the descriptor that its name is relative to.
template <class Visit>
void ForEachEntry(const QByteArray& path, Visit visit)
{
    DIR* folder = opendir(path.constData());
    if (!folder)
        return;
    const auto close = qScopeGuard([folder] { closedir(folder); });
    while (const dirent* entry = readdir(folder)) {
        // The entry may be overwritten by the next readdir, so a visitor must copy what it wants
        // to keep.
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            visit(*entry, dirfd(folder));
    }
}

bool IsFolder(int parent, const char* name)
{
    struct stat status = {};
    // Without flags the call follows links, so a link to a folder counts as one.
    return fstatat(parent, name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

bool IsFolder(int parent, const dirent& entry)
{
    // The type in the entry saves a system call, but it does not tell where a link leads, and some
    // file systems leave it unknown.
    const bool mustAsk = entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN;
    return mustAsk ? IsFolder(parent, entry.d_name) : entry.d_type == DT_DIR;
}

bool IsPresent(const QByteArray& path)
{
    struct stat status = {};
    // Links are not followed here, so one that leads nowhere still counts as present and keeps its
    // spelling.
    return lstat(path.constData(), &status) == 0;
}

int AttributesOfName(const QString& name)
{
    return name.startsWith(u'.') ? faHidden : 0;
}

int AttributesOfEntry(const QByteArray& path)
{
    struct stat status = {};
    // This call follows links, so it fails for one that leads nowhere.
    if (stat(path.constData(), &status) != 0)
        return faSysFile;
    if (S_ISDIR(status.st_mode))
        return faDirectory;
    return S_ISREG(status.st_mode) ? 0 : faSysFile;
}

bool Admits(int mask, int attributes)
{
    constexpr int onlyWhenAsked = faHidden | faSysFile | faDirectory;
    // A hidden folder has 2 + 16 = 18. The mask 16 leaves the bit 2 over and refuses it; the mask
    // 18 admits it.
    return (attributes & onlyWhenAsked & ~mask) == 0;
}

template <class Wanted>
QStringList SortedNames(const QByteArray& path, Wanted wanted)
{
    QStringList names;
    ForEachEntry(path, [&](const dirent& entry, int) {
        if (QString name = DecodeFileName(entry.d_name); wanted(name))
            names.append(std::move(name));
    });
    SortFileNames(names);
    return names;
}

} // namespace

Folder Folder::Root(const QString& root)
{
    return Folder(MountPointOf(root));
}

Folder Folder::At(const QString& path)
{
    // Two empty parts come before the server and the share.
    const qsizetype rootParts = path.startsWith(u"\\\\") ? 4 : 1;
    // `C:\home\data` splits into `C:` and `home\data`, and `\\server\share\a` into
    // `\\server\share` and `a`.
    return Root(path.section(u'\\', 0, rootParts - 1)).Below(path.section(u'\\', rootParts));
}

Folder Folder::Child(const QString& name) const
{
    // Without this, a child of an unknown drive would become a path below the system's root.
    if (FPath.isEmpty())
        return *this;
    return Folder(FPath + (FPath.endsWith('/') ? "" : "/") + EncodeFileName(name));
}

Folder Folder::Below(const QString& path) const
{
    Folder folder = *this;
    // Each part is looked up in the folder found so far, so the order matters. Doubled and closing
    // backslashes are skipped.
    for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts))
        folder = folder.Child(folder.StoredName(part));
    return folder;
}

bool Folder::Exists() const
{
    return IsFolder(AT_FDCWD, FPath.constData());
}

QStringList Folder::SubFolders(int mask) const
{
    QStringList names;
    ForEachEntry(FPath, [&](const dirent& entry, int folder) {
        if (!IsFolder(folder, entry))
            return;
        // Every entry that gets here is a folder, so a mask without faDirectory yields an empty
        // list.
        if (QString name = DecodeFileName(entry.d_name); Admits(mask, faDirectory | AttributesOfName(name)))
            names.append(std::move(name));
    });
    SortFileNames(names);
    return names;
}

QString Folder::FindFirst(const QString& pattern, int mask) const
{
    // `sub\*.csv` gives 4, which splits it into `sub\` and `*.csv`. Without a backslash it is 0
    // and the search stays in this folder; a pattern that ends in one finds nothing.
    const qsizetype nameAt = pattern.lastIndexOf(u'\\') + 1;
    return nameAt < pattern.size() ? Below(pattern.first(nameAt)).FirstMatch(pattern.sliced(nameAt), mask)
                                   : QString();
}

QString Folder::StoredName(const QString& name) const
{
    // The exact spelling costs one system call, while the search below reads the whole folder.
    if (IsPresent(Child(name).FPath))
        return name;
    const auto isSameName = [&](const QString& other) {
        return name.compare(other, Qt::CaseInsensitive) == 0;
    };
    return SortedNames(FPath, isSameName).value(0, name);
}

QString Folder::FirstMatch(const QString& pattern, int mask) const
{
    // Asked only for names that already fit the pattern, because it costs a system call for each.
    const auto admitted = [&](const QString& name) {
        return Admits(mask, AttributesOfName(name) | AttributesOfEntry(Child(name).FPath));
    };
    const QStringList matches = SortedNames(
        FPath, [&](const QString& name) { return MatchesPattern(name, pattern, Qt::CaseInsensitive); });
    // A name may itself hold wildcards.
    if (matches.contains(pattern) && admitted(pattern))
        return pattern;

    QString first;
    for (const QString& name : matches) {
        // Sorting puts names that differ only in case side by side, so the search ends with the
        // group of the first admitted name. For `read*`, README is noted first, but readme from
        // the same group is returned because its case fits.
        if (!first.isEmpty() && name.compare(first, Qt::CaseInsensitive) != 0)
            break;
        if (!admitted(name))
            continue;
        if (MatchesPattern(name, pattern, Qt::CaseSensitive))
            return name;
        if (first.isEmpty())
            first = name;
    }
    return first;
}

} // namespace Kivaro::Platform
