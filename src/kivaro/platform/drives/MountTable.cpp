#include <kivaro/platform/drives/MountTable.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <vector>

namespace Kivaro::Platform {

namespace {

/// Their lengths are known from the start, so that most names are told apart by length alone.
using Names = std::initializer_list<QByteArrayView>;

/// The kernel's and the system's own folders. A file manager shows no mount in the first four.
const Names SystemFolders{"/boot", "/dev", "/efi", "/etc", "/proc", "/run", "/snap", "/sys", "/usr", "/var"};
/// Where a desktop mounts what the user plugs in.
const Names MediaFolders{"/media", "/run/media"};

/// File systems without anybody's files, which may turn up outside the system's folders.
const Names PseudoTypes{"autofs",      "binfmt_misc",     "bpf",        "cgroup",    "cgroup2", "configfs",
                        "debugfs",     "devpts",          "devtmpfs",   "efivarfs",  "fusectl", "fuse.lxcfs",
                        "fuse.portal", "fuse.gvfsd-fuse", "hugetlbfs",  "mqueue",    "nsfs",    "proc",
                        "pstore",      "rpc_pipefs",      "securityfs", "selinuxfs", "sysfs",   "tracefs"};
const Names SmbTypes{"cifs", "smb3"};
const Names OtherRemoteTypes{"9p",          "afs",        "ceph", "davfs", "fuse.glusterfs",
                             "fuse.rclone", "fuse.sshfs", "nfs",  "nfs4",  "vboxsf"};
const Names CdRomTypes{"iso9660", "udf"};
const Names RamTypes{"ramfs", "tmpfs"};

/// A line of the table, as in
/// `36 25 8:1 /srv/orders /home/orders rw,relatime shared:1 - ext4 /dev/sda1 rw`: the file system of device
/// 8:1, from its folder /srv/orders on, is seen at /home/orders. The fields point into the table, or into
/// the unescaped copies that the table keeps.
struct Line {
    QByteArrayView Device;
    /// The folder of the file system that the mount shows; "/" unless it is a bind mount.
    QByteArrayView Root;
    QByteArrayView MountPoint;
    QByteArrayView Options;
    QByteArrayView Type;
    QByteArrayView Source;
    QByteArrayView SuperOptions;
};

bool IsOneOf(QByteArrayView type, Names types)
{
    return std::ranges::any_of(types, [&](QByteArrayView name) { return type == name; });
}

bool LiesIn(QByteArrayView path, Names folders)
{
    return std::ranges::any_of(folders, [&](QByteArrayView folder) {
        return path.startsWith(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
    });
}

bool HasOption(QByteArrayView options, QByteArrayView option)
{
    for (qsizetype start = 0; start <= options.size();) {
        const qsizetype comma = options.indexOf(',', start);
        const qsizetype end = comma < 0 ? options.size() : comma;
        if (options.sliced(start, end - start) == option)
            return true;
        start = end + 1;
    }
    return false;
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

/// The lines of a table. Reading one allocates nothing, unless a field holds an escape.
class Lines
{
public:
    explicit Lines(QByteArrayView table)
    {
        // A table of thousands of mounts would otherwise be copied again each time the list grows. Its lines
        // are longer than this, and the room that they leave is never written.
        constexpr qsizetype ShortLine = 24;
        FLines.reserve(std::size_t(table.size() / ShortLine) + 1);
        for (QByteArrayView rest = table; !rest.isEmpty();) {
            const qsizetype end = rest.indexOf('\n');
            const QByteArrayView text = rest.first(end < 0 ? rest.size() : end);
            rest = rest.sliced(text.size() + (end < 0 ? 0 : 1));
            if (std::optional<Line> line = Parse(text))
                FLines.push_back(*line);
        }
    }

    const std::vector<Line>& All() const { return FLines; }

private:
    /// Null when `text` is not a line of the table.
    std::optional<Line> Parse(QByteArrayView text)
    {
        QVarLengthArray<QByteArrayView, 16> fields;
        for (qsizetype blank = text.indexOf(' '); blank >= 0; blank = text.indexOf(' ')) {
            fields.append(text.first(blank));
            text = text.sliced(blank + 1);
        }
        fields.append(text);
        // Optional fields, any number of them, come before the dash.
        const auto* dash =
            std::find(fields.begin() + std::min<qsizetype>(6, fields.size()), fields.end(), "-");
        if (fields.end() - dash < 4)
            return std::nullopt;
        return Line{fields[2], Field(fields[3]), Field(fields[4]), fields[5],
                    dash[1],   Field(dash[2]),   Field(dash[3])};
    }

    QByteArrayView Field(QByteArrayView text)
    {
        if (!text.contains('\\'))
            return text;
        // The text of a QByteArray stays where it is while the list grows.
        FUnescaped.append(Unescaped(text.toByteArray()));
        return FUnescaped.last();
    }

    std::vector<Line> FLines;
    QList<QByteArray> FUnescaped;
};

/// What the kernel says of the disk that `device` is, or is a partition of.
bool IsRemovableDevice(QByteArrayView device)
{
    if (!device.startsWith("/dev/"))
        return false;
    const QString block =
        QStringLiteral("/sys/class/block/") + QFile::decodeName(device.toByteArray()).section(u'/', -1);
    return std::ranges::any_of(Names{"/removable", "/../removable"}, [&](QByteArrayView name) {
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
    for (const QByteArray& option : line.SuperOptions.toByteArray().split(',')) {
        if (option.startsWith(key))
            return QString::fromUtf8(option.mid(key.size()));
    }
    return QStringLiteral("WORKGROUP");
}

TMount MountOf(const Line& line)
{
    TMount mount{line.MountPoint.toByteArray(), KindOf(line)};
    if (!IsOneOf(line.Type, SmbTypes))
        return mount;
    const QStringList parts =
        QString::fromUtf8(line.Source).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    // With more parts than server and share, what is mounted is only a folder of the share.
    if (parts.size() == 2) {
        mount.Share = QStringLiteral("\\\\") + parts.join(u'\\');
        mount.Domain = DomainOf(line);
    }
    return mount;
}

/// Whether another of `lines` already shows what a line does, wholly or as one of its folders. Of two mounts
/// that show the same, the one that comes first in `lines` is not the second.
auto IsSecondMount(const std::vector<const Line*>& lines)
{
    // The mount point that first shows each folder of each device.
    using Folder = std::pair<QByteArrayView, QByteArrayView>;
    QHash<Folder, QByteArrayView> shownAt;
    for (const Line* line : lines) {
        if (const Folder folder{line->Device, line->Root}; !shownAt.contains(folder))
            shownAt.insert(folder, line->MountPoint);
    }
    return [shownAt](const Line* line) {
        if (shownAt.value({line->Device, line->Root}) != line->MountPoint)
            return true;
        for (QByteArrayView folder = line->Root; folder.size() > 1;) {
            folder = folder.first(std::max<qsizetype>(folder.lastIndexOf('/'), 1));
            if (shownAt.contains({line->Device, folder}))
                return true;
        }
        return false;
    };
}

} // namespace

QList<TMount> ParseMountTable(const QByteArray& table)
{
    const Lines lines(table);
    // A later mount covers an earlier one in the same place.
    QHash<QByteArrayView, const Line*> latest;
    latest.reserve(qsizetype(lines.All().size()));
    for (const Line& line : lines.All())
        latest.insert(line.MountPoint, &line);
    std::vector<const Line*> kept;
    for (const Line& line : lines.All()) {
        if (latest.value(line.MountPoint) == &line && HoldsUserFiles(line))
            kept.push_back(&line);
    }
    // Nothing shows the root's files before the root does.
    std::stable_partition(kept.begin(), kept.end(), [](const Line* line) { return line->MountPoint == "/"; });
    std::erase_if(kept, IsSecondMount(kept));

    // Whatever the system runs from, to its user that is the hard disk.
    QList<TMount> mounts{TMount{"/"}};
    mounts.reserve(qsizetype(kept.size()) + 1);
    for (const Line* line : kept) {
        if (line->MountPoint != "/")
            mounts.append(MountOf(*line));
    }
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
