// What the process holds, as a soak run watches it grow or stay flat: the
// memory it has committed for itself, its kernel handles, its GDI objects
// and its windows.
#pragma once

#include <stdint.h>

namespace host {

struct ProcessFigures {
    uint64_t privateBytes = 0;  // committed private memory (heaps, stacks, the DIB sections' pixels)
    uint32_t handles = 0;       // kernel handles (files, events, mutexes, sections, ...)
    uint32_t gdiObjects = 0;    // DCs, bitmaps, brushes, pens, fonts, regions, stock objects included
    uint32_t windows = 0;       // top-level and child windows of the process's threads
};

// The process's address space: what is in use (reserved or committed) and
// what of it is committed private memory.
struct AddressSpace {
    uint64_t inUse = 0;
    uint64_t committedPrivate = 0;
};
AddressSpace MeasureAddressSpace();

// Measured now. Wine keeps none of these figures where Windows does (its
// process memory counters, handle count and GUI resource counts read 0), so
// each is counted here: the committed private regions of the address space,
// the handle values that name a handle, the used entries of the process's
// GDI handle table, the windows found by enumeration.
ProcessFigures MeasureProcess();

}  // namespace host
