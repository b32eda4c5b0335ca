// bench.exe: runs every benchmark entry (or those whose name contains the
// first argument) and prints one line each. Never part of the tests.
#include <windows.h>
#include <stdio.h>

#include <algorithm>

#include "bench.h"

namespace {
bool g_timesNoted = false;
double g_ours = 0, g_reference = 0;
}  // namespace

void NoteTimes(double oursSeconds, double referenceSeconds) {
    g_timesNoted = true;
    g_ours = oursSeconds;
    g_reference = referenceSeconds;
}

double BestSeconds(int repeats, const std::function<void()>& prepare, const std::function<void()>& work) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        if (prepare) prepare();
        QueryPerformanceCounter(&start);
        work();
        QueryPerformanceCounter(&end);
        best = std::min(best, double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart));
    }
    return best;
}

int main(int argc, char** argv) {
    const char* filter = argc > 1 ? argv[1] : nullptr;
    BenchEntries entries = SortBenchmarks();
#ifdef BENCH_GLIMMET
    for (auto& entry : GlimmetBenchmarks()) entries.push_back(entry);
#endif
#ifdef BENCH_DRAW
    for (auto& entry : DrawBenchmarks()) entries.push_back(entry);
#endif
    for (auto& [name, measure] : entries) {
        if (filter && name.find(filter) == std::string::npos) continue;
        g_timesNoted = false;
        const double ratio = measure();
        if (g_timesNoted)
            printf("%-66s ours %9.2f ms  reference %9.2f ms  ratio %6.2f\n", name.c_str(), g_ours * 1e3,
                   g_reference * 1e3, ratio);
        else
            printf("%-66s ratio %6.2f\n", name.c_str(), ratio);
        fflush(stdout);
    }
    return 0;
}
