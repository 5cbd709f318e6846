#include <kivaro/platform/drives/DriveLetters.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace Kivaro::Platform {

namespace {

constexpr QByteArrayView Heading = "# Drive letters of the mounts, the mount seen latest first.\n";
/// Long enough for another application to write the file, short enough for a user to wait.
constexpr int LockTimeout = 2000;

bool IsLetter(QChar letter)
{
    // C: is always the root.
    return letter >= u'D' && letter <= u'Z';
}

} // namespace

QList<TLetterRecord> ReadLetterRecords(const QByteArray& text)
{
    QList<TLetterRecord> records;
    QSet<QChar> letters;
    QSet<QByteArray> mountPoints;
    for (const QByteArray& line : text.split('\n')) {
        if (line.size() < 3 || line[1] != ' ' || line[2] != '/')
            continue;
        const TLetterRecord record{QChar(line[0]), QByteArray::fromPercentEncoding(line.sliced(2))};
        if (!IsLetter(record.Letter) || letters.contains(record.Letter) ||
            mountPoints.contains(record.MountPoint))
            continue;
        letters.insert(record.Letter);
        mountPoints.insert(record.MountPoint);
        records.append(record);
    }
    return records;
}

QByteArray WriteLetterRecords(const QList<TLetterRecord>& records)
{
    QByteArray text = Heading.toByteArray();
    for (const auto& [letter, mountPoint] : records)
        text += QByteArray(1, char(letter.unicode())) + ' ' + mountPoint.toPercentEncoding("/") + '\n';
    return text;
}

QString LetterFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kivaro/drive-letters");
}

void UpdateLetterFile(const std::function<void(QList<TLetterRecord>& records)>& update)
{
    const QString path = LetterFilePath();
    QDir().mkpath(QFileInfo(path).path());
    // The file is only ever replaced whole, so it may be read without the lock, which only keeps two
    // applications from changing it at once. Where it cannot be taken, as in a folder that nobody may write,
    // the letters are still those of the file.
    QLockFile lock(path + QStringLiteral(".lock"));
    const bool locked = lock.tryLock(LockTimeout);
    QFile file(path);
    const bool readable = !file.exists() || file.open(QIODevice::ReadOnly);

    const QList<TLetterRecord> before =
        file.isOpen() ? ReadLetterRecords(file.readAll()) : QList<TLetterRecord>();
    QList<TLetterRecord> records = before;
    update(records);
    if (!locked || !readable || records == before)
        return;

    QSaveFile saved(path);
    if (saved.open(QIODevice::WriteOnly) && saved.write(WriteLetterRecords(records)) >= 0)
        saved.commit();
}

} // namespace Kivaro::Platform
