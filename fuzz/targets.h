// The three targets the fuzzing command attacks, each tried in a worker
// process that lives for many inputs.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "inputs.h"

namespace fuzz {

extern const char* const kTargets[3];  // "pictures", "editstructures", "scripts"

// Where a worker finds its seeds and writes its scratch files (its current
// folder, which also holds "fuzz-seed.bmp" for the records and scripts that
// name a picture).
struct Folders {
    std::string seeds;
    std::string work;
};

PictureSeeds ReadSeeds(const std::string& folder);

// One input of a target, made again from the seed and index, as the bytes
// to keep when it crashes or hangs, with the file extension that fits them.
std::vector<uint8_t> InputBytes(const std::string& target, const PictureSeeds& seeds, uint64_t seed, uint64_t index,
                                std::string& extension);

// A worker process's side of the fuzzing: it works in the scratch folder
// (which also gets "fuzz-seed.bmp"), answers the dialogs an input opens with
// Cancel and keeps the three plug-ins loaded for its whole life.
class Worker {
public:
    Worker(const Folders& folders, uint64_t seed);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Runs units first, first + 1, ... of the target until `milliseconds`
    // have passed, writing on standard output "T n" when unit n begins, "A"
    // or "R" for each of its inputs the components accepted or refused, and
    // "E n" when it ends. A worker whose address space fills (Worn) says "W"
    // after a unit and stops: a new worker goes on.
    void Run(const std::string& target, uint64_t first, uint32_t milliseconds);

private:
    bool Worn();

    PictureSeeds seeds_;
    uint64_t seed_;
    uint64_t freshAddressSpace_;
    DWORD lastLook_ = 0;
};

// A worker is worn once its address space in use has grown by this much
// since it started, or leaves less than kWorkerFreeFloor of what a process
// may use: past that, allocations of the components start to fail and every
// input would be refused for want of memory, not for what it is.
constexpr uint64_t kWorkerGrowthBound = uint64_t(1) << 30;
constexpr uint64_t kWorkerFreeFloor = uint64_t(256) << 20;

}  // namespace fuzz
