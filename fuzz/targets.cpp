#include "targets.h"

#include <stdio.h>
#include <string.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "host.h"
#include "player.h"
#include "process_figures.h"

namespace fuzz {

// The names are words of the supervisor's order line and part of each input's generator, and are
// spelled again in MakeTarget, InputBytes and each Try. The worker reads a name with %31s, so it
// must have no blanks and at most 31 characters.
const char* const kTargets[3] = {"pictures", "editstructures", "scripts"};

namespace {

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

// A modal dialog an action opens (the colour dialog) waits for a user: the
// worker plays one who presses Cancel.
BOOL CALLBACK CancelDialog(HWND window, LPARAM) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (strcmp(name, "#32770") == 0 && IsWindowVisible(window)) PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

void CALLBACK CancelDialogs(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), CancelDialog, 0); }

// The Glimmet object's record naming a picture file.
std::vector<uint8_t> GlimmetRecord(const host::Plugin& plugin, const std::string& fileName) {
    // Bytes not set below stay zero. The name goes in at byte 24 and must fit there with its
    // closing zero: input.jpg needs a record of at least 34 bytes.
    std::vector<uint8_t> record(plugin.Infos().EditStructureSize, 0);
    auto* header = reinterpret_cast<EditStructureHeader*>(record.data());
    header->Size = uint16_t(record.size());
    header->Version = plugin.Infos().EditStructureVersion;
    memcpy(record.data() + 24, fileName.c_str(), fileName.size() + 1);
    return record;
}

// Flushed at once, since output to a pipe is buffered: the supervisor keeps the index of the last
// T line it read and measures a hang from the last line.
void Say(const char* what, uint64_t index) {
    printf("%s %llu\n", what, static_cast<unsigned long long>(index));
    fflush(stdout);
}

// The verdict on one input: the components accepted it or refused it.
void Judged(bool accepted) {
    puts(accepted ? "A" : "R");
    fflush(stdout);
}

// Each target tries one unit (a picture, a record, a script) and judges its
// inputs: one for a picture or a record, one per line for a script.
class Target {
public:
    virtual ~Target() = default;
    virtual void Try(uint64_t seed, uint64_t index) = 0;
};

class PictureTarget : public Target {
public:
    explicit PictureTarget(const PictureSeeds& seeds) : seeds_(seeds), host_(64, 64) {
        glimmet_ = &host_.Load("g", "Vistane");
    }
    void Try(uint64_t seed, uint64_t index) override {
        Random random = InputRandom("pictures", seed, index);
        const PictureInput picture = MakePicture(seeds_, random);
        const std::string name = "input" + picture.extension;
        if (!WriteBytes(name, picture.bytes)) throw std::runtime_error("cannot write " + name);
        // Ids run from 1 to 1000000 and then start again: index 999999 gets 1000000, index 1000000
        // gets 1.
        const int id = int(index % 1000000) + 1;
        const int16_t created = host_.Create(id, *glimmet_, 0, 0, GlimmetRecord(*glimmet_, name));
        host_.Display(id);
        // A created object is not enough: its width must be above 0 for the picture to count as
        // accepted. It has to be read before Destroy.
        const bool shown = created == 0 && host_.Object(id)->Header()->Width > 0;
        host_.Destroy(id);
        Judged(shown);
    }

private:
    const PictureSeeds& seeds_;
    host::Host host_;
    host::Plugin* glimmet_;
};

class EditStructureTarget : public Target {
public:
    EditStructureTarget() : host_(160, 120) {
        for (const char* name : {"sort", "Vistane", "Quorvel"}) host_.Load(name, name);
    }
    void Try(uint64_t seed, uint64_t index) override {
        Random random = InputRandom("editstructures", seed, index);
        EditInput input = MakeEditStructure(random);
        const int id = int(index % 1000000) + 1;
        const int16_t created = host_.Create(id, *host_.Find(input.plugin), 5, 5, std::move(input.record));
        host_.Handle(id);
        host_.Display(id);
        host_.Destroy(id);
        Judged(created == 0);
    }

private:
    host::Host host_;
};

class ScriptTarget : public Target {
public:
    // The player is given NUL because the supervisor counts a non-empty line on standard output
    // that does not begin with F, T, E or D as an input tried.
    ScriptTarget() : output_(fopen("NUL", "w"), fclose) {
        if (!output_) throw std::runtime_error("cannot open NUL");
    }
    // Unlike a script file, the play goes on after a refused line: the
    // lines after it still reach the objects.
    void Try(uint64_t seed, uint64_t index) override {
        Random random = InputRandom("scripts", seed, index);
        player::Player player(output_.get());
        for (const std::string& line : MakeScript(random)) {
            bool accepted = true;
            try {
                player.Run(player::SplitWords(line));
            } catch (const std::exception&) { accepted = false; }
            Judged(accepted);
        }
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> output_;
};

std::unique_ptr<Target> MakeTarget(const std::string& target, const PictureSeeds& seeds) {
    if (target == "pictures") return std::make_unique<PictureTarget>(seeds);
    if (target == "editstructures") return std::make_unique<EditStructureTarget>();
    if (target == "scripts") return std::make_unique<ScriptTarget>();
    throw std::runtime_error("no target " + target);
}

}  // namespace

PictureSeeds ReadSeeds(const std::string& folder) {
    PictureSeeds seeds;
    for (const char* extension : {".jpg", ".bmp", ".png", ".gif"}) {
        std::vector<uint8_t> bytes = ReadBytes(folder + "\\seed" + extension);
        // A missing or empty file only drops its format. The supervisor and each worker read the
        // folder for themselves, so it must not change during a run, or a kept picture may differ
        // from the one tried.
        if (!bytes.empty()) seeds.files.push_back(PictureInput{extension, std::move(bytes)});
    }
    if (seeds.files.empty()) throw std::runtime_error("no seed pictures in " + folder);
    return seeds;
}

std::vector<uint8_t> InputBytes(const std::string& target, const PictureSeeds& seeds, uint64_t seed, uint64_t index,
                                std::string& extension) {
    Random random = InputRandom(target, seed, index);
    if (target == "pictures") {
        PictureInput picture = MakePicture(seeds, random);
        extension = picture.extension;
        return picture.bytes;
    }
    if (target == "editstructures") {
        // The object's name on the first line, then the record's bytes.
        EditInput input = MakeEditStructure(random);
        extension = ".record";
        std::vector<uint8_t> bytes(input.plugin.begin(), input.plugin.end());
        bytes.push_back('\n');
        bytes.insert(bytes.end(), input.record.begin(), input.record.end());
        return bytes;
    }
    // Any other name is taken as scripts here, while MakeTarget throws on one it does not know.
    extension = ".txt";
    std::string text;
    for (const std::string& line : MakeScript(random)) text += line + "\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

bool Worker::Worn() {
    // A look at the whole address space costs a little: a few a second.
    const DWORD now = GetTickCount();
    if (now - lastLook_ < 250) return false;
    lastLook_ = now;
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const uint64_t range = uint64_t(static_cast<const char*>(system.lpMaximumApplicationAddress) -
                                    static_cast<const char*>(system.lpMinimumApplicationAddress));
    const uint64_t used = host::MeasureAddressSpace().inUse;
    return used > freshAddressSpace_ + kWorkerGrowthBound || used + kWorkerFreeFloor > range;
}

Worker::Worker(const Folders& folders, uint64_t seed) : seeds_(ReadSeeds(folders.seeds)), seed_(seed) {
    CreateDirectoryA(folders.work.c_str(), nullptr);
    if (!SetCurrentDirectoryA(folders.work.c_str())) throw std::runtime_error("cannot enter " + folders.work);
    for (const PictureInput& picture : seeds_.files)
        if (picture.extension == ".bmp") WriteBytes("fuzz-seed.bmp", picture.bytes);
    SetTimer(nullptr, 0, 50, CancelDialogs);
    // Held for the worker's life, so a script's host that loads and frees a
    // plug-in does not map the library again each time.
    std::string folder = host::PluginFolder();
    if (folder.empty()) {
        char program[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, program, MAX_PATH);
        folder = program;
        folder.erase(folder.find_last_of("\\/") + 1);
    }
    for (const char* name : {"sort", "Vistane", "Quorvel"}) LoadLibraryA((folder + name + ".dll").c_str());
    freshAddressSpace_ = host::MeasureAddressSpace().inUse;
}

void Worker::Run(const std::string& target, uint64_t first, uint32_t milliseconds) {
    const DWORD start = GetTickCount();
    const std::unique_ptr<Target> attacked = MakeTarget(target, seeds_);
    for (uint64_t index = first; GetTickCount() - start < milliseconds; ++index) {
        Say("T", index);
        try {
            attacked->Try(seed_, index);
        } catch (const std::exception&) { Judged(false); }
        Say("E", index);
        if (Worn()) {
            puts("W");
            fflush(stdout);
            return;
        }
    }
}

}  // namespace fuzz
