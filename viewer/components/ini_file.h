#pragma once
// Reading a Windows profile ("ini") file through the system's profile-string
// service, one call per key. Sections and keys match without regard to case;
// a missing file, section or key gives the default.
#include <cstdint>
#include <string>

class IniFile {
public:
    // Each value is read into a buffer of this size, so at most 2047 of its
    // characters count.
    static constexpr unsigned kValueBufferSize = 2048;

    explicit IniFile(std::string fileName) : fileName_(std::move(fileName)) {}
    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // The text of the key as an integer (see TrySettingToInt); the default
    // when the key is missing or its text is not such a number.
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const;

private:
    std::string fileName_;
};
