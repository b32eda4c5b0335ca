// The JPEG files of the tests (jpeg_test_pictures.h) and a scratch folder
// to write them into.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "jpeg_test_pictures.h"

namespace glimmet_test {

// A folder of its own under the system's temporary folder, removed with its
// files at the end of the scope.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Writes the bytes to name in the folder; returns the full path.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes);
    std::string Path(const std::string& name) const { return folder_ + name; }
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    std::vector<std::string> files_;
};

}  // namespace glimmet_test
