// The Sort object at run time, through its real exports in the stand-in host:
// what it declares, the life of an instance.
#include "sort_host_fixture.h"

namespace sort_test {
namespace {

using V = std::vector<int32_t>;

// Every field is compared with a literal, so a changed routine table or record layout must be
// matched here.
TEST_F(SortHostTest, DeclaresItsRoutinesAndSizes) {
    EXPECT_EQ(plugin.Call(host::OrdGetInfos, {0}), 0x0300);
    EXPECT_EQ(plugin.Call(host::OrdGetInfos, {1}), 0);
    EXPECT_EQ(plugin.Call(host::OrdGetRunObjectDataSize, {0, 0}), intptr_t(sizeof(SortRunData)));

    RunObjectInfos infos;
    // The 0xAB fill tells written fields from untouched ones: a field expected to be 0 passes only
    // if it was set, and Unwritten17 must still hold 0xAB.
    memset(&infos, 0xAB, sizeof infos);
    EXPECT_EQ(uint16_t(plugin.Call(host::OrdGetRunObjectInfos, {0, reinterpret_cast<intptr_t>(&infos)})), 1);
    EXPECT_EQ(infos.ConditionCount, 4);
    EXPECT_EQ(infos.ActionCount, 7);
    EXPECT_EQ(infos.ExpressionCount, 8);
    EXPECT_EQ(infos.EditStructureSize, 24);
    EXPECT_EQ(infos.CapabilityFlags, 0);
    EXPECT_EQ(infos.PriorityByte, 100);
    EXPECT_EQ(infos.Unwritten17, 0xAB);
    EXPECT_EQ(infos.OptionFlags, 0);
    // The first letter is in the high byte: S is 0x53, O 0x4F, R 0x52 and T 0x54.
    EXPECT_EQ(infos.Identifier, 0x534F5254u);
    EXPECT_EQ(infos.EditStructureVersion, 0);
}

TEST_F(SortHostTest, LifeCycleExportsAnswerAsTheHostExpects) {
    // ASSERT stops the test here on failure, because the next line dereferences object 1.
    ASSERT_EQ(CreateWithSize(1, 3), 0);
    const intptr_t data = reinterpret_cast<intptr_t>(host.Object(1)->Run());
    EXPECT_EQ(uint16_t(plugin.Call(host::OrdHandleRunObject, {data})), 1);
    for (int ordinal :
         {host::OrdDisplayRunObject, host::OrdPauseRunObject, host::OrdContinueRunObject, host::OrdReInitRunObject})
        EXPECT_EQ(uint16_t(plugin.Call(ordinal, {data})), 0) << "ordinal " << ordinal;
    // Read after the calls above, so it also shows that they left the three zeroed elements alone.
    EXPECT_EQ(Values(), V({0, 0, 0}));
    EXPECT_EQ(host.Destroy(1), 0);
}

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
             // A Size of 20 is below the 24 bytes creation requires, so the 4 in ArraySize is
             // ignored and the array is empty.
             settings.Header.Size = 20;
             return test_support::RecordBytes(settings);
         }(),
         0},
    };
    // Each case gets an id of its own, so it does not depend on an earlier id being free again.
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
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
