#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

/// Each speed goal is a ratio against a peer that is measured in the same run.
namespace Bench {

using Work = std::function<void()>;

/// Registers a family of benchmarks; define one of these in each file.
struct Family {
    Family(const char* name, void (*run)());
};

/// The seconds that one run of a work takes: the median round and the slowest one.
struct Times {
    double Ours;
    double Peer;
    double OursSlowest = 0;
    double PeerSlowest = 0;
    /// The median of the rounds' own ratios, ours to the peer's. The two works of a round run one right
    /// after the other, so a slow spell of the machine slows both.
    double Ratio = 0;
};

/// The goal of a row that does n times the work of a smaller one, against that smaller work done n times
/// over, each time on an object of its own: n times the work may take at most 1.1 n times the time. Both
/// sides then hold as much memory, so the ratio shows how the time grows with the work. One small object
/// worked on again and again stays in the processor's nearest caches, where the large one cannot, and a
/// ratio against it would also measure how much faster those caches are; such a ratio is shown beside
/// the goal, without a goal of its own.
constexpr double LinearGrowth = 1.1;

/// A work less a part of it that can be run alone, such as what Qt's own widgets take of it: each round
/// runs the whole and then the part, and counts the difference. Without a part, the whole work.
struct Share {
    Work Whole;
    Work Part = {};
};

/// The seconds that one run of each work takes, over several rounds. The two take turns, so that a busy
/// moment of the machine hits both; the goal is judged on the median of the rounds' ratios.
Times Measure(const Work& ours, const Work& peer);
/// The same for a work that is too slow to repeat within a round: each round runs it once.
Times MeasureOnce(const Work& ours, const Work& peer);
/// The same for two works less a part of each, each run once a round.
Times MeasureOnce(const Share& ours, const Share& peer);

/// Prints the median and slowest times, the median ratio, and whether it is at most `goal` (0 for no goal).
void Report(const QString& what, const QString& peer, Times times, double goal);
/// Reports a large work against the smaller ones that make as much work, done in turn (`inTurn`), with the
/// goal `LinearGrowth`; and against the first of them alone, again and again (`alone`), without a goal.
void ReportGrowth(const QString& what, const QString& inTurn, const QString& alone, const Work& large,
                  const std::vector<Work>& smaller);
/// The same for two amounts of memory.
void ReportBytes(const QString& what, const QString& peer, double ourBytes, double peerBytes, double goal);

/// Something whose resident memory is measured in a process of its own, where nothing else has touched
/// the heap: the made object is kept alive until the figure is taken.
struct Resident {
    Resident(const char* name, std::function<std::shared_ptr<void>()> make);
};
/// The growth of the resident set (RSS) while the `Resident` of this name is made, in bytes.
double ResidentBytes(const char* name);

/// A work that is measured from the start of a process of its own to its end, such as a program's
/// start-up: it runs as this program with the option --alone and the name.
struct Alone {
    Alone(const char* name, Work work);
};
/// Runs the `Alone` of this name in a new process and waits for it to end.
void RunAlone(const char* name);

} // namespace Bench
