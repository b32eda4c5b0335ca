// Plays script lines in this process and returns what the player printed,
// one entry a line: for tests that compare a scene with its expected output.
#pragma once

#include <string>
#include <vector>

namespace player {

// The lines of a text file, without their line ends; empty when it cannot
// be read.
std::vector<std::string> ReadLines(const std::string& path);

// Plays the lines with a fresh host and returns the printed lines; the files
// they write under a relative path go to outputFolder (ending in a
// separator) when one is given. A bad line throws as Player::Run does.
std::vector<std::string> PlayLines(const std::vector<std::string>& script, const std::string& outputFolder = "");

// Plays the scene file `name` of `folder` (ending in a separator) from that
// folder, as the player does, the files it writes going to outputFolder, and
// returns the printed lines. Throws when the scene cannot be read or a line
// is bad.
std::vector<std::string> PlayScene(const std::string& folder, const std::string& name, const std::string& outputFolder);

}  // namespace player
