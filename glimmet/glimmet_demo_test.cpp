// The demo scenes demo/glimmet.txt and demo/glimmet_editor.txt print what
// demo/glimmet.expected and demo/glimmet_editor.expected hold.
#include <gtest/gtest.h>

#include "demo_scene.h"

namespace {

TEST(GlimmetDemo, PlaysAsExpected) { test_support::PlayDemoScene("glimmet"); }

TEST(GlimmetDemo, TheEditorScenePlaysAsExpected) { test_support::PlayDemoScene("glimmet_editor"); }

}  // namespace
