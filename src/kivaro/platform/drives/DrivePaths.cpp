#include <kivaro/platform/drives/DrivePaths.h>

#include <kivaro/platform/drives/Drives.h>
#include <kivaro/platform/drives/FileNames.h>
#include <kivaro/platform/drives/Folder.h>

#include <QDir>

namespace Kivaro::Platform {

namespace {

QByteArray WithSlash(const QByteArray& path)
{
    return path.endsWith('/') ? path : path + '/';
}

} // namespace

QString ToLocalPath(const QString& drivePath)
{
    const QByteArray path = Folder::At(drivePath).LocalPath();
    if (path.isEmpty() || !path.isValidUtf8())
        return {};
    return QString::fromUtf8(drivePath.endsWith(u'\\') ? WithSlash(path) : path);
}

QString ToDrivePath(const QString& localPath)
{
    if (localPath.isEmpty())
        return {};
    const QByteArray path = WithSlash(QDir::cleanPath(QDir::current().absoluteFilePath(localPath)).toUtf8());

    QChar nearest;
    qsizetype rootLength = 0;
    for (const auto& [letter, mount] : Drives()) {
        const QByteArray root = WithSlash(mount.MountPoint);
        if (!letter.isNull() && root.size() > rootLength && path.startsWith(root)) {
            nearest = letter;
            rootLength = root.size();
        }
    }
    if (nearest.isNull())
        return {};

    QString below = DecodeFileName(path.sliced(rootLength)).replace(u'/', u'\\');
    if (!localPath.endsWith(u'/'))
        below.chop(1);
    return QString(nearest) + QStringLiteral(":\\") + below;
}

} // namespace Kivaro::Platform
