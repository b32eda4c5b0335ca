// Plays script lines in this process and returns what the player printed,
// one entry a line: for tests that compare a scene with its expected output.
#pragma once

#include <string>
#include <vector>

namespace player {

// The lines of a text file, without their line ends; empty when it cannot
// be read.
std::vector<std::string> ReadLines(const std::string& path);

// Plays the lines with a fresh host and returns the printed lines. A bad
// line throws as Player::Run does.
std::vector<std::string> PlayLines(const std::vector<std::string>& script);

}  // namespace player
