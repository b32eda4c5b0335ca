// The demo scene demo/sort.txt prints what demo/sort.expected holds.
#include <gtest/gtest.h>

#include "demo_scene.h"

namespace {

TEST(SortDemo, PlaysAsExpected) { test_support::PlayDemoScene("sort"); }

}  // namespace
