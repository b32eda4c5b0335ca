// player.exe SCRIPT: plays a script against the stand-in host. A bad line
// ends the play with its line number and the reason on standard error and
// exit status 2.
#include <stdio.h>
#include <string.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "player.h"

namespace {

int g_currentLine = 0;

// A plug-in that faults still gets a line number and a clear exit.
LONG WINAPI ReportFault(EXCEPTION_POINTERS* fault) {
    fprintf(stderr, "line %d: the plug-in faulted (exception 0x%08lX)\n", g_currentLine,
            fault->ExceptionRecord->ExceptionCode);
    fflush(stderr);
    ExitProcess(3);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: player SCRIPT\n");
        return 2;
    }
    std::ifstream script(argv[1]);
    if (!script) {
        fprintf(stderr, "cannot open %s\n", argv[1]);
        return 2;
    }
    const std::string folder = FolderOf(argv[1]);
    if (!folder.empty() && !SetCurrentDirectoryA(folder.c_str())) {
        fprintf(stderr, "cannot enter %s\n", folder.c_str());
        return 2;
    }
    SetUnhandledExceptionFilter(ReportFault);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    try {
        player::Player player(stdout);
        std::string line;
        while (std::getline(script, line)) {
            ++g_currentLine;
            try {
                player.Run(player::SplitWords(line));
            } catch (const std::exception& error) {
                fflush(stdout);
                fprintf(stderr, "line %d: %s\n", g_currentLine, error.what());
                return 2;
            }
        }
    } catch (const std::exception& error) {
        fprintf(stderr, "line %d: %s\n", g_currentLine, error.what());
        return 2;
    }
    return 0;
}
