// What an object's GetRunObjectInfos writes for the host, held field by field
// to the object's table of facts.
#pragma once

#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include "host.h"

namespace test_support {

struct ExpectedInfos {
    uint16_t conditions, actions, expressions;
    uint16_t editStructureSize, capabilityFlags;
    int priority;  // 0 to 255, or -1 when the object leaves the host's byte as it is
    uint16_t optionFlags;
    uint32_t identifier;
    uint16_t editStructureVersion;
};

// Calls GetRunObjectInfos on a record the host filled with one byte value,
// so that a field the object leaves alone shows as that value.
inline void ExpectRunObjectInfos(host::Plugin& plugin, const ExpectedInfos& expected) {
    const uint8_t fill = 0xA5;
    RunObjectInfos infos;
    memset(&infos, fill, sizeof infos);
    EXPECT_EQ(plugin.Call(host::OrdGetRunObjectInfos, {0, reinterpret_cast<intptr_t>(&infos)}) & 0xFFFF, 1);
    EXPECT_EQ(infos.ConditionCount, expected.conditions);
    EXPECT_EQ(infos.ActionCount, expected.actions);
    EXPECT_EQ(infos.ExpressionCount, expected.expressions);
    EXPECT_EQ(infos.EditStructureSize, expected.editStructureSize);
    EXPECT_EQ(infos.CapabilityFlags, expected.capabilityFlags);
    EXPECT_EQ(infos.PriorityByte, expected.priority < 0 ? fill : expected.priority);
    EXPECT_EQ(infos.Unwritten17, fill);
    EXPECT_EQ(infos.OptionFlags, expected.optionFlags);
    EXPECT_EQ(infos.Identifier, expected.identifier);
    EXPECT_EQ(infos.EditStructureVersion, expected.editStructureVersion);
}

}  // namespace test_support
