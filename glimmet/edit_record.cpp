#include "edit_record.h"

#include <string.h>

#include "stored_record.h"

namespace {

const uint16_t kEditStructureVersion1 = 1;
const size_t kVersion1NameOffset = 20;
// Size field of a version-1 record: the name's length plus this.
const size_t kVersion1SizeOverName = 25;
// What a conversion allocates beyond the old record's Size.
const size_t kConversionSlack = 1004;

// How far a record may be read: its Size, and never beyond the largest record.
size_t ReadableBytes(const void* record) {
    const size_t size = static_cast<const EditStructureHeader*>(record)->Size;
    return size < size_t(kEditStructureMaxSize) ? size : size_t(kEditStructureMaxSize);
}

// Length of the text at `offset` whose NUL must come within the readable
// bytes and within 260 characters; -1 when it does not.
int64_t BoundedNameLength(const void* record, size_t offset) {
    const size_t readable = ReadableBytes(record);
    if (readable <= offset) return -1;
    size_t available = readable - offset;
    if (available > kFileNameCapacity) available = kFileNameCapacity;
    const char* name = static_cast<const char*>(record) + offset;
    const void* end = memchr(name, '\0', available);
    return end ? static_cast<const char*>(end) - name : -1;
}

}  // namespace

void ReadStoredName(const void* record, char name[kFileNameCapacity]) {
    name[0] = '\0';
    const int64_t length = record ? BoundedNameLength(record, kEditStructureNameOffset) : -1;
    if (length < 0) return;
    memcpy(name, static_cast<const char*>(record) + kEditStructureNameOffset, size_t(length) + 1);
}

bool StoreRecordName(GlimmetEditStructure* record, const char* name) {
    const size_t length = name ? strnlen(name, kFileNameCapacity) : 0;
    const bool fits = length <= kMaxFileNameLength;
    const size_t stored = fits ? length : 0;
    memcpy(record->FileName, fits && name ? name : "", stored);
    record->FileName[stored] = '\0';
    record->Header.Size = uint16_t(stored + kEditStructureSizeOverName);
    return fits;
}

void FileTitle(const char* path, char* title, size_t capacity) {
    const char* start = path;
    for (const char* c = path; *c; ++c)
        if (*c == '\\' || *c == '/' || *c == ':') start = c + 1;
    const char* dot = strrchr(start, '.');
    const size_t length = dot ? size_t(dot - start) : strlen(start);
    if (length >= capacity) {
        memcpy(title, start, capacity);
        return;
    }
    memcpy(title, start, length);
    title[length] = '\0';
}

size_t ConvertedRecordBytes(const void* oldRecord) {
    // A record too short for its header holds no Version to convert from.
    if (!StoredRecordHolds(oldRecord, sizeof(EditStructureHeader))) return 0;
    const EditStructureHeader* old = static_cast<const EditStructureHeader*>(oldRecord);
    if (old->Version != kEditStructureVersion1) return 0;
    return size_t(old->Size) + kConversionSlack;
}

void WriteVersion2Record(const void* oldRecord, void* block) {
    const EditStructureHeader* old = static_cast<const EditStructureHeader*>(oldRecord);
    GlimmetEditStructure* converted = static_cast<GlimmetEditStructure*>(block);
    // The old layout: version 1 when the Size fits a name at offset 20,
    // else a version-2 layout that only needs its header brought up to date.
    const int64_t version1Name = BoundedNameLength(oldRecord, kVersion1NameOffset);
    const bool version1Layout = old->Size == kVersion1SizeOverName ||
                                (version1Name >= 0 && old->Size == size_t(version1Name) + kVersion1SizeOverName);
    const size_t nameOffset = version1Layout ? kVersion1NameOffset : size_t(kEditStructureNameOffset);
    int64_t nameLength = BoundedNameLength(oldRecord, nameOffset);
    if (nameLength < 0 || nameLength > kMaxFileNameLength) nameLength = 0;  // no readable name: none

    // Header and fields up to the name (as far as the old record goes), then the name.
    size_t fields = ReadableBytes(oldRecord);
    if (fields > nameOffset) fields = nameOffset;
    if (fields < sizeof(EditStructureHeader)) fields = sizeof(EditStructureHeader);
    memcpy(converted, oldRecord, fields);
    memcpy(converted->FileName, static_cast<const char*>(oldRecord) + nameOffset, size_t(nameLength));
    converted->FileName[nameLength] = '\0';
    converted->Reserved = 0;
    converted->Header.Version = kEditStructureVersion2;
    converted->Header.Size = uint16_t(nameLength + kEditStructureSizeOverName);
}
