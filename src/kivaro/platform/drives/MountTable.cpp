#include <kivaro/platform/drives/MountTable.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <optional>

namespace Kivaro::Platform {

namespace {

using Names = std::initializer_list<const char*>;

/// The kernel's and the system's own folders. A file manager shows no mount in the first four.
constexpr Names SystemFolders{"/boot", "/dev",  "/efi", "/etc", "/proc",
                              "/run",  "/snap", "/sys", "/usr", "/var"};
/// Where a desktop mounts what the user plugs in.
constexpr Names MediaFolders{"/media", "/run/media"};

/// File systems without anybody's files, which may turn up outside the system's folders.
constexpr Names PseudoTypes{"autofs",     "binfmt_misc", "bpf",         "cgroup",          "cgroup2",
                            "configfs",   "debugfs",     "devpts",      "devtmpfs",        "efivarfs",
                            "fusectl",    "fuse.lxcfs",  "fuse.portal", "fuse.gvfsd-fuse", "hugetlbfs",
                            "mqueue",     "nsfs",        "proc",        "pstore",          "rpc_pipefs",
                            "securityfs", "selinuxfs",   "sysfs",       "tracefs"};
constexpr Names SmbTypes{"cifs", "smb3"};
constexpr Names OtherRemoteTypes{"9p",          "afs",        "ceph", "davfs", "fuse.glusterfs",
                                 "fuse.rclone", "fuse.sshfs", "nfs",  "nfs4",  "vboxsf"};
constexpr Names CdRomTypes{"iso9660", "udf"};
constexpr Names RamTypes{"ramfs", "tmpfs"};

/// A line of the table, as in
/// `36 25 8:1 /srv/orders /home/orders rw,relatime shared:1 - ext4 /dev/sda1 rw`: the file system of device
/// 8:1, from its folder /srv/orders on, is seen at /home/orders.
struct Line {
    QByteArray Device;
    /// The folder of the file system that the mount shows; "/" unless it is a bind mount.
    QByteArray Root;
    QByteArray MountPoint;
    QByteArray Options;
    QByteArray Type;
    QByteArray Source;
    QByteArray SuperOptions;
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

bool HasOption(const QByteArray& options, const char* option)
{
    return options.split(',').contains(option);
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

/// Null when `text` is not a line of the table.
std::optional<Line> ParseLine(const QByteArray& text)
{
    // Optional fields, any number of them, come before the dash.
    const QList<QByteArray> fields = text.split(' ');
    const qsizetype dash = fields.indexOf("-", 6);
    if (dash < 0 || fields.size() < dash + 4)
        return std::nullopt;
    return Line{fields[2],       Unescaped(fields[3]),        Unescaped(fields[4]),
                fields[5],       Unescaped(fields[dash + 1]), Unescaped(fields[dash + 2]),
                fields[dash + 3]};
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
    if (LiesIn(line.MountPoint, MediaFolders) || IsRemovableDevice(line.Source))
        return TDriveKind::Removable;
    return TDriveKind::Fixed;
}

bool HoldsUserFiles(const Line& line)
{
    if (IsOneOf(line.Type, PseudoTypes))
        return false;
    // Whoever mounts below a dot folder hides the mount, as application images and sandboxes do.
    if (line.MountPoint.contains("/."))
        return false;
    // Sandboxes and containers cover what they keep from their programs with an empty RAM disk that nobody
    // can write.
    if (IsOneOf(line.Type, RamTypes) && (HasOption(line.Options, "ro") || HasOption(line.SuperOptions, "ro")))
        return false;
    if (LiesIn(line.MountPoint, MediaFolders))
        return true;
    return !LiesIn(line.MountPoint, SystemFolders);
}

QString DomainOf(const Line& line)
{
    const QByteArray key = "domain=";
    for (const QByteArray& option : line.SuperOptions.split(',')) {
        if (option.startsWith(key))
            return QString::fromUtf8(option.mid(key.size()));
    }
    return QStringLiteral("WORKGROUP");
}

TMount MountOf(const Line& line)
{
    TMount mount{line.MountPoint, KindOf(line)};
    const QStringList parts =
        QString::fromUtf8(line.Source).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    // With more parts than server and share, what is mounted is only a folder of the share.
    if (IsOneOf(line.Type, SmbTypes) && parts.size() == 2) {
        mount.Share = QStringLiteral("\\\\") + parts.join(u'\\');
        mount.Domain = DomainOf(line);
    }
    return mount;
}

QByteArray ParentOf(const QByteArray& folder)
{
    const qsizetype slash = folder.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : folder.first(slash);
}

/// Drops each mount of a file system that another one already shows, wholly or as one of its folders.
/// Of two mounts that show the same, the one whose mount point sorts first stays.
void DropSecondMounts(QMap<QByteArray, Line>& lines)
{
    // For each device, the mount point that first shows each of its folders.
    QHash<QByteArray, QHash<QByteArray, QByteArray>> shown;
    for (const Line& line : std::as_const(lines)) {
        QHash<QByteArray, QByteArray>& folders = shown[line.Device];
        if (!folders.contains(line.Root))
            folders.insert(line.Root, line.MountPoint);
    }

    lines.removeIf([&](const auto& entry) {
        const Line& line = entry.value();
        if (line.MountPoint == "/")
            return false;
        const QHash<QByteArray, QByteArray>& folders = shown[line.Device];
        if (folders.value(line.Root) != line.MountPoint)
            return true;
        for (QByteArray folder = line.Root; folder != "/";) {
            folder = ParentOf(folder);
            if (folders.contains(folder))
                return true;
        }
        return false;
    });
}

} // namespace

QList<TMount> ParseMountTable(const QByteArray& table)
{
    // A later mount covers an earlier one in the same place.
    QMap<QByteArray, Line> lines;
    for (const QByteArray& text : table.split('\n')) {
        if (const std::optional<Line> line = ParseLine(text); line && HoldsUserFiles(*line))
            lines.insert(line->MountPoint, *line);
    }
    DropSecondMounts(lines);

    // Whatever the system runs from, to its user that is the hard disk.
    QList<TMount> mounts{TMount{"/"}};
    lines.remove("/");
    for (const Line& line : std::as_const(lines))
        mounts.append(MountOf(line));
    return mounts;
}

QList<TMount> SystemMounts()
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    QList<TMount> mounts = ParseMountTable(table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray());
    // Containers mount single files. A remote mount is not asked, since a dead server would block us.
    mounts.removeIf([](const TMount& mount) {
        return mount.Kind != TDriveKind::Remote && QFileInfo(QFile::decodeName(mount.MountPoint)).isFile();
    });
    return mounts;
}

} // namespace Kivaro::Platform
