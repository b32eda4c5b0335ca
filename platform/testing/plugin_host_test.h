// The fixture every object's host tests derive from: a GoogleTest test that
// holds one deliverable loaded into a stand-in host (PluginHost), played by
// Action, Condition, Expression and Text.
//
// Each object has one fixture of this shape, <Object>HostTest in
// <object>/testing/<object>_host_fixture.{h,cpp}, that names its deliverable
// and frame and adds the object's own short ways (records, reading back):
//
//   class SortHostTest : public test_support::PluginHostTest {
//   protected:
//       SortHostTest() : PluginHostTest("sort", 64, 48) {}
//       void CreateHolding(const std::vector<int32_t>& values);
//   };
//
//   TEST_F(SortHostTest, SortsARange) { CreateHolding({3, 1, 2}); ... }
//
// A test that needs another frame sets it with host.SetFrame before it
// creates its objects; a group of tests with more set-up derives from the
// object's fixture.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "plugin_host.h"

namespace test_support {

class PluginHostTest : public ::testing::Test, public PluginHost {
protected:
    // `library` is a deliverable's name ("sort", "Vistane", "Quorvel"), the
    // test build beside the test program, in a frame of this size.
    PluginHostTest(const std::string& library, int frameWidth, int frameHeight, Colour background = 0xFFFFFF)
        : PluginHost(library, frameWidth, frameHeight, background) {}

    // A dialog the host had to cancel (none answered it, the answer did not
    // fit, it stayed open after its answer) fails the test that opened it,
    // unless the test took the reports itself.
    void TearDown() override {
        for (const host::DialogReport& report : host.TakeDialogReports()) ADD_FAILURE() << report.text;
    }
};

}  // namespace test_support
