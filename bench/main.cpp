// bench.exe: runs every benchmark entry (or those whose name contains the
// first argument) and prints one line each. Never part of the tests.
#include <windows.h>
#include <math.h>
#include <stdio.h>

#include <algorithm>

#include "bench.h"

namespace {

// What the current entry noted besides its ratio.
struct Noted {
    bool times = false;
    double ours = 0, reference = 0;
    bool library = false;
    double librarySeconds = 0;
    bool growth = false;
    double steps[3] = {};
    double allowed[2] = {};  // growth the order allows from step 0 to 1 and 1 to 2
};
// Shared between the running entry, which fills it through the Note functions, and PrintLine; main
// clears it before each entry so that no figures carry over.
Noted g_noted;

// The growth from n to 4n that the order allows.
double AllowedGrowth(Order order, double n) {
    // At n = 1 the logarithm of n is 0 and would be the divisor below.
    if (order == Order::Linear || n < 2) return 4;
    // 4n log 4n over n log n: for n = 250000 this is 4 * 13.82 / 12.43, about 4.45.
    return 4 * log(4 * n) / log(n);
}

void PrintLine(const std::string& name, double ratio) {
    // Growth comes first: it wins even if the entry noted times as well.
    if (g_noted.growth) {
        const double* t = g_noted.steps;
        printf("%-66s %9.2f ms %9.2f ms %9.2f ms  growth x%.2f x%.2f (order x%.2f x%.2f)  ratio %6.2f\n", name.c_str(),
               t[0] * 1e3, t[1] * 1e3, t[2] * 1e3, t[1] / t[0], t[2] / t[1], g_noted.allowed[0], g_noted.allowed[1],
               ratio);
    } else if (g_noted.times && g_noted.library) {
        printf("%-66s ours %9.2f ms  library %9.2f ms  reference %9.2f ms  ratio %6.2f\n", name.c_str(),
               g_noted.ours * 1e3, g_noted.librarySeconds * 1e3, g_noted.reference * 1e3, ratio);
    } else if (g_noted.times) {
        printf("%-66s ours %9.2f ms  reference %9.2f ms  ratio %6.2f\n", name.c_str(), g_noted.ours * 1e3,
               g_noted.reference * 1e3, ratio);
    } else {
        printf("%-66s ratio %6.2f\n", name.c_str(), ratio);
    }
    fflush(stdout);
}

}  // namespace

void NoteTimes(double oursSeconds, double referenceSeconds) {
    g_noted.times = true;
    g_noted.ours = oursSeconds;
    g_noted.reference = referenceSeconds;
}

// PrintLine shows this only if the entry calls NoteTimes too.
void NoteLibraryTime(double librarySeconds) {
    g_noted.library = true;
    g_noted.librarySeconds = librarySeconds;
}

double BestSeconds(int repeats, const std::function<void()>& prepare, const std::function<void()>& work) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    // Above a real duration, so the first run replaces it.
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

BenchEntry GrowthEntry(std::string name, double firstSize, Order order, std::function<double(int step)> secondsAt) {
    // The captures are copies, since the entry runs after this function has returned.
    return {std::move(name), [firstSize, order, secondsAt] {
                double worst = 0;
                for (int step = 0; step < 3; ++step) {
                    g_noted.steps[step] = secondsAt(step);
                    if (step == 0) continue;
                    // The size at the step before: the shift gives 1 and then 4, so a first size
                    // of 250000 leads to 250000 and 1000000. Sizes grow fourfold from step to
                    // step.
                    const double allowed = AllowedGrowth(order, firstSize * double(1 << (2 * (step - 1))));
                    g_noted.allowed[step - 1] = allowed;
                    // 1 means growth just as the order allows; going from 10 to 48 ms with 4
                    // allowed gives 1.2, and the worse of the two steps counts.
                    worst = std::max(worst, g_noted.steps[step] / g_noted.steps[step - 1] / allowed);
                }
                g_noted.growth = true;
                return worst;
            }};
}

int main(int argc, char** argv) {
    const char* filter = argc > 1 ? argv[1] : nullptr;
    BenchEntries entries = SortBenchmarks();
    for (auto& entry : GlimmetBenchmarks()) entries.push_back(entry);
    for (auto& entry : DrawBenchmarks()) entries.push_back(entry);
    for (auto& [name, measure] : entries) {
        if (filter && name.find(filter) == std::string::npos) continue;
        g_noted = Noted{};
        // Runs before PrintLine, as measuring fills g_noted.
        const double ratio = measure();
        PrintLine(name, ratio);
    }
    return 0;
}
