/*
 * Reads values through the system's profile service, with ReadInteger parsing the text that
 * ReadString returns.
 */
#include "components/ini_file.h"

#include <windows.h>

#include <vector>

#include "components/conversion.h"

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) const {
    std::vector<char> buffer(kValueBufferSize, '\0');
    DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
                                            kValueBufferSize, fileName_.c_str());
    // Keeps the length inside the buffer with room for the terminator, which the returned count
    // leaves out.
    if (length >= kValueBufferSize) length = kValueBufferSize - 1;
    return std::string(buffer.data(), length);
}

int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, int32_t fallback) const {
    int32_t value;
    // value is read only after a successful conversion, so it needs no initial value.
    return TrySettingToInt(ReadString(section, key, ""), value) ? value : fallback;
}
