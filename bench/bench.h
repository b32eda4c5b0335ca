// The benchmark runner's entries: a name and a function that measures one
// case in this run and returns its ratio (the name says which way round).
// An entry may also note the two times it compared; the runner prints them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

using BenchEntries = std::vector<std::pair<std::string, std::function<double()>>>;

// Times in seconds of our code and of the reference, for the current entry.
void NoteTimes(double oursSeconds, double referenceSeconds);

// Best of `repeats` runs of work, in seconds; prepare (untimed) runs first
// each time.
double BestSeconds(int repeats, const std::function<void()>& prepare, const std::function<void()>& work);

BenchEntries SortBenchmarks();
BenchEntries GlimmetBenchmarks();
BenchEntries DrawBenchmarks();
