// fuzz.exe [--plugins DIR] [--hang SECONDS] SECONDS FOUND SEEDS WORK [SEED]:
// seeded inputs against the three targets in turn, each for a third of the
// time: damaged pictures through the Glimmet object, random EditStructures
// for the three objects, random script lines for the player (an input is a
// picture, a record or a line). One worker process tries the inputs of every
// target; when it crashes or stops answering for the hang time (15 s),
// what it was on (the picture, the record or the whole script) is kept in
// FOUND with its seed, and a new worker goes on from the next one. Workers
// load the plug-ins from DIR when given (the 32-bit lane's dist/), else from
// beside the program; they read the seed pictures in SEEDS and write their
// scratch files in WORK. The time a worker takes to start is not counted:
// under emulation a start costs far more than many inputs. Prints per target
// the inputs tried, refused, crashed and hung; exit status 1 when any crashed
// or hung.
//
// fuzz.exe --worker SEED SEEDS WORKDIR [DIR] is the worker. It says "S" once
// ready, then runs the phases its supervisor sends on its standard input, a
// line "TARGET FIRST MILLISECONDS" each, answering as RunWorker says and
// "D" when the phase is over; it ends when its input does.
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "acceptance.h"
#include "host.h"
#include "targets.h"

namespace {

const DWORD kDefaultHangMilliseconds = 15000;  // an input that takes longer has hung
// A worker that has not said it is ready after this long (and at least
// four hang times) never will.
const DWORD kLeastStartMilliseconds = 60000;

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
    int worn = 0, collapsed = 0;  // workers restarted for their address space, for their acceptance
    bool blind = false;           // a fresh worker refused nearly everything

    uint64_t Accepted() const { return tried - refused - crashed - hung; }
};

// What the supervisor is told, and how long it waits.
struct Settings {
    int seconds = 0;
    std::string found;
    fuzz::Folders folders;
    std::string plugins;  // empty: the plug-ins beside the program
    DWORD hangMilliseconds = kDefaultHangMilliseconds;
    uint64_t seed = 0;
};

// A worker process with a pipe to its standard input and one from its
// standard output.
class Worker {
public:
    explicit Worker(const std::string& commandLine) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE outputWrite = nullptr, inputRead = nullptr;
        if (!CreatePipe(&read_, &outputWrite, &inherit, 1 << 20)) throw std::runtime_error("cannot make a pipe");
        if (!CreatePipe(&inputRead, &write_, &inherit, 0)) {
            CloseHandle(read_);
            CloseHandle(outputWrite);
            throw std::runtime_error("cannot make a pipe");
        }
        SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(write_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = outputWrite;
        startup.hStdInput = inputRead;
        // What the components print while they refuse an input (the JPEG
        // library's warnings) is not the fuzzer's report.
        HANDLE nowhere = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
        startup.hStdError = nowhere;
        std::string line = commandLine;
        const BOOL started =
            CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process_);
        CloseHandle(outputWrite);
        CloseHandle(inputRead);
        if (nowhere != INVALID_HANDLE_VALUE) CloseHandle(nowhere);
        if (!started) {
            CloseHandle(read_);
            CloseHandle(write_);
            throw std::runtime_error("cannot start a worker");
        }
        CloseHandle(process_.hThread);
    }
    // A worker whose input ends finishes its phase and exits; one that
    // still runs then is ended.
    ~Worker() {
        if (write_) CloseHandle(write_);
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) Kill();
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
    bool Send(const std::string& line) {
        DWORD written = 0;
        return WriteFile(write_, line.data(), DWORD(line.size()), &written, nullptr) && written == line.size();
    }
    void Kill() {
        TerminateProcess(process_.hProcess, 4);
        WaitForSingleObject(process_.hProcess, INFINITE);
    }
    DWORD Status() {
        WaitForSingleObject(process_.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process_.hProcess, &status);
        return status;
    }

private:
    HANDLE read_ = nullptr, write_ = nullptr;
    PROCESS_INFORMATION process_{};
};

// Takes the worker's complete lines out of `pending`.
bool NextLine(std::string& pending, std::string& line) {
    const size_t end = pending.find('\n');
    if (end == std::string::npos) return false;
    line = pending.substr(0, end);
    pending.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

class Supervisor {
public:
    explicit Supervisor(const Settings& settings)
        : settings_(settings), pictures_(fuzz::ReadSeeds(settings.folders.seeds)) {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        program_ = path;
    }

    // One target for `milliseconds` of the workers' time: the inputs from
    // 0 on, in a fresh worker, and a new one after each that crashed, hung,
    // wore out or collapsed.
    Tally Run(const std::string& target, DWORD milliseconds) {
        Tally tally;
        worker_.reset();
        uint64_t next = 0;
        DWORD used = 0;
        fuzz::AcceptanceWatch acceptance;
        while (used < milliseconds) {
            if (!worker_) {
                Start();
                acceptance.NewWorker();
            }
            if (!worker_->Send(target + " " + std::to_string(next) + " " + std::to_string(milliseconds - used) + "\n"))
                throw std::runtime_error("the worker does not take its orders");
            const DWORD phaseStart = GetTickCount();
            bool busy = false;  // a unit begun and not finished
            bool finished = false, hung = false, worn = false, collapsed = false;
            uint64_t current = next;
            DWORD lastWord = GetTickCount();
            std::string line, fault;  // fault: the exception code a crashed worker reported
            while (!finished && !collapsed) {
                if (!worker_->Read(pending_)) break;
                while (!finished && !collapsed && NextLine(pending_, line)) {
                    lastWord = GetTickCount();
                    if (line.empty()) continue;
                    switch (line[0]) {
                        case 'F': fault = line.substr(2); break;
                        case 'T':
                            busy = true;
                            current = strtoull(line.c_str() + 2, nullptr, 10);
                            break;
                        case 'E':
                            busy = false;
                            next = strtoull(line.c_str() + 2, nullptr, 10) + 1;
                            break;
                        case 'W': worn = true; break;
                        case 'D': finished = true; break;
                        default:
                            ++tally.tried;
                            if (line[0] == 'R') ++tally.refused;
                            switch (acceptance.Judge(line[0] == 'A')) {
                                case fuzz::AcceptanceWatch::Verdict::Blind: tally.blind = true; break;
                                case fuzz::AcceptanceWatch::Verdict::Collapsed: collapsed = true; break;
                                case fuzz::AcceptanceWatch::Verdict::Going: break;
                            }
                            break;
                    }
                }
                if (finished || collapsed) break;
                if (busy && GetTickCount() - lastWord > settings_.hangMilliseconds) {
                    worker_->Kill();
                    hung = true;
                    break;
                }
                Sleep(5);
            }
            used += GetTickCount() - phaseStart;
            if (finished && !worn) break;
            if (finished || collapsed) {
                // The unit under way is played again by the next worker.
                if (collapsed) {
                    worker_->Kill();
                    next = current;
                    ++tally.collapsed;
                } else {
                    ++tally.worn;
                }
                worker_.reset();
                pending_.clear();
                continue;
            }
            // The worker stopped: the input under way counts as tried.
            const DWORD status = hung ? 0 : worker_->Status();
            worker_.reset();
            pending_.clear();
            ++tally.tried;
            if (hung) {
                ++tally.hung;
                Keep(target, current, "hung");
            } else {
                ++tally.crashed;
                Keep(target, current,
                     fault.empty() ? "crashed (exit status " + std::to_string(status) + ")" : "faulted " + fault);
            }
            next = current + 1;
        }
        if (tally.tried && double(tally.Accepted()) < fuzz::kBlindFloor * double(tally.tried)) tally.blind = true;
        return tally;
    }

    int Starts() const { return starts_; }

private:
    // A new worker, once it says it is ready.
    void Start() {
        std::string line = "\"" + program_ + "\" --worker " + std::to_string(settings_.seed) + " \"" +
                           settings_.folders.seeds + "\" \"" + settings_.folders.work + "\"";
        if (!settings_.plugins.empty()) line += " \"" + settings_.plugins + "\"";
        worker_ = std::make_unique<Worker>(line);
        ++starts_;
        const DWORD patience = std::max<DWORD>(kLeastStartMilliseconds, 4 * settings_.hangMilliseconds);
        const DWORD start = GetTickCount();
        std::string word;
        while (GetTickCount() - start < patience) {
            if (!worker_->Read(pending_)) break;
            while (NextLine(pending_, word))
                if (word == "S") return;
            Sleep(20);
        }
        worker_.reset();
        throw std::runtime_error("a worker did not start within " + std::to_string(patience / 1000) + " s");
    }

    void Keep(const std::string& target, uint64_t index, const std::string& what) {
        std::string extension;
        const std::vector<uint8_t> bytes = fuzz::InputBytes(target, pictures_, settings_.seed, index, extension);
        const std::string name =
            target + "-" + std::to_string(settings_.seed) + "-" + std::to_string(index) + extension;
        std::ofstream(Joined(settings_.found, name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        std::ofstream(Joined(settings_.found, "findings.txt"), std::ios::app)
            << name << ": " << what << " (target " << target << ", seed " << settings_.seed << ", input " << index
            << ")\n";
    }

    Settings settings_;
    std::string program_;
    fuzz::PictureSeeds pictures_;
    std::unique_ptr<Worker> worker_;
    std::string pending_;  // what the worker wrote after the last whole line
    int starts_ = 0;
};

int Supervise(const Settings& settings) {
    CreateDirectoryA(settings.found.c_str(), nullptr);
    Supervisor supervisor(settings);
    printf("seed %llu, %d s\n", static_cast<unsigned long long>(settings.seed), settings.seconds);
    printf("%-16s %8s %9s %8s %8s %8s %6s %9s\n", "target", "tried", "accepted", "refused", "crashed", "hung", "worn",
           "collapsed");
    fflush(stdout);
    bool faulted = false, blind = false;
    for (const char* target : fuzz::kTargets) {
        const Tally t = supervisor.Run(target, DWORD(settings.seconds) * 1000 / 3);
        const double accepted = t.tried ? 100.0 * double(t.Accepted()) / double(t.tried) : 0.0;
        printf("%-16s %8llu %8.1f%% %8llu %8llu %8llu %6d %9d%s\n", target, static_cast<unsigned long long>(t.tried),
               accepted, static_cast<unsigned long long>(t.refused), static_cast<unsigned long long>(t.crashed),
               static_cast<unsigned long long>(t.hung), t.worn, t.collapsed, t.blind ? "  ran blind" : "");
        fflush(stdout);
        faulted = faulted || t.crashed || t.hung;
        blind = blind || t.blind;
    }
    printf("%d worker start%s\n", supervisor.Starts(), supervisor.Starts() == 1 ? "" : "s");
    if (faulted) printf("inputs that crashed or hung are kept in %s\n", settings.found.c_str());
    if (blind) printf("a target ran blind: its inputs were refused before they reached the objects\n");
    if (!faulted && !blind) printf("nothing crashed or hung\n");
    return faulted || blind ? 1 : 0;
}

// The worker's side: ready, then one phase per line of its input.
int Work(uint64_t seed, const fuzz::Folders& folders, const std::string& plugins) {
    if (!plugins.empty()) host::SetPluginFolder(plugins);
    fuzz::Worker worker(folders, seed);
    puts("S");
    fflush(stdout);
    char order[256];
    while (fgets(order, sizeof order, stdin)) {
        char target[32] = {};
        unsigned long long first = 0;
        unsigned long milliseconds = 0;
        if (sscanf(order, "%31s %llu %lu", target, &first, &milliseconds) != 3) continue;
        worker.Run(target, first, uint32_t(milliseconds));
        puts("D");
        fflush(stdout);
    }
    return 0;
}

const char kUsage[] = "usage: fuzz [--plugins DIR] [--hang SECONDS] SECONDS FOUND SEEDS WORK [SEED]\n";

}  // namespace

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    try {
        if (argc >= 5 && argc <= 6 && std::string(argv[1]) == "--worker") {
            SetUnhandledExceptionFilter(ExitOnFault);
            return Work(strtoull(argv[2], nullptr, 10), fuzz::Folders{argv[3], argv[4]},
                        argc == 6 ? Folder(argv[5]) : std::string());
        }
        Settings settings;
        int at = 1;
        for (; at + 1 < argc && argv[at][0] == '-' && argv[at][1] == '-'; at += 2) {
            const std::string option = argv[at];
            if (option == "--plugins")
                settings.plugins = Folder(argv[at + 1]);
            else if (option == "--hang" && atoi(argv[at + 1]) > 0)
                settings.hangMilliseconds = DWORD(atoi(argv[at + 1])) * 1000;
            else
                break;
        }
        const int left = argc - at;
        if (left == 4 || left == 5) {
            settings.seconds = atoi(argv[at]);
            settings.found = Folder(argv[at + 1]);
            settings.folders = fuzz::Folders{Folder(argv[at + 2]), Folder(argv[at + 3])};
            settings.seed = left == 5 ? strtoull(argv[at + 4], nullptr, 10) : uint64_t(GetTickCount());
            return Supervise(settings);
        }
    } catch (const std::exception& error) {
        fprintf(stderr, "fuzz: %s\n", error.what());
        return 2;
    }
    fputs(kUsage, stderr);
    return 2;
}
