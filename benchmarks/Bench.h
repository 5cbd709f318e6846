#pragma once

#include <QString>

#include <functional>

/// Each speed goal is a ratio against a peer that is measured in the same run.
namespace Bench {

using Work = std::function<void()>;

/// Registers a family of benchmarks; define one of these in each file.
struct Family {
    Family(const char* name, void (*run)());
};

struct Times {
    double Ours;
    double Peer;
};

/// The seconds that one run of each work takes. The two take turns, so that a busy moment of the
/// machine hits both, and the best round counts.
Times Measure(const Work& ours, const Work& peer);

/// Prints two times, their ratio, and whether the ratio is at most `goal` (0 for no goal).
void Report(const QString& what, const QString& peer, Times times, double goal);
/// The same for two amounts of memory.
void ReportBytes(const QString& what, const QString& peer, double ourBytes, double peerBytes, double goal);

} // namespace Bench
