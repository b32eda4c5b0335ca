// The benchmark runner's entries: a name and a function that measures one
// case in this run and returns its ratio (the name says which way round).
// An entry may also note the two times it compared; the runner prints them.
#pragma once

#include <stdint.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using BenchEntry = std::pair<std::string, std::function<double()>>;
using BenchEntries = std::vector<BenchEntry>;

// Times in seconds of our code and of the reference, for the current entry.
void NoteTimes(double oursSeconds, double referenceSeconds);
// Where the host library does part of an entry's work: the time spent in the
// library's operations, printed apart. The entry's own time (NoteTimes) is then
// the object's part alone, and its ratio is taken on that part: the library
// timed here is our stand-in, which no user runs.
void NoteLibraryTime(double librarySeconds);

// Best of `repeats` runs of work, in seconds; prepare (untimed) runs first
// each time.
double BestSeconds(int repeats, const std::function<void()>& prepare, const std::function<void()>& work);

// How fast the cost of some work may grow with the amount n of it.
enum class Order { Linear, NLogN };

// An entry that times the same work at three sizes, each 4 x the last:
// secondsAt(step) times it at firstSize x 4^step (step 0, 1, 2), in whatever
// unit firstSize counts (elements, pixels). The runner prints the three
// times, the growth from each size to the next and the growth the order
// allows; the ratio is the larger measured growth over the allowed one, so
// above 1 means the cost grew faster than the order allows.
BenchEntry GrowthEntry(std::string name, double firstSize, Order order, std::function<double(int step)> secondsAt);

BenchEntries SortBenchmarks();
BenchEntries GlimmetBenchmarks();
BenchEntries DrawBenchmarks();
