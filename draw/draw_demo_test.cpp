// The demo scene demo/draw.txt prints what demo/draw.expected holds: the run
// time, then the editor.
#include <gtest/gtest.h>

#include "demo_scene.h"

namespace {

TEST(DrawDemo, PlaysAsExpected) { test_support::PlayDemoScene("draw"); }

}  // namespace
