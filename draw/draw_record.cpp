/*
 * Upgrades a stored settings record of an older version to the current layout, and composes a
 * description text of bounded length. The two functions are independent, work only on memory the
 * caller hands over and keep no state.
 */
#include "draw_record.h"

#include <string.h>

#include <algorithm>

namespace {

constexpr int16_t kCurrentVersion = 1;
// A record of an older version holds the header, Width and Height.
constexpr uint16_t kOldRecordSize = 12;

}  // namespace

bool ConvertOldRecord(const void* storedRecord, DrawEditStructure* converted) {
    // A record too short for its header holds no Version to convert from.
    if (!StoredRecordHolds(storedRecord, sizeof(EditStructureHeader))) return false;
    const EditStructureHeader* header = static_cast<const EditStructureHeader*>(storedRecord);
    // Version is compared as signed: 0xFFFF counts as -1 and is converted, while 0x7FFF is later
    // than 1 and is left alone.
    if (int16_t(header->Version) >= kCurrentVersion) return false;
    const DrawEditStructure old = ReadDrawSettings(storedRecord);
    converted->Header = old.Header;
    converted->Header.Size = sizeof(DrawEditStructure);
    converted->Header.Version = kCurrentVersion;
    const bool sized = StoredRecordHolds(storedRecord, kOldRecordSize);  // never read past what it holds
    converted->Width = sized ? old.Width : kNewObjectWidth;
    converted->Height = sized ? old.Height : kNewObjectHeight;
    converted->Border = 0;
    converted->PaperMode = int16_t(PaperMode::Opaque);
    return true;
}

void FormatDescription(char* out, const char* format, const char* text) {
    const size_t capacity = kDescriptionBufferSize - 1;
    const char* slot = strstr(format, "%s");
    const size_t prefixLength = slot ? size_t(slot - format) : strlen(format);
    const char* suffix = slot ? slot + 2 : "";
    const size_t fixedLength = prefixLength + strlen(suffix);
    // The fixed parts get their room first: with 20 bytes around the slot the text may use 107 of
    // the 127, and with 127 or more it gets none.
    const size_t textRoom = fixedLength < capacity ? capacity - fixedLength : 0;
    size_t at = 0;
    auto append = [&](const char* part, size_t length) {
        // Cuts a prefix or suffix that is too long by itself, so `at` never passes 127 and the NUL
        // still fits.
        length = std::min(length, capacity - at);
        memcpy(out + at, part, length);
        at += length;
    };
    append(format, prefixLength);
    if (slot && text) append(text, strnlen(text, textRoom));
    append(suffix, strlen(suffix));
    out[at] = '\0';
}
