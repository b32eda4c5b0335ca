/*
 * Points the import slots that the given modules hold for morvane.dll at timing wrappers, and adds
 * up the ticks and calls that pass through them. The constructor looks up the real operations
 * first, because slots are matched by the address they hold and the wrappers forward to those same
 * addresses. Ticks and counts are shared by the whole file, so a Reset through one clock clears
 * them for any other. BestSplitSeconds resets before each run and takes the library's seconds off
 * the run's total.
 */
#include "library_clock.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "morvane.h"
#include "standin.h"

namespace {

// The bench runs on one thread.
int64_t g_libraryTicks = 0;
// Depth of the wrapped calls now running. It goes 0, 1, 2 when the library calls back into a
// module that calls the library again.
int g_callsUnderway = 0;

int64_t Ticks() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// Both operands become double before the division, so fractions survive: 25000 ticks at 10000000
// per second give 0.0025.
double TicksToSeconds(int64_t ticks) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(ticks) / double(frequency.QuadPart);
}

// Times one call into the library. Only the outermost of nested calls
// counts, so no time is counted twice.
class LibraryCall {
public:
    LibraryCall() {
        if (g_callsUnderway++ == 0) start_ = Ticks();
    }
    ~LibraryCall() {
        // A nested call ends with the depth still above 0, so its start_, left at 0, is not read.
        if (--g_callsUnderway == 0) g_libraryTicks += Ticks() - start_;
    }
    // A copy's destructor would lower the depth a second time.
    LibraryCall(const LibraryCall&) = delete;
    LibraryCall& operator=(const LibraryCall&) = delete;

private:
    int64_t start_ = 0;
};

// The wrapper of one operation: the same signature and calling convention,
// timed, calling the operation in morvane.dll. The 32-bit library has two
// conventions (frame/morvane.h): a plain function is __stdcall, a Surface
// method thiscall; the 64-bit build has a single one, where SURFACE_METHOD
// is empty and only the first form exists.
template <auto Operation, class = decltype(Operation)>
struct Timed;
template <auto Operation, class Result, class... Arguments>
struct Timed<Operation, Result(__stdcall*)(Arguments...)> {
    static inline decltype(Operation) library = nullptr;
    static inline int64_t calls = 0;
    static Result __stdcall Call(Arguments... arguments) {
        ++calls;
        // Destroyed after the return expression is evaluated, so the end time is taken once the
        // operation has come back.
        const LibraryCall timing;
        return library(arguments...);
    }
};
#if !defined(_WIN64)
template <auto Operation, class Result, class... Arguments>
struct Timed<Operation, Result(SURFACE_METHOD*)(Arguments...)> {
    static inline decltype(Operation) library = nullptr;
    static inline int64_t calls = 0;
    static Result SURFACE_METHOD Call(Arguments... arguments) {
        ++calls;
        const LibraryCall timing;
        return library(arguments...);
    }
};
#endif

struct TimedOperation {
    const char* name;  // its export name in morvane.dll
    void* wrapper;
    void** library;  // where the wrapper finds the operation
    int64_t* calls;  // how often the wrapper was called
};

// Every operation of frame/morvane.h and platform/morvane/standin.h, listed
// by the build from their declarations.
#define MORVANE_OPERATION(name)                                    \
    {#name, reinterpret_cast<void*>(&Timed<&Morvane::name>::Call), \
     reinterpret_cast<void**>(&Timed<&Morvane::name>::library), &Timed<&Morvane::name>::calls},
const TimedOperation kOperations[] = {
#include "morvane-operations.inc"
};
#undef MORVANE_OPERATION

// Compares addresses, as a filled import slot holds no name. A slot that already points at a
// wrapper matches nothing and gives null.
void* WrapperOf(void* operation) {
    for (const TimedOperation& timed : kOperations)
        if (*timed.library == operation) return timed.wrapper;
    return nullptr;
}

}  // namespace

LibraryClock::LibraryClock(std::initializer_list<HMODULE> modules) {
    // This does not load the library. If it is absent, the pointers become null and no slot is
    // redirected.
    HMODULE library = GetModuleHandleA("morvane.dll");
    for (const TimedOperation& timed : kOperations)
        *timed.library = library ? reinterpret_cast<void*>(GetProcAddress(library, timed.name)) : nullptr;

    for (HMODULE module : modules) {
        if (!module) continue;
        uint8_t* base = reinterpret_cast<uint8_t*>(module);
        const IMAGE_NT_HEADERS* headers =
            reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        if (imports.VirtualAddress == 0) continue;
        // The descriptor list ends with an entry whose fields are zero. The search goes on after a
        // match, since a module may have several descriptors for one library.
        for (const IMAGE_IMPORT_DESCRIPTOR* entry =
                 reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
             entry->Name; ++entry) {
            if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), "morvane.dll") != 0) continue;
            // FirstThunk leads to the addresses the loader filled in, ended by a null slot.
            for (void** slot = reinterpret_cast<void**>(base + entry->FirstThunk); *slot; ++slot) {
                void* wrapper = WrapperOf(*slot);
                if (!wrapper) {
                    fprintf(stderr, "library clock: a call into morvane.dll is not timed\n");
                    continue;
                }
                DWORD protection = 0;
                // Import slots may lie in read-only pages, where the write would fault.
                VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
                redirected_.push_back({slot, *slot});
                *slot = wrapper;
                // The last argument must be a valid pointer or the call fails; the value it
                // receives is not used.
                VirtualProtect(slot, sizeof *slot, protection, &protection);
            }
        }
    }
    Reset();
}

LibraryClock::~LibraryClock() {
    // The recorded slots lie inside the modules, so these must still be loaded when the clock
    // goes.
    for (auto it = redirected_.rbegin(); it != redirected_.rend(); ++it) {
        DWORD protection = 0;
        VirtualProtect(it->first, sizeof(void*), PAGE_READWRITE, &protection);
        *it->first = it->second;
        VirtualProtect(it->first, sizeof(void*), protection, &protection);
    }
}

double LibraryClock::Seconds() const { return TicksToSeconds(g_libraryTicks); }

std::map<std::string, int64_t> LibraryClock::Calls() const {
    std::map<std::string, int64_t> calls;
    for (const TimedOperation& timed : kOperations)
        if (*timed.calls) calls[timed.name] = *timed.calls;
    return calls;
}

void LibraryClock::Reset() {
    g_libraryTicks = 0;
    for (const TimedOperation& timed : kOperations) *timed.calls = 0;
}

// The two minima may come from different runs: 12 ms with 9 in the library, then 11 with 7, give
// own 3 and library 7. With no repeats both stay 1e30.
SplitSeconds BestSplitSeconds(LibraryClock& clock, int repeats, const std::function<void()>& prepare,
                              const std::function<void()>& work) {
    SplitSeconds best = {1e30, 1e30};
    for (int i = 0; i < repeats; ++i) {
        if (prepare) prepare();
        // Comes after prepare, so that library calls made there are not charged to the work.
        clock.Reset();
        const int64_t start = Ticks();
        work();
        const double total = TicksToSeconds(Ticks() - start), library = clock.Seconds();
        best.own = std::min(best.own, total - library);
        best.library = std::min(best.library, library);
    }
    return best;
}
