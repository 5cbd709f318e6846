#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

/// \file
/// The drive letters that the mounts had in earlier runs, kept in a small file of the user's configuration.
namespace Kivaro::Platform {

/// The letter that a mount point had when it was last seen.
struct TLetterRecord {
    QChar Letter;
    QByteArray MountPoint;

    friend bool operator==(const TLetterRecord&, const TLetterRecord&) = default;
};

/// The records, the mount seen latest first, as in "E /mnt/old%20home". Lines that are not records are
/// passed over, and so is a letter or a mount point that an earlier line already has.
QList<TLetterRecord> ReadLetterRecords(const QByteArray& text);
QByteArray WriteLetterRecords(const QList<TLetterRecord>& records);

/// `$XDG_CONFIG_HOME/kivaro/drive-letters`, by default below `~/.config`.
QString LetterFilePath();

/// Reads the file, lets `update` change the records, and writes them back when they changed, all the while
/// keeping other applications out of the file. When the file cannot be read, `update` gets no records; when
/// it cannot be read or locked, nothing is written.
void UpdateLetterFile(const std::function<void(QList<TLetterRecord>& records)>& update);

} // namespace Kivaro::Platform
