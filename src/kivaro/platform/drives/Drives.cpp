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

/// The mounts of the table, each one that this run has not seen before given its letter.
QList<TMount> CurrentMounts(DriveState& state)
{
    QList<TMount> mounts = state.Table();
    if (mounts.isEmpty())
        return mounts;
    const QByteArray& root = mounts.first().MountPoint;
    QList<QByteArray> newcomers;
    for (const TMount& mount : std::as_const(mounts)) {
        if (mount.MountPoint != root && !state.LetterOf.contains(mount.MountPoint))
            newcomers.append(mount.MountPoint);
    }
    if (!newcomers.isEmpty())
        GiveLetters(state, mounts, newcomers);
    return mounts;
}

/// Shows `visit` the letter and the mount of each drive, in the order of `Drives`, until it answers true:
/// those with a letter in its order, then the others in the order of the table.
template <class Visit>
void VisitDrives(const DriveState& state, const QList<TMount>& mounts, Visit visit)
{
    if (mounts.isEmpty())
        return;
    const QByteArray& root = mounts.first().MountPoint;
    struct Lettered {
        QChar Letter;
        qsizetype Index;
    };
    QList<Lettered> lettered{{RootLetter, 0}};
    QList<qsizetype> withoutLetter;
    for (qsizetype i = 1; i < mounts.size(); ++i) {
        if (mounts[i].MountPoint == root)
            continue;
        if (const QChar letter = state.LetterOf.value(mounts[i].MountPoint); letter.isNull())
            withoutLetter.append(i);
        else
            lettered.append({letter, i});
    }
    std::ranges::sort(lettered, {}, &Lettered::Letter);
    for (const Lettered& drive : std::as_const(lettered)) {
        if (visit(drive.Letter, mounts[drive.Index]))
            return;
    }
    for (const qsizetype i : std::as_const(withoutLetter)) {
        if (visit(QChar(), mounts[i]))
            return;
    }
}

} // namespace

QList<TDrive> Drives()
{
    DriveState& state = State();
    const QList<TMount> mounts = CurrentMounts(state);
    QList<TDrive> drives;
    drives.reserve(mounts.size());
    VisitDrives(state, mounts, [&drives](QChar letter, const TMount& mount) {
        drives.append({letter, mount});
        return false;
    });
    return drives;
}

QByteArray MountPointOf(const QString& root)
{
    DriveState& state = State();
    const QString wanted = root.toUpper();
    QByteArray found;
    // Without a list of all drives, which a table of thousands of mounts makes long.
    VisitDrives(state, CurrentMounts(state), [&](QChar letter, const TMount& mount) {
        const bool isDrive = !letter.isNull() && wanted == QString(letter) + u':';
        const bool isShare = !mount.Share.isEmpty() && wanted == mount.Share.toUpper();
        if (isDrive || isShare)
            found = mount.MountPoint;
        return isDrive || isShare;
    });
    return found;
}

void SetMountTable(std::function<QList<TMount>()> table)
{
    State() = {};
    if (table)
        State().Table = std::move(table);
}

} // namespace Kivaro::Platform
