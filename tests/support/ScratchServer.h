#pragma once

#include <QProcess>

#include <unistd.h>

/// Restarts the throw-away server of tests/support/postgres-server, which ends every connection to it.
/// `crash` stops it as a crash would: at once, without a word to its clients beyond a warning. Returns
/// what went wrong, or nothing.
inline QString RestartServer(bool crash = false)
{
    // PostgreSQL's tools see only that server. Its line reads: version, name, port, status, owner, data
    // directory, log file.
    QProcess list;
    list.start("pg_lsclusters", {"--no-header"});
    list.waitForFinished();
    const QStringList cluster = QString::fromLocal8Bit(list.readAllStandardOutput()).simplified().split(' ');
    if (cluster.size() != 7)
        return "pg_lsclusters lists no single server";

    // Not pg_ctlcluster, which finds out whether the server runs from a file that every server of that
    // version and name shares. pg_ctl refuses to run as root.
    QStringList command = {QString("/usr/lib/postgresql/%1/bin/pg_ctl").arg(cluster[0]),
                           "restart",
                           "--silent",
                           "--wait",
                           "--pgdata",
                           cluster[5],
                           "--log",
                           cluster[6],
                           "--mode",
                           crash ? "immediate" : "fast"};
    if (geteuid() == 0)
        command = QStringList{"runuser", "-u", cluster[4], "--"} + command;
    QProcess restart;
    restart.setProcessChannelMode(QProcess::MergedChannels);
    restart.start(command.takeFirst(), command);
    if (!restart.waitForFinished(60'000) || restart.exitCode() != 0)
        return "pg_ctl restart failed: " + QString::fromLocal8Bit(restart.readAll());
    return {};
}
