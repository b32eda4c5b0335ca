// The Sort object at run time, through its real exports in the stand-in host:
// what it declares, the life of an instance.
#include "run_object_infos_check.h"
#include "sort_host_fixture.h"

namespace sort_test {
namespace {

using V = std::vector<int32_t>;

// The counts 4, 7 and 8 must match the lengths of the condition, action and expression tables, and
// 24 the size of the stored record. The identifier holds its first letter in the highest byte:
// 0x53 is S.
TEST_F(SortHostTest, DeclaresItsRoutinesAndSizes) {
    EXPECT_EQ(plugin.Call(host::OrdGetInfos, {0}), 0x0300);
    EXPECT_EQ(plugin.Call(host::OrdGetInfos, {1}), 0);
    EXPECT_EQ(plugin.Call(host::OrdGetRunObjectDataSize, {0, 0}), intptr_t(sizeof(SortRunData)));

    test_support::ExpectRunObjectInfos(plugin, {4, 7, 8, 24, 0, 100, 0, 0x534F5254u /* "SORT" */, 0});
}

TEST_F(SortHostTest, LifeCycleExportsAnswerAsTheHostExpects) {
    ASSERT_EQ(CreateWithSize(1, 3), 0);
    const intptr_t data = reinterpret_cast<intptr_t>(host.Object(1)->Run());
    // Only the low 16 bits of each answer are compared.
    EXPECT_EQ(uint16_t(plugin.Call(host::OrdHandleRunObject, {data})), 1);
    for (int ordinal :
         {host::OrdDisplayRunObject, host::OrdPauseRunObject, host::OrdContinueRunObject, host::OrdReInitRunObject})
        EXPECT_EQ(uint16_t(plugin.Call(ordinal, {data})), 0) << "ordinal " << ordinal;
    EXPECT_EQ(Values(), V({0, 0, 0}));
    EXPECT_EQ(host.Destroy(1), 0);
}

// A size that cannot be used does not make creation fail: the object is still created, with no
// elements and no sort made.
TEST_F(SortHostTest, CreationTakesTheStoredSizeOrAnEmptyArray) {
    const struct {
        const char* name;
        std::vector<uint8_t> record;
        int32_t arraySize;
    } cases[] = {
        {"stored size", test_support::RecordBytes(StoredSettings(4)), 4},
        {"zero", test_support::RecordBytes(StoredSettings(0)), 0},
        {"negative", test_support::RecordBytes(StoredSettings(-7)), 0},
        {"too large to allocate", test_support::RecordBytes(StoredSettings(INT32_MAX)), 0},
        {"record shorter than its fields",
         [] {
             SortEditStructure settings = StoredSettings(4);
             // The record is built with 4 elements but its header declares 20 bytes instead of 24,
             // so the expected 0 shows that the stored 4 is not taken from a record that declares
             // itself too short.
             settings.Header.Size = 20;
             return test_support::RecordBytes(settings);
         }(),
         0},
    };
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Creation must answer 0 in the refused cases too.
        ASSERT_EQ(host.Create(id, plugin, 0, 0, c.record), 0);
        EXPECT_EQ(Expression(id, SortExpression::ArraySize), c.arraySize);
        EXPECT_EQ(Expression(id, SortExpression::SortedCount), 0);
        EXPECT_EQ(Condition(id, SortCondition::HasBeenSorted), 0);
        EXPECT_EQ(host.Destroy(id), 0);
        ++id;
    }
}

}  // namespace
}  // namespace sort_test
