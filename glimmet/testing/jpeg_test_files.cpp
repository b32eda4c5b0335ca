/*
 * Makes a folder under the system's temporary path and keeps the path of each file written there.
 * The destructor deletes those files before the folder, because RemoveDirectoryA removes only an
 * empty one.
 */
#include "jpeg_test_files.h"

#include <stdio.h>

namespace glimmet_test {

ScratchFolder::ScratchFolder() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    char name[MAX_PATH];
    static int counter = 0;
    // The process id keeps concurrent test runs apart, and the counter separates the folders of
    // one process.
    snprintf(name, sizeof name, "%sglimmet_test_%lu_%d\\", temp, GetCurrentProcessId(), ++counter);
    folder_ = name;
    CreateDirectoryA(folder_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() {
    for (const std::string& file : files_) DeleteFileA(file.c_str());
    RemoveDirectoryA(folder_.c_str());
}

std::string ScratchFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = folder_ + name;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        if (!bytes.empty()) WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }
    files_.push_back(path);
    return path;
}

}  // namespace glimmet_test
