// The scenes of demo/, played by the objects' tests as the lane plays them.
#pragma once

namespace test_support {

// Plays demo/NAME.txt from the demo folder through the player, the pictures
// it saves going to the test build's demo_scenes folder, and expects it to
// print what demo/NAME.expected holds, line for line.
void PlayDemoScene(const char* name);

}  // namespace test_support
