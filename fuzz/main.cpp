// fuzz.exe SECONDS FOUND SEEDS WORK [SEED]: seeded inputs against the three
// surfaces in turn, each for a third of the time: damaged pictures through
// the Glimmet object, random EditStructures for the three objects, random
// script lines for the player (an input is a picture, a record or a line).
// A worker process tries many of them; when it crashes or stops answering,
// what it was on (the picture, the record or the whole script) is kept in
// FOUND with its seed, and a new worker goes on from the next one. Workers
// read the seed pictures in SEEDS and write their scratch files in WORK. Prints
// per surface the inputs tried, refused, crashed and hung; exit status 1
// when any crashed or hung.
//
// fuzz.exe --worker SURFACE SEED FIRST MILLISECONDS SEEDS WORKDIR is the worker.
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "surfaces.h"

namespace {

const DWORD kHangMilliseconds = 15000;  // an input that takes longer has hung

// A worker's fault goes to the supervisor on the worker's output.
LONG WINAPI ExitOnFault(EXCEPTION_POINTERS* fault) {
    printf("F 0x%08lX\n", fault->ExceptionRecord->ExceptionCode);
    fflush(stdout);
    ExitProcess(3);
}

// A folder without its closing separator: it is quoted on a command line,
// where a backslash before the closing quote would escape it.
std::string Folder(std::string path) {
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
    return path;
}

std::string Joined(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') return folder + "\\" + name;
    return folder + name;
}

struct Tally {
    uint64_t tried = 0, refused = 0, crashed = 0, hung = 0;
};

// A worker process whose standard output comes back through a pipe.
class Worker {
public:
    Worker(const std::string& commandLine) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE write = nullptr;
        if (!CreatePipe(&read_, &write, &inherit, 1 << 20)) throw std::runtime_error("cannot make a pipe");
        SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = write;
        // What the components print while they refuse an input (the JPEG
        // library's warnings) is not the fuzzer's report.
        HANDLE nowhere = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
        startup.hStdError = nowhere;
        startup.hStdInput = nullptr;
        std::string line = commandLine;
        const BOOL started =
            CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process_);
        CloseHandle(write);
        if (nowhere != INVALID_HANDLE_VALUE) CloseHandle(nowhere);
        if (!started) {
            CloseHandle(read_);
            throw std::runtime_error("cannot start a worker");
        }
        CloseHandle(process_.hThread);
    }
    ~Worker() {
        CloseHandle(read_);
        CloseHandle(process_.hProcess);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // What the worker wrote since the last call; false once it has ended and
    // nothing is left to read.
    bool Read(std::string& text) {
        DWORD available = 0;
        if (!PeekNamedPipe(read_, nullptr, 0, nullptr, &available, nullptr)) return false;
        if (available == 0) return true;
        std::string chunk(available, '\0');
        DWORD got = 0;
        if (!ReadFile(read_, &chunk[0], available, &got, nullptr)) return false;
        text.append(chunk, 0, got);
        return true;
    }
    void Kill() {
        TerminateProcess(process_.hProcess, 4);
        WaitForSingleObject(process_.hProcess, INFINITE);
    }
    DWORD Wait() {
        WaitForSingleObject(process_.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process_.hProcess, &status);
        return status;
    }

private:
    HANDLE read_ = nullptr;
    PROCESS_INFORMATION process_{};
};

class Supervisor {
public:
    Supervisor(const std::string& out, const fuzz::Folders& folders, uint64_t seed)
        : out_(out), folders_(folders), seed_(seed), pictures_(fuzz::ReadSeeds(folders.seeds)) {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        program_ = path;
    }

    Tally Run(const std::string& surface, DWORD milliseconds) {
        Tally tally;
        uint64_t next = 0;
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < milliseconds) {
            const DWORD left = milliseconds - (GetTickCount() - start);
            Worker worker("\"" + program_ + "\" --worker " + surface + " " + std::to_string(seed_) + " " +
                          std::to_string(next) + " " + std::to_string(left) + " \"" + folders_.seeds + "\" \"" +
                          folders_.work + "\"");
            bool busy = false;  // a unit begun and not finished
            uint64_t current = next;
            DWORD lastWord = GetTickCount();
            std::string pending;
            bool hung = false;
            std::string fault;  // the exception code a crashed worker reported
            while (worker.Read(pending)) {
                size_t end;
                while ((end = pending.find('\n')) != std::string::npos) {
                    const std::string line = pending.substr(0, end);
                    pending.erase(0, end + 1);
                    switch (line[0]) {
                        case 'F': fault = line.substr(2); break;
                        case 'T':
                            busy = true;
                            current = strtoull(line.c_str() + 2, nullptr, 10);
                            break;
                        case 'E': busy = false; break;
                        default:
                            ++tally.tried;
                            if (line[0] == 'R') ++tally.refused;
                            break;
                    }
                    lastWord = GetTickCount();
                }
                if (busy && GetTickCount() - lastWord > kHangMilliseconds) {
                    worker.Kill();
                    hung = true;
                    break;
                }
                Sleep(5);
            }
            const DWORD status = hung ? 0 : worker.Wait();
            // The input under way when the worker stopped counts as tried.
            if (hung || busy || status != 0) ++tally.tried;
            if (hung) {
                ++tally.hung;
                Keep(surface, current, "hung");
            } else if (busy || status != 0) {
                ++tally.crashed;
                Keep(surface, current,
                     fault.empty() ? "crashed (exit status " + std::to_string(status) + ")" : "faulted " + fault);
            }
            next = current + 1;
        }
        return tally;
    }

private:
    void Keep(const std::string& surface, uint64_t index, const std::string& what) {
        std::string extension;
        const std::vector<uint8_t> bytes = fuzz::InputBytes(surface, pictures_, seed_, index, extension);
        const std::string name = surface + "-" + std::to_string(seed_) + "-" + std::to_string(index) + extension;
        std::ofstream(Joined(out_, name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        std::ofstream(Joined(out_, "findings.txt"), std::ios::app)
            << name << ": " << what << " (surface " << surface << ", seed " << seed_ << ", input " << index << ")\n";
        ++kept_;
    }

    std::string out_, program_;
    fuzz::Folders folders_;
    uint64_t seed_;
    fuzz::PictureSeeds pictures_;
    int kept_ = 0;
};

int Supervise(int seconds, const std::string& out, const fuzz::Folders& folders, uint64_t seed) {
    CreateDirectoryA(out.c_str(), nullptr);
    Supervisor supervisor(out, folders, seed);
    printf("seed %llu, %d s\n", static_cast<unsigned long long>(seed), seconds);
    printf("%-16s %8s %8s %8s %8s\n", "surface", "tried", "refused", "crashed", "hung");
    bool failed = false;
    for (const char* surface : fuzz::kSurfaces) {
        const Tally t = supervisor.Run(surface, DWORD(seconds) * 1000 / 3);
        printf("%-16s %8llu %8llu %8llu %8llu\n", surface, static_cast<unsigned long long>(t.tried),
               static_cast<unsigned long long>(t.refused), static_cast<unsigned long long>(t.crashed),
               static_cast<unsigned long long>(t.hung));
        fflush(stdout);
        failed = failed || t.crashed || t.hung;
    }
    printf(failed ? "inputs that crashed or hung are kept in %s\n" : "nothing crashed or hung\n", out.c_str());
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    try {
        if (argc == 8 && std::string(argv[1]) == "--worker") {
            SetUnhandledExceptionFilter(ExitOnFault);
            return fuzz::RunWorker(argv[2], fuzz::Folders{argv[6], argv[7]}, strtoull(argv[3], nullptr, 10),
                                   strtoull(argv[4], nullptr, 10), uint32_t(strtoul(argv[5], nullptr, 10)));
        }
        if (argc == 5 || argc == 6) {
            const uint64_t seed = argc == 6 ? strtoull(argv[5], nullptr, 10) : uint64_t(GetTickCount());
            const fuzz::Folders folders{Folder(argv[3]), Folder(argv[4])};
            return Supervise(atoi(argv[1]), Folder(argv[2]), folders, seed);
        }
    } catch (const std::exception& error) {
        fprintf(stderr, "fuzz: %s\n", error.what());
        return 2;
    }
    fprintf(stderr, "usage: fuzz SECONDS FOUND SEEDS WORK [SEED]\n");
    return 2;
}
