// player.exe [--plugins DIR] [--output DIR] [--walk-through] SCRIPT [SCRIPT ...]:
// plays scripts against the stand-in host. A bad line ends its script with the
// line number and the reason on standard error and exit status 2.
//
// With several scripts, each plays with a fresh host in its own folder and
// its output follows a line "== SCRIPT", so one process (one Wine start) can
// play a whole lane of scenes; a bad line ends only its own script, and the
// exit status is 2 when any script had one. --plugins makes the bare names
// sort, Vistane and Quorvel load from DIR instead of beside the player.
// --output makes the files the scripts write under a relative path land in
// DIR instead of beside each script.
// --walk-through prints each command line with its value and the event it
// calls, under the script's comments as headings (walk_through.h), instead
// of the values alone.
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "player.h"
#include "walk_through.h"

namespace {

int g_currentLine = 0;
std::string g_currentScript;

// Where a fault happened: the module holding the address and the offset in
// it, so a fault in a deliverable can be found in its disassembly.
std::string PlaceOf(const void* address) {
    HMODULE module = nullptr;
    char path[MAX_PATH] = {};
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<const char*>(address), &module) ||
        !GetModuleFileNameA(module, path, sizeof path)) {
        char text[32];
        snprintf(text, sizeof text, "%p", address);
        return text;
    }
    const char* name = strrchr(path, '\\');
    char offset[32];
    snprintf(offset, sizeof offset, "+0x%lX",
             static_cast<unsigned long>(static_cast<const char*>(address) - reinterpret_cast<const char*>(module)));
    return std::string(name ? name + 1 : path) + offset;
}

// A plug-in that faults still gets a line number and a clear exit.
LONG WINAPI ReportFault(EXCEPTION_POINTERS* fault) {
    fprintf(stderr, "%sline %d: the plug-in faulted (exception 0x%08lX at %s)\n", g_currentScript.c_str(),
            g_currentLine, fault->ExceptionRecord->ExceptionCode,
            PlaceOf(fault->ExceptionRecord->ExceptionAddress).c_str());
    fflush(stderr);
    ExitProcess(3);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FullPath(const std::string& path) {
    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof(full), full, nullptr);
    return length > 0 && length < sizeof(full) ? std::string(full) : path;
}

// Plays one script; returns 0, or 2 after a bad line (reported on stderr).
int PlayScript(const std::string& path, const std::string& outputFolder, bool walkThrough) {
    g_currentLine = 0;
    std::ifstream script(path);
    if (!script) {
        fprintf(stderr, "cannot open %s\n", path.c_str());
        return 2;
    }
    const std::string folder = FolderOf(path);
    if (!folder.empty() && !SetCurrentDirectoryA(folder.c_str())) {
        fprintf(stderr, "cannot enter %s\n", folder.c_str());
        return 2;
    }
    try {
        std::unique_ptr<player::WalkThrough> walk;
        if (walkThrough) walk = std::make_unique<player::WalkThrough>(stdout);
        player::Player player(walk ? walk->Capture() : stdout);
        player.SetOutputFolder(outputFolder);
        std::string line;
        while (std::getline(script, line)) {
            ++g_currentLine;
            if (walk)
                walk->Play(player, line);
            else
                player.Run(player::SplitWords(line));
        }
    } catch (const std::exception& error) {
        fflush(stdout);
        fprintf(stderr, "%sline %d: %s\n", g_currentScript.c_str(), g_currentLine, error.what());
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scripts;
    std::string outputFolder;
    bool walkThrough = false;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--plugins") == 0 && i + 1 < argc) {
            host::SetPluginFolder(FullPath(argv[++i]));
        } else if (strcmp(argv[i], "--output") == 0 && i + 1 < argc) {
            outputFolder = FullPath(argv[++i]);
            if (!outputFolder.empty() && outputFolder.back() != '\\' && outputFolder.back() != '/')
                outputFolder += '\\';
        } else if (strcmp(argv[i], "--walk-through") == 0) {
            walkThrough = true;
        } else {
            scripts.push_back(FullPath(argv[i]));
        }
    }
    if (scripts.empty()) {
        fprintf(stderr, "usage: player [--plugins DIR] [--output DIR] [--walk-through] SCRIPT [SCRIPT ...]\n");
        return 2;
    }
    SetUnhandledExceptionFilter(ReportFault);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    if (scripts.size() == 1) return PlayScript(scripts[0], outputFolder, walkThrough);

    int status = 0;
    for (const std::string& path : scripts) {
        g_currentScript = path + ": ";
        printf("== %s\n", path.c_str());
        fflush(stdout);
        if (PlayScript(path, outputFolder, walkThrough) != 0) status = 2;
    }
    return status;
}
