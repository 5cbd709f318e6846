#include <kivaro/platform/drives/Drives.h>

#include <kivaro/platform/drives/DriveLetters.h>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace Kivaro::Platform {

namespace {

constexpr QChar RootLetter = u'C';
constexpr QStringView Letters = u"DEFGHIJKLMNOPQRSTUVWXYZ";

struct DriveState {
    std::function<QList<TMount>()> Table = SystemMounts;
    /// Every mount point seen in this run, with its letter; null for one that came when none was left.
    QHash<QByteArray, QChar> LetterOf;
    /// The mount point of each letter given in this run.
    QHash<QChar, QByteArray> OwnerOf;
};

DriveState& State()
{
    static DriveState state;
    return state;
}

/// The letter for a mount point that this run has not seen yet, from the records of earlier runs, which it
/// updates. Letters that this run has given are never given again.
QChar ChooseLetter(const DriveState& state, QList<TLetterRecord>& records, const QByteArray& mountPoint)
{
    if (state.OwnerOf.size() == Letters.size())
        return {};
    const auto isFree = [&](QChar letter) { return !state.OwnerOf.contains(letter); };
    const auto remembered = std::ranges::find(records, mountPoint, &TLetterRecord::MountPoint);
    if (remembered != records.end() && isFree(remembered->Letter))
        return remembered->Letter;

    // A letter that a mount had, which may come back, is given only when no other is left, and then the one
    // whose mount has been gone longest.
    const auto unremembered = std::ranges::find_if(Letters, [&](QChar letter) {
        return isFree(letter) && std::ranges::find(records, letter, &TLetterRecord::Letter) == records.end();
    });
    if (unremembered != Letters.end())
        return *unremembered;
    const auto oldest =
        std::ranges::find_if(records.crbegin(), records.crend(),
                             [&](const TLetterRecord& record) { return isFree(record.Letter); });
    return oldest != records.crend() ? oldest->Letter : QChar();
}

/// The records as this run leaves them: its mounts, those that are here first, then those of earlier runs
/// that it has not seen.
QList<TLetterRecord> RecordsAfter(const DriveState& state, const QList<TLetterRecord>& earlier,
                                  const QList<TMount>& mounts)
{
    QList<TLetterRecord> records;
    QSet<QChar> present;
    for (const TMount& mount : mounts) {
        if (const QChar letter = state.LetterOf.value(mount.MountPoint); !letter.isNull()) {
            records.append({letter, mount.MountPoint});
            present.insert(letter);
        }
    }
    std::ranges::sort(records, {}, &TLetterRecord::Letter);
    for (const QChar letter : Letters) {
        if (state.OwnerOf.contains(letter) && !present.contains(letter))
            records.append({letter, state.OwnerOf.value(letter)});
    }
    for (const TLetterRecord& record : earlier) {
        if (!state.OwnerOf.contains(record.Letter) && !state.LetterOf.contains(record.MountPoint))
            records.append(record);
    }
    return records;
}

void GiveLetters(DriveState& state, const QList<TMount>& mounts, const QList<QByteArray>& newcomers)
{
    UpdateLetterFile([&](QList<TLetterRecord>& records) {
        // Mounts that come back take their letters before new ones are given, in the order of the table,
        // which is that in which they were mounted.
        QList<QByteArray> comers = newcomers;
        std::stable_partition(comers.begin(), comers.end(), [&](const QByteArray& mountPoint) {
            return std::ranges::find(records, mountPoint, &TLetterRecord::MountPoint) != records.end();
        });
        for (const QByteArray& mountPoint : comers) {
            const QChar letter = ChooseLetter(state, records, mountPoint);
            state.LetterOf.insert(mountPoint, letter);
            if (!letter.isNull())
                state.OwnerOf.insert(letter, mountPoint);
        }
        records = RecordsAfter(state, records, mounts);
    });
}

} // namespace

QList<TDrive> Drives()
{
    DriveState& state = State();
    const QList<TMount> mounts = state.Table();
    if (mounts.isEmpty())
        return {};

    const QByteArray& root = mounts.first().MountPoint;
    QList<QByteArray> newcomers;
    for (const TMount& mount : mounts) {
        if (mount.MountPoint != root && !state.LetterOf.contains(mount.MountPoint))
            newcomers.append(mount.MountPoint);
    }
    if (!newcomers.isEmpty())
        GiveLetters(state, mounts, newcomers);

    QList<TDrive> drives{{RootLetter, mounts.first()}};
    QList<TDrive> withoutLetter;
    for (const TMount& mount : mounts) {
        const QChar letter = state.LetterOf.value(mount.MountPoint);
        if (mount.MountPoint != root)
            (letter.isNull() ? withoutLetter : drives).append({letter, mount});
    }
    std::ranges::sort(drives, {}, &TDrive::Letter);
    return drives + withoutLetter;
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
