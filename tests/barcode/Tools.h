#pragma once

#include <QProcess>
#include <QStringList>

/// What a program prints. One that is missing or fails ends the test.
inline QByteArray OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed: %s %s", qPrintable(program), qPrintable(process.errorString()),
               process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

/// The rows of the symbol that zint makes, as "1" for a dark module and "0" for a light one. A row may end
/// in a few extra zeros.
inline QByteArrayList ZintRows(const QStringList& arguments)
{
    QByteArrayList rows;
    for (QByteArray& line : OutputOf("zint", arguments + QStringList{"--dump"}).trimmed().split('\n')) {
        QByteArray& row = rows.emplace_back();
        for (const char digit : line.replace(" ", ""))
            row += QByteArray::number(QByteArray(1, digit).toInt(nullptr, 16), 2).rightJustified(4, '0');
    }
    return rows;
}
