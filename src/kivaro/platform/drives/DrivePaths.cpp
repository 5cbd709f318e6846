/*
 * Translates between drive paths and local paths. One direction looks the folders up on disk to
 * find their stored spelling; the other only compares text with the mount points and takes the
 * longest that fits.
 */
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

QString ToDrivePath(const QString& localPath, const QList<TDriveKind>& listed)
{
    if (localPath.isEmpty())
        return {};
    const QByteArray path = WithSlash(QDir::cleanPath(QDir::current().absoluteFilePath(localPath)).toUtf8());

    QChar root;
    qsizetype rootLength = 0;
    for (const auto& [letter, mount] : Drives()) {
        const QByteArray mountPoint = WithSlash(mount.MountPoint);
        // C: holds all folders, and shows those of the drives that are not listed.
        const bool isListed = letter == u'C' || (!letter.isNull() && listed.contains(mount.Kind));
        // The closing slashes keep /mnt/a from claiming /mnt/ab. For /mnt/a/x, the mounts / and
        // /mnt/a have lengths 1 and 7, so the second wins.
        if (isListed && mountPoint.size() > rootLength && path.startsWith(mountPoint)) {
            root = letter;
            rootLength = mountPoint.size();
        }
    }
    if (root.isNull())
        return {};

    QString below = DecodeFileName(path.sliced(rootLength)).replace(u'/', u'\\');
    // WithSlash added a closing separator, which stays only if the caller wrote one. At the mount
    // point itself nothing is left to chop, and the result is still `D:\`.
    if (!localPath.endsWith(u'/'))
        below.chop(1);
    return QString(root) + QStringLiteral(":\\") + below;
}

} // namespace Kivaro::Platform
