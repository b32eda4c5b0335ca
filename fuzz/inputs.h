// Seeded inputs for the fuzzing command: every input is made again from its
// target, the run's seed and its index alone, so the supervisor can save
// the one that crashed a worker without the worker having written it.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace fuzz {

// A small random generator (SplitMix64): the same seed gives the same
// sequence on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // 0 .. bound - 1 (0 when bound is 0).
    uint32_t Below(uint32_t bound) { return bound ? uint32_t(Next() % bound) : 0; }
    bool OneIn(uint32_t n) { return Below(n) == 0; }

private:
    uint64_t state_;
};

// The generator of one input.
Random InputRandom(const std::string& target, uint64_t seed, uint64_t index);

// A picture file: a valid one of the seeds, damaged.
struct PictureInput {
    std::string extension;  // ".jpg", ".bmp", ".png" or ".gif"
    std::vector<uint8_t> bytes;
};
// The seeds, one valid file per format.
struct PictureSeeds {
    std::vector<PictureInput> files;
};
PictureInput MakePicture(const PictureSeeds& seeds, Random& random);

// An EditStructure for one of the three objects ("sort", "Vistane", "Quorvel").
struct EditInput {
    std::string plugin;
    std::vector<uint8_t> record;
};
EditInput MakeEditStructure(Random& random);

// A script: lines for the player, starting with a plug-in loaded and an
// object made.
std::vector<std::string> MakeScript(Random& random);

}  // namespace fuzz
