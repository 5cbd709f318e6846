/*
 * Runs the registered benchmark families and prints a row for each comparison. Constructors of
 * `Family`, `Resident` and `Alone` fill three maps, which `main` and the child processes look
 * names up in. `main` starts the program again for each wanted family, and the child, told so by
 * an option, runs that family's function. There, `Measure` and `MeasureOnce` lead to
 * `MeasureRounds`, and the `Report` functions to `PrintRow`. Memory figures and works that need a
 * fresh process come from further children started by `RunChild`.
 */
#include "Bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include <unistd.h>

namespace Bench {

namespace {

// An odd number, so that the median is a round that took place. With 25 ms for each side, a
// repeated comparison takes at least 15 * 2 * 25 = 750 ms.
constexpr int Rounds = 15;
constexpr qint64 NanosecondsPerRound = 25'000'000;
const QString ResidentOption = "--resident";
const QString AloneOption = "--alone";
const QString FamilyOption = "--family";

// A static within a function is made on first use, so a global `Family` in another source can
// register before the globals here are initialised. The map is sorted, so families run in the
// order of their names.
std::map<QString, void (*)()>& Families()
{
    static std::map<QString, void (*)()> families;
    return families;
}

std::map<QString, std::function<std::shared_ptr<void>()>>& Residents()
{
    static std::map<QString, std::function<std::shared_ptr<void>()>> residents;
    return residents;
}

std::map<QString, Work>& Alones()
{
    static std::map<QString, Work> alones;
    return alones;
}

/// Runs this program again with an option and a name; the standard output is its answer.
QByteArray RunChild(const QString& option, const char* name)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {option, name});
    // There is no time limit, as a benchmark may take long. A child that cannot start, crashes or
    // returns non-zero ends the whole program, so a caller receives only the answer of a
    // successful run.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("The benchmark \"%s\" failed in a process of its own", name);
    return child.readAllStandardOutput();
}

/// Runs a family in a process of its own, which shows its rows as they come: what the families before it
/// left in the heap, such as the holes of a grid of a million rows, does not slow it.
void RunFamily(const QString& name)
{
    // Empties the buffer first, or the child's rows could come out before text that the parent
    // printed earlier.
    std::fflush(stdout);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {FamilyOption, name});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("The benchmark family \"%s\" failed", qUtf8Printable(name));
}

/// Repeats the work for at least a round's time, or runs it once.
double SecondsPerRun(const Work& work, bool once)
{
    QElapsedTimer timer;
    timer.start();
    int runs = 0;
    // Work of 10 ms runs three times, as the clock reads 10, 20 and then 30 ms, and the result is
    // 30 / 3 = 10 ms. At least one run happens, so the division below is never by zero.
    do {
        work();
        ++runs;
    } while (!once && timer.nsecsElapsed() < NanosecondsPerRound);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9 / runs;
}

double Median(std::vector<double> values)
{
    // Needs at least one value. Only the copy is sorted, so the caller's rounds keep their order;
    // of 15 values, the one at index 7 is returned.
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The seconds of a run of the whole less those of a run of its part, which follows it at once.
double SecondsOfShare(const Share& share, bool once)
{
    const double whole = SecondsPerRun(share.Whole, once);
    return share.Part ? whole - SecondsPerRun(share.Part, once) : whole;
}

Times MeasureRounds(const Share& ours, const Share& peer, bool once)
{
    std::vector<double> oursRounds;
    std::vector<double> peerRounds;
    std::vector<double> ratios;
    for (int round = 0; round < Rounds; ++round) {
        oursRounds.push_back(SecondsOfShare(ours, once));
        peerRounds.push_back(SecondsOfShare(peer, once));
        // Rounds of 2 to 1, 4 to 4 and 9 to 3 have the ratios 2, 1 and 3 with the median 2, while
        // the medians of the times, 4 and 3, would give 1.33.
        ratios.push_back(oursRounds.back() / peerRounds.back());
    }
    return {Median(oursRounds), Median(peerRounds), *std::max_element(oursRounds.begin(), oursRounds.end()),
            *std::max_element(peerRounds.begin(), peerRounds.end()), Median(ratios)};
}

QString TimeText(double seconds)
{
    return seconds < 1e-3 ? QString::asprintf("%.1f us", seconds * 1e6)
                          : QString::asprintf("%.2f ms", seconds * 1e3);
}

/// The median, and the slowest round behind it.
QString TimesText(double median, double slowest)
{
    return TimeText(median) + " (" + TimeText(slowest) + ")";
}

void PrintRow(const QString& what, const QString& ours, const QString& peer, const QString& theirs,
              double ratio, double goal)
{
    // The ratio is compared before rounding: 0.504 is printed as 0.50x and still misses a goal of
    // 0.5.
    const QString verdict =
        goal > 0 ? QString::asprintf("goal %.2fx %s", goal, ratio <= goal ? "met" : "MISSED") : QString();
    std::printf("  %-50s %22s | %-34s %22s | %6.2fx  %s\n", qUtf8Printable(what), qUtf8Printable(ours),
                qUtf8Printable(peer), qUtf8Printable(theirs), ratio, qUtf8Printable(verdict));
    std::fflush(stdout);
}

double ResidentSetBytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("/proc/self/statm cannot be read");
    const QList<QByteArray> pages = statm.readAll().split(' ');
    // The second figure of statm counts resident pages: 2,500 pages of 4,096 bytes are 10,240,000
    // bytes.
    return pages.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// The child's side of `ResidentBytes`: prints the growth and ends.
int PrintResident(const QString& name)
{
    const auto found = Residents().find(name);
    if (found == Residents().end()) {
        std::fprintf(stderr, "Nothing resident is called \"%s\".\n", qUtf8Printable(name));
        return 2;
    }
    const double before = ResidentSetBytes();
    const std::shared_ptr<void> made = found->second();
    std::printf("%.0f\n", ResidentSetBytes() - before);
    return 0;
}

} // namespace

Family::Family(const char* name, void (*run)())
{
    // If a name is registered twice, `emplace` keeps the first entry and ignores the second.
    Families().emplace(name, run);
}

Resident::Resident(const char* name, std::function<std::shared_ptr<void>()> make)
{
    Residents().emplace(name, std::move(make));
}

double ResidentBytes(const char* name)
{
    return RunChild(ResidentOption, name).trimmed().toDouble();
}

Alone::Alone(const char* name, Work work)
{
    Alones().emplace(name, std::move(work));
}

void RunAlone(const char* name)
{
    RunChild(AloneOption, name);
}

Times Measure(const Work& ours, const Work& peer)
{
    return MeasureRounds({ours}, {peer}, false);
}

Times MeasureOnce(const Work& ours, const Work& peer)
{
    return MeasureRounds({ours}, {peer}, true);
}

Times MeasureOnce(const Share& ours, const Share& peer)
{
    return MeasureRounds(ours, peer, true);
}

void Report(const QString& what, const QString& peer, Times times, double goal)
{
    PrintRow(what, TimesText(times.Ours, times.OursSlowest), peer, TimesText(times.Peer, times.PeerSlowest),
             times.Ratio, goal);
}

// `smaller` must not be empty, since its first work is also measured alone. The large work is
// measured anew for each of the two rows.
void ReportGrowth(const QString& what, const QString& inTurn, const QString& alone, const Work& large,
                  const std::vector<Work>& smaller)
{
    const Work all = [&smaller] {
        for (const Work& work : smaller)
            work();
    };
    Report(what, inTurn, Measure(large, all), LinearGrowth);
    Report(what, alone, Measure(large, smaller.front()), 0);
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
    if (wanted.size() == 2 && wanted[0] == Bench::ResidentOption)
        return Bench::PrintResident(wanted[1]);
    // An unknown name falls through to the check below, which rejects the option itself as a
    // family and returns 2.
    if (wanted.size() == 2 && wanted[0] == Bench::AloneOption && Bench::Alones().contains(wanted[1])) {
        Bench::Alones()[wanted[1]]();
        return 0;
    }
    if (wanted.size() == 2 && wanted[0] == Bench::FamilyOption && Bench::Families().contains(wanted[1])) {
        std::printf("%s\n", qUtf8Printable(wanted[1]));
        Bench::Families()[wanted[1]]();
        return 0;
    }
    // All names are checked before any family starts, so a misspelt last one does not waste the
    // runs before it.
    for (const QString& name : wanted) {
        if (!Bench::Families().contains(name)) {
            std::fprintf(stderr, "There is no benchmark family \"%s\".\n", qUtf8Printable(name));
            return 2;
        }
    }
    std::printf("  Each time is the median of the rounds, the slowest round in brackets; goals are judged on "
                "the median of the rounds' ratios.\n");
    for (const auto& [name, run] : Bench::Families()) {
        if (wanted.isEmpty() || wanted.contains(name))
            Bench::RunFamily(name);
    }
}
