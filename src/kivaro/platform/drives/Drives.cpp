#include <kivaro/platform/drives/Drives.h>

#include <algorithm>
#include <utility>

namespace Kivaro::Platform {

namespace {

constexpr QStringView Letters = u"CDEFGHIJKLMNOPQRSTUVWXYZ";

struct DriveState {
    std::function<QList<TMount>()> Table = SystemMounts;
    /// Every mount point seen so far. Its position here is that of its letter.
    QList<QByteArray> Seen;
};

DriveState& State()
{
    static DriveState state;
    return state;
}

} // namespace

QList<TDrive> Drives()
{
    const QList<TMount> mounts = State().Table();
    QList<QByteArray>& seen = State().Seen;
    for (const TMount& mount : mounts) {
        if (!seen.contains(mount.MountPoint))
            seen.append(mount.MountPoint);
    }

    QList<TDrive> drives;
    for (qsizetype i = 0; i < seen.size(); ++i) {
        const auto mount = std::ranges::find(mounts, seen.at(i), &TMount::MountPoint);
        if (mount != mounts.end())
            drives.append({i < Letters.size() ? Letters[i] : QChar(), *mount});
    }
    return drives;
}

QByteArray MountPointOf(const QString& root)
{
    const QString wanted = root.toUpper();
    for (const auto& [letter, mount] : Drives()) {
        const bool isDrive = !letter.isNull() && wanted == QString(letter) + u':';
        const bool isShare = !mount.Share.isEmpty() && wanted == mount.Share.toUpper();
        if (isDrive || isShare)
            return mount.MountPoint;
    }
    return {};
}

void SetMountTable(std::function<QList<TMount>()> table)
{
    State() = {};
    if (table)
        State().Table = std::move(table);
}

} // namespace Kivaro::Platform
