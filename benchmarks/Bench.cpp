#include "Bench.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

namespace Bench {

namespace {

constexpr int Rounds = 9;
constexpr qint64 NanosecondsPerRound = 40'000'000;

std::map<QString, void (*)()>& Families()
{
    static std::map<QString, void (*)()> families;
    return families;
}

double SecondsPerRun(const Work& work)
{
    QElapsedTimer timer;
    timer.start();
    int runs = 0;
    do {
        work();
        ++runs;
    } while (timer.nsecsElapsed() < NanosecondsPerRound);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9 / runs;
}

QString TimeText(double seconds)
{
    return seconds < 1e-3 ? QString::asprintf("%.1f us", seconds * 1e6)
                          : QString::asprintf("%.2f ms", seconds * 1e3);
}

void PrintRow(const QString& what, const QString& ours, const QString& peer, const QString& theirs,
              double ratio, double goal)
{
    const QString verdict =
        goal > 0 ? QString::asprintf("goal %.2fx %s", goal, ratio <= goal ? "met" : "MISSED") : QString();
    std::printf("  %-46s %10s | %-34s %10s | %6.2fx  %s\n", qUtf8Printable(what), qUtf8Printable(ours),
                qUtf8Printable(peer), qUtf8Printable(theirs), ratio, qUtf8Printable(verdict));
    std::fflush(stdout);
}

} // namespace

Family::Family(const char* name, void (*run)())
{
    Families().emplace(name, run);
}

Times Measure(const Work& ours, const Work& peer)
{
    Times best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int round = 0; round < Rounds; ++round) {
        best.Ours = std::min(best.Ours, SecondsPerRun(ours));
        best.Peer = std::min(best.Peer, SecondsPerRun(peer));
    }
    return best;
}

void Report(const QString& what, const QString& peer, Times times, double goal)
{
    PrintRow(what, TimeText(times.Ours), peer, TimeText(times.Peer), times.Ours / times.Peer, goal);
}

void ReportBytes(const QString& what, const QString& peer, double ourBytes, double peerBytes, double goal)
{
    const auto text = [](double bytes) { return QString::asprintf("%.1f MB", bytes / 1e6); };
    PrintRow(what, text(ourBytes), peer, text(peerBytes), ourBytes / peerBytes, goal);
}

} // namespace Bench

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList wanted = QApplication::arguments().mid(1);
    for (const QString& name : wanted) {
        if (!Bench::Families().contains(name)) {
            std::fprintf(stderr, "There is no benchmark family \"%s\".\n", qUtf8Printable(name));
            return 2;
        }
    }
    for (const auto& [name, run] : Bench::Families()) {
        if (wanted.isEmpty() || wanted.contains(name)) {
            std::printf("%s\n", qUtf8Printable(name));
            run();
        }
    }
}
