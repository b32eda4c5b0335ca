// The time a piece of work spends in the host library's operations, so that
// a bench line can print the object's own part and the library's apart: the
// library timed here is our stand-in, which no user runs.
//
// While a LibraryClock lives, the calls the given modules make into
// morvane.dll go through timing wrappers: the modules' import address table
// entries for the library are pointed at them, and put back when the clock
// goes. A call the library makes back into the object (a dialog procedure, a
// pixel rule) counts as the library's.
#pragma once

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class LibraryClock {
public:
    explicit LibraryClock(std::initializer_list<HMODULE> modules);
    ~LibraryClock();
    LibraryClock(const LibraryClock&) = delete;
    LibraryClock& operator=(const LibraryClock&) = delete;

    // Seconds spent in the library's operations since the last Reset.
    double Seconds() const;
    // How many times each operation was called since the last Reset, by its
    // name; operations not called are left out.
    std::map<std::string, int64_t> Calls() const;
    void Reset();

private:
    std::vector<std::pair<void**, void*>> redirected_;  // import slot, what it held
};

// A piece of work's time split in two: outside the library's operations (the
// object's own part) and inside them.
struct SplitSeconds {
    double own;
    double library;
};

// Best of `repeats` runs of work (prepare, untimed, before each), each part
// the best of its own; the clock must cover the modules the work calls from.
SplitSeconds BestSplitSeconds(LibraryClock& clock, int repeats, const std::function<void()>& prepare,
                              const std::function<void()>& work);
