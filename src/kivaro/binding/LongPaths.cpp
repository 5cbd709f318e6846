#include <kivaro/binding/LongPaths.h>

#include <kivaro/platform/drives/DrivePaths.h>
#include <kivaro/platform/drives/Folder.h>

#include <QDir>

#include <algorithm>

namespace Kivaro {

using namespace Platform;

namespace {

/// The length of `C:`, or 0 for a path without a drive. Any later colon belongs to a name.
qsizetype DriveLength(const QString& path)
{
    return path.indexOf(u':') == 1 ? 2 : 0;
}

QString ExtractFileName(const QString& path)
{
    return path.sliced(std::max(path.lastIndexOf(u'\\') + 1, DriveLength(path)));
}

/// What comes before the last name. Only `C:\` and the network's `\\` keep their backslash.
QString ExtractFileDir(const QString& path)
{
    const QString dir = path.chopped(ExtractFileName(path).size());
    const bool isTop = dir.size() <= DriveLength(dir) + 1 || dir == u"\\\\";
    return isTop ? dir : dir.chopped(1);
}

} // namespace

QString LongTempPath = GetLongTempPath();

QString AddBackslash(const QString& S)
{
    return S.isEmpty() || S.endsWith(u'\\') ? S : S + u'\\';
}

QString FindFileName(const QString& Path, int Attr)
{
    return Folder::At(ExtractFileDir(Path)).FindFirst(ExtractFileName(Path), Attr);
}

QString LongDirName(const QString& Dir)
{
    const QString parent = ExtractFileDir(Dir);
    if (Dir == parent || parent == u"\\\\")
        return Dir;
    const QString stored = FindFileName(Dir, faDirectory | faHidden | faSysFile);
    return AddBackslash(LongDirName(parent)) + (stored.isEmpty() ? ExtractFileName(Dir) : stored);
}

QString LongFileName(const QString& Path)
{
    const QString dir = LongDirName(ExtractFileDir(Path));
    return ExtractFileName(Path).isEmpty() ? dir : AddBackslash(dir) + FindFileName(Path, faAnyFile);
}

QString GetLongTempPath()
{
    // Not LongFileName, which gives the parent when that may be passed through but not listed.
    return AddBackslash(LongDirName(ToDrivePath(QDir::tempPath())));
}

} // namespace Kivaro
