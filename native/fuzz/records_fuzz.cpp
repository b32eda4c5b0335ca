// Stored records into the readers and converters of the Glimmet and Draw
// objects, each in a buffer as the host hands one over: the record's bytes,
// and never fewer than the object's whole record (the rest zero), whatever
// its Size field says. Nothing may be read or written past that buffer or
// the block a conversion takes, and what comes out must be a sound record:
// a Size that matches its name, a name whose NUL lies within the field.
#include <string.h>

#include <string>
#include <vector>

#include "draw_record.h"
#include "edit_record.h"
#include "fuzz_input.h"

namespace {

std::vector<uint8_t> HandedOver(const uint8_t* bytes, size_t size, size_t recordSize) {
    std::vector<uint8_t> buffer(bytes, bytes + size);
    if (buffer.size() < recordSize) buffer.resize(recordSize, 0);
    return buffer;
}

void CheckGlimmetRecord(const GlimmetEditStructure& record) {
    const void* end = memchr(record.FileName, '\0', kFileNameCapacity);
    FUZZ_CHECK(end != nullptr);
    const size_t length = static_cast<const char*>(end) - record.FileName;
    FUZZ_CHECK(record.Header.Size == length + kEditStructureSizeOverName);
    FUZZ_CHECK(record.Header.Size <= kEditStructureMaxSize);
}

void Glimmet(const std::vector<uint8_t>& stored) {
    char name[kFileNameCapacity];
    ReadStoredName(stored.data(), name);
    FUZZ_CHECK(memchr(name, '\0', sizeof name) != nullptr);

    const size_t bytes = ConvertedRecordBytes(stored.data());
    const uint16_t version = reinterpret_cast<const EditStructureHeader*>(stored.data())->Version;
    FUZZ_CHECK((bytes != 0) == (version == 1));
    if (bytes) {
        FUZZ_CHECK(bytes >= sizeof(GlimmetEditStructure));
        std::vector<uint8_t> block(bytes, 0);
        GlimmetEditStructure* converted = reinterpret_cast<GlimmetEditStructure*>(block.data());
        WriteVersion2Record(stored.data(), converted);
        FUZZ_CHECK(converted->Header.Version == kEditStructureVersion2 && converted->Reserved == 0);
        CheckGlimmetRecord(*converted);
        for (size_t i = sizeof(GlimmetEditStructure); i < block.size(); ++i) FUZZ_CHECK(block[i] == 0);
        // What a conversion gives, the readers read back.
        char convertedName[kFileNameCapacity];
        ReadStoredName(converted, convertedName);
        FUZZ_CHECK(strcmp(convertedName, converted->FileName) == 0);
    }

    // The name stored into a record of its own and read back, and its title.
    GlimmetEditStructure record = {};
    const std::string given(reinterpret_cast<const char*>(stored.data()) + sizeof(EditStructureHeader),
                            strnlen(reinterpret_cast<const char*>(stored.data()) + sizeof(EditStructureHeader),
                                    stored.size() - sizeof(EditStructureHeader) - 1));
    const bool stores = StoreRecordName(&record, given.c_str());
    FUZZ_CHECK(stores == (given.size() <= size_t(kMaxFileNameLength)));
    CheckGlimmetRecord(record);
    ReadStoredName(&record, name);
    FUZZ_CHECK(std::string(name) == (stores ? given : std::string()));
    std::vector<char> title(kDefaultNameBytes);
    FileTitle(given.c_str(), title.data(), title.size());
}

void Draw(const std::vector<uint8_t>& stored, FuzzInput& input) {
    DrawEditStructure converted;
    memset(&converted, 0xEE, sizeof converted);
    const int16_t version = int16_t(reinterpret_cast<const EditStructureHeader*>(stored.data())->Version);
    const bool made = ConvertOldRecord(stored.data(), &converted);
    FUZZ_CHECK(made == (version < 1));
    if (made) {
        FUZZ_CHECK(converted.Header.Size == sizeof(DrawEditStructure) && converted.Header.Version == 1);
        FUZZ_CHECK(converted.Border == 0 && converted.PaperMode == int16_t(PaperMode::Opaque));
    }

    // The description: a format and a name from the record's bytes, the
    // result in a buffer of exactly its size.
    const size_t split = stored.size() ? input.Byte() % stored.size() : 0;
    const std::string format(reinterpret_cast<const char*>(stored.data()), split);
    const std::string text(reinterpret_cast<const char*>(stored.data()) + split, stored.size() - split);
    std::vector<char> out(kDescriptionBufferSize);
    FormatDescription(out.data(), format.c_str(), text.c_str());
    FUZZ_CHECK(memchr(out.data(), '\0', out.size()) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const uint8_t object = input.Byte();
    if (object & 1)
        Draw(HandedOver(input.Rest(), input.RestSize(), sizeof(DrawEditStructure)), input);
    else
        Glimmet(HandedOver(input.Rest(), input.RestSize(), sizeof(GlimmetEditStructure)));
    return 0;
}
