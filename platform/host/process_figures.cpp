/*
 * Takes a census of the current process by walking its address space, handle values, GDI table and
 * windows. MeasureProcess runs the four walks in turn and fills one ProcessFigures; the memory
 * walk can also be called alone. Nothing is held still meanwhile, so with other threads at work
 * the figures may belong to slightly different moments.
 */
#include "process_figures.h"

#include <windows.h>
#include <winternl.h>

namespace host {

namespace {

// Handle values are multiples of 4 from 4 on, handed out from the lowest
// free one; a process that leaks them climbs well within this range.
const uintptr_t kHandleValuesSearched = uintptr_t(1) << 18;

// GetHandleInformation fails for a value that names no handle, so its success is what counts; the
// flags are not used. Each call tries 65535 values, 4 to 0x3FFFC.
uint32_t KernelHandles() {
    uint32_t count = 0;
    DWORD flags = 0;
    for (uintptr_t value = 4; value < kHandleValuesSearched; value += 4)
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    return count;
}

// The process's GDI handle table, which the PEB points to: 65536 entries of
// 24 bytes in Wine's layout (the same for 32- and 64-bit processes), an
// entry in use holding the object's type.
struct GdiHandleEntry {
    uint64_t object;
    uint32_t owner;
    uint16_t unique;
    uint8_t type;
    uint8_t flags;
    uint64_t userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24, "GDI handle entry");
const int kGdiHandleEntries = 0x10000;
const size_t kPebGdiHandleTable = sizeof(void*) == 8 ? 0xF8 : 0x94;

typedef LONG(NTAPI* QueryInformationProcess)(HANDLE process, PROCESSINFOCLASS what, void* information, ULONG size,
                                             ULONG* written);

// Returns 0 also when the query fails or the table pointer is null, so 0 need not mean that no
// object exists.
uint32_t GdiObjects() {
    const QueryInformationProcess query = reinterpret_cast<QueryInformationProcess>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic = {};
    if (!query || query(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) return 0;
    const char* peb = reinterpret_cast<const char*>(basic.PebBaseAddress);
    const GdiHandleEntry* table = *reinterpret_cast<const GdiHandleEntry* const*>(peb + kPebGdiHandleTable);
    if (!table) return 0;
    uint32_t count = 0;
    for (int entry = 0; entry < kGdiHandleEntries; ++entry)
        if (table[entry].type) ++count;
    return count;
}

// EnumChildWindows already goes down to the children of children; enumerating again here would
// count those twice.
BOOL CALLBACK CountChild(HWND, LPARAM count) {
    ++*reinterpret_cast<uint32_t*>(count);
    return TRUE;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // TRUE goes on to the next window; FALSE would end the enumeration at the first window of
    // another process.
    if (process != GetCurrentProcessId()) return TRUE;
    ++*reinterpret_cast<uint32_t*>(count);
    EnumChildWindows(window, CountChild, count);
    return TRUE;
}

}  // namespace

AddressSpace MeasureAddressSpace() {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    AddressSpace space;
    MEMORY_BASIC_INFORMATION region;
    for (const char* at = static_cast<const char*>(system.lpMinimumApplicationAddress);
         at < static_cast<const char*>(system.lpMaximumApplicationAddress) && VirtualQuery(at, &region, sizeof region);
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        // A private 1 MB reservation with 64 KB committed shows as separate regions: inUse gains 1
        // MB, committedPrivate 64 KB. Mapped files and images count in inUse alone.
        if (region.State != MEM_FREE) space.inUse += region.RegionSize;
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) space.committedPrivate += region.RegionSize;
    }
    return space;
}

ProcessFigures MeasureProcess() {
    ProcessFigures figures;
    figures.privateBytes = MeasureAddressSpace().committedPrivate;
    figures.handles = KernelHandles();
    figures.gdiObjects = GdiObjects();
    EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&figures.windows));
    return figures;
}

}  // namespace host
