// The stored record on plain bytes: the name as far as the record goes, a
// name stored with its Size, the default object name, and the conversion
// of version-1 records, honest ones and ones that lie about their Size.
#include "edit_record.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "stored_records.h"

namespace {

using glimmet_test::Version1;

constexpr uint32_t kSomeFlags = 0x05;

// A version-2 record as the editor stores it.
std::vector<uint8_t> Version2(const std::string& name, int32_t width, int32_t height, uint32_t flags) {
    std::vector<uint8_t> bytes(kEditStructureMaxSize, 0);
    GlimmetEditStructure record = {};
    record.Header = {uint16_t(name.size() + kEditStructureSizeOverName), {}, kEditStructureVersion2};
    record.Width = width;
    record.Height = height;
    record.Flags = flags;
    memcpy(record.FileName, name.c_str(), name.size());
    memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

std::vector<uint8_t> WithSize(std::vector<uint8_t> bytes, uint16_t size) {
    reinterpret_cast<EditStructureHeader*>(bytes.data())->Size = size;
    return bytes;
}

std::vector<uint8_t> Relabelled(std::vector<uint8_t> bytes) {
    reinterpret_cast<EditStructureHeader*>(bytes.data())->Version = 1;
    bytes[20] = 0x55;  // a stray Reserved byte
    return bytes;
}

std::vector<uint8_t> Unterminated() {
    std::vector<uint8_t> bytes = WithSize(Version1("", 5, 6, 0), 60);
    memset(&bytes[20], 'z', bytes.size() - 20);
    return bytes;
}

struct ConversionCase {
    const char* what;
    std::vector<uint8_t> old;
    size_t blockBytes;
    uint16_t size;
    int32_t width, height;
    uint32_t flags;
    std::string name;
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, GivesAVersion2Record) {
    const ConversionCase& c = GetParam();
    SCOPED_TRACE(c.what);
    ASSERT_EQ(ConvertedRecordBytes(c.old.data()), c.blockBytes);
    std::vector<uint8_t> block(c.blockBytes, 0);
    WriteVersion2Record(c.old.data(), reinterpret_cast<GlimmetEditStructure*>(block.data()));
    GlimmetEditStructure converted;
    memcpy(&converted, block.data(), sizeof converted);
    EXPECT_EQ(converted.Header.Version, 2);
    EXPECT_EQ(converted.Header.Size, c.size);
    EXPECT_EQ(converted.Width, c.width);
    EXPECT_EQ(converted.Height, c.height);
    EXPECT_EQ(converted.Flags, c.flags);
    EXPECT_EQ(converted.Reserved, 0u);
    EXPECT_EQ(std::string(converted.FileName), c.name);
    // Nothing is written past the record.
    for (size_t i = sizeof converted; i < block.size(); ++i) ASSERT_EQ(block[i], 0) << i;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Records, Conversion, ::testing::Values(
    ConversionCase{"an empty name", Version1("", 32, 32, 0), 25 + 1004, 29, 32, 32, 0, ""},
    ConversionCase{"a name", Version1("C:\\pic.bmp", 48, 36, kSomeFlags), 35 + 1004, 10 + 29, 48, 36, kSomeFlags,
                   "C:\\pic.bmp"},
    // Version 1 in the header but the version-2 layout (the Size fits a
    // name at offset 24): only the header changes.
    ConversionCase{"the version-2 layout", Relabelled(Version2("C:\\v2.bmp", 10, 20, kSomeFlags)), 38 + 1004,
                   9 + 29, 10, 20, kSomeFlags, "C:\\v2.bmp"},
    ConversionCase{"a name without its NUL", Unterminated(), 60 + 1004, 29, 5, 6, 0, ""},
    // A Size far beyond the largest record: nothing read past it, the name
    // read as the version-2 layout's, from offset 24 inside the old one.
    ConversionCase{"a Size beyond the largest record", WithSize(Version1("C:\\a.bmp", 1, 2, 0), 0xFFFF),
                   0xFFFF + 1004, 4 + 29, 1, 2, 0, ".bmp"},
    // A Size that holds the header and no field: the header alone is kept.
    ConversionCase{"a bare header", WithSize(Version1("C:\\a.bmp", 7, 8, 0), 8), 8 + 1004, 29, 0, 0, 0, ""}));
// clang-format on

TEST(Conversion, LeavesEveryOtherVersionAlone) {
    for (uint16_t version : {0, 2, 3, 0xFFFF}) {
        std::vector<uint8_t> other = Version1("a.bmp", 1, 1, 0);
        reinterpret_cast<EditStructureHeader*>(other.data())->Version = version;
        EXPECT_EQ(ConvertedRecordBytes(other.data()), 0u) << version;
    }
    EXPECT_EQ(ConvertedRecordBytes(nullptr), 0u);
    // A Size within the header holds no Version to convert from.
    std::vector<uint8_t> cut = Version1("a.bmp", 1, 1, 0);
    reinterpret_cast<EditStructureHeader*>(cut.data())->Size = 7;
    EXPECT_EQ(ConvertedRecordBytes(cut.data()), 0u);
}

TEST(StoredName, IsReadOnlyAsFarAsTheRecordGoes) {
    const struct {
        std::vector<uint8_t> record;
        std::string name;
    } cases[] = {
        {Version2("a.bmp", 1, 1, 0), "a.bmp"},
        {WithSize(Version2("a.bmp", 1, 1, 0), 29), ""},  // the NUL lies past the Size
        {WithSize(Version2("a.bmp", 1, 1, 0), 24), ""},  // no byte of the name within it
        {WithSize(Version2("a.bmp", 1, 1, 0), 0xFFFF), "a.bmp"},
        {Unterminated(), ""},
    };
    for (const auto& c : cases) {
        char name[kFileNameCapacity];
        memset(name, '#', sizeof name);
        ReadStoredName(c.record.data(), name);
        EXPECT_EQ(std::string(name), c.name);
    }
}

TEST(StoredName, IsStoredWithItsSizeOrNotAtAll) {
    GlimmetEditStructure record = {};
    EXPECT_TRUE(StoreRecordName(&record, "C:\\b.jpg"));
    EXPECT_EQ(std::string(record.FileName), "C:\\b.jpg");
    EXPECT_EQ(record.Header.Size, 8 + 29);
    EXPECT_TRUE(StoreRecordName(&record, std::string(259, 'n').c_str()));
    EXPECT_EQ(record.Header.Size, kEditStructureMaxSize);
    EXPECT_FALSE(StoreRecordName(&record, std::string(260, 'n').c_str()));
    EXPECT_EQ(record.FileName[0], '\0');
    EXPECT_EQ(record.Header.Size, 29);
}

TEST(FileTitle, IsTheNameWithoutFolderOrExtensionCutToItsBytes) {
    const struct {
        const char* path;
        std::string title;
    } cases[] = {
        {"C:\\pictures\\sunset.jpg", "sunset"},
        {"d:/x/y.z.bmp", "y.z"},
        {"C:name", "name"},
        {"C:\\a_very_long_file_title_indeed.bmp", "a_very_long_file_title_"},  // 23 bytes, no NUL
    };
    for (const auto& c : cases) {
        char title[kDefaultNameBytes + 1];
        memset(title, 0, sizeof title);
        FileTitle(c.path, title, kDefaultNameBytes);
        EXPECT_EQ(std::string(title), c.title) << c.path;
    }
}

}  // namespace
