#include <kivaro/platform/drives/MountTable.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

namespace Kivaro::Platform {

namespace {

using Names = std::initializer_list<const char*>;

constexpr Names SystemFolders{"/boot", "/dev",  "/efi", "/etc", "/proc",
                              "/run",  "/snap", "/sys", "/usr", "/var"};
/// Where a desktop mounts what the user plugs in.
constexpr Names MediaFolders{"/media", "/run/media"};

/// File systems without anybody's files, which may turn up outside the system's folders.
constexpr Names PseudoTypes{"autofs",          "binfmt_misc", "cgroup",    "cgroup2", "devpts", "devtmpfs",
                            "fuse.gvfsd-fuse", "fuse.portal", "hugetlbfs", "mqueue",  "nsfs",   "proc",
                            "rpc_pipefs",      "sysfs"};
constexpr Names SmbTypes{"cifs", "smb3"};
constexpr Names OtherRemoteTypes{"9p",          "afs",        "ceph", "davfs", "fuse.glusterfs",
                                 "fuse.rclone", "fuse.sshfs", "nfs",  "nfs4",  "vboxsf"};
constexpr Names CdRomTypes{"iso9660", "udf"};
constexpr Names RamTypes{"ramfs", "tmpfs"};

struct Line {
    QByteArray Device;
    QByteArray MountPoint;
    QByteArray Type;
    QByteArray Options;
};

bool IsOneOf(const QByteArray& type, Names types)
{
    return std::ranges::any_of(types, [&](const char* name) { return type == name; });
}

bool LiesIn(const QByteArray& path, Names folders)
{
    return std::ranges::any_of(
        folders, [&](const char* folder) { return (path + '/').startsWith(QByteArray(folder) + '/'); });
}

/// The table writes blanks and backslashes as a backslash and three octal digits.
QByteArray Unescaped(QByteArray field)
{
    for (qsizetype at = field.indexOf('\\'); at >= 0; at = field.indexOf('\\', at + 1)) {
        bool isOctal = false;
        const int code = field.mid(at + 1, 3).toInt(&isOctal, 8);
        if (isOctal)
            field.replace(at, 4, QByteArray(1, static_cast<char>(code)));
    }
    return field;
}

/// What the kernel says of the disk that `device` is, or is a partition of.
bool IsRemovableDevice(const QByteArray& device)
{
    if (!device.startsWith("/dev/"))
        return false;
    const QString block = QStringLiteral("/sys/class/block/") + QFile::decodeName(device).section(u'/', -1);
    return std::ranges::any_of(Names{"/removable", "/../removable"}, [&](const char* name) {
        QFile flag(block + QLatin1String(name));
        return flag.open(QIODevice::ReadOnly) && flag.read(1) == "1";
    });
}

TDriveKind KindOf(const Line& line)
{
    if (IsOneOf(line.Type, SmbTypes) || IsOneOf(line.Type, OtherRemoteTypes))
        return TDriveKind::Remote;
    if (IsOneOf(line.Type, CdRomTypes))
        return TDriveKind::CdRom;
    if (IsOneOf(line.Type, RamTypes))
        return TDriveKind::RamDisk;
    if (LiesIn(line.MountPoint, MediaFolders) || IsRemovableDevice(line.Device))
        return TDriveKind::Removable;
    return TDriveKind::Fixed;
}

bool HoldsUserFiles(const Line& line)
{
    if (IsOneOf(line.Type, PseudoTypes))
        return false;
    return IsOneOf(line.Type, SmbTypes) || LiesIn(line.MountPoint, MediaFolders) ||
           !LiesIn(line.MountPoint, SystemFolders);
}

QString DomainOf(const Line& line)
{
    const QByteArray key = "domain=";
    for (const QByteArray& option : line.Options.split(',')) {
        if (option.startsWith(key))
            return QString::fromUtf8(Unescaped(option.mid(key.size())));
    }
    return QStringLiteral("WORKGROUP");
}

TMount MountOf(const Line& line)
{
    TMount mount{line.MountPoint, KindOf(line)};
    const QStringList parts =
        QString::fromUtf8(line.Device).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    // With more parts than server and share, what is mounted is only a folder of the share.
    if (IsOneOf(line.Type, SmbTypes) && parts.size() == 2) {
        mount.Share = QStringLiteral("\\\\") + parts.join(u'\\');
        mount.Domain = DomainOf(line);
    }
    return mount;
}

} // namespace

QList<TMount> ParseMountTable(const QByteArray& table)
{
    // A later mount covers an earlier one in the same place.
    QMap<QByteArray, TMount> mounts;
    for (const QByteArray& text : table.split('\n')) {
        const QList<QByteArray> fields = text.split(' ');
        if (fields.size() < 4)
            continue;
        const Line line{Unescaped(fields[0]), Unescaped(fields[1]), fields[2], fields[3]};
        if (HoldsUserFiles(line))
            mounts.insert(line.MountPoint, MountOf(line));
    }
    // Whatever the system runs from, to its user that is the hard disk.
    mounts.insert("/", TMount{"/"});
    return mounts.values();
}

QList<TMount> SystemMounts()
{
    QFile table(QStringLiteral("/proc/self/mounts"));
    QList<TMount> mounts = ParseMountTable(table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray());
    // Containers mount single files. A remote mount is not asked, since a dead server would block us.
    mounts.removeIf([](const TMount& mount) {
        return mount.Kind != TDriveKind::Remote && QFileInfo(QFile::decodeName(mount.MountPoint)).isFile();
    });
    return mounts;
}

} // namespace Kivaro::Platform
