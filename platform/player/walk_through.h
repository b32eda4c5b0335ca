// The player's walk-through (`player --walk-through SCRIPT`): a scene shown
// as a person follows it. Each command line is printed with the event it
// calls in words and the value it yielded beside it (several values below
// it), and the script's comment lines become the headings between them. The
// plain play prints the values alone, one a line, for the expected outputs.
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

#include "player.h"

namespace player {

class WalkThrough {
public:
    // Writes the walk-through to `out`. Throws std::runtime_error when the
    // capture file cannot be made.
    explicit WalkThrough(FILE* out);
    ~WalkThrough();
    WalkThrough(const WalkThrough&) = delete;
    WalkThrough& operator=(const WalkThrough&) = delete;

    // What the player must write into (Player's `out`); read back after
    // each command.
    FILE* Capture() const { return capture_; }

    // Plays one script line on `player` and shows it. A line that fails is
    // shown with what it printed before the error goes on to the caller.
    void Play(Player& player, const std::string& line);

private:
    // A line without a command: a comment line joins the heading to come, a
    // blank line ends it.
    void Remark(const std::string& line);
    // A command line that has run: shown with `sentence` (the event in
    // words, or empty) and what the player printed for it.
    void Command(const std::string& line, const std::string& sentence);
    std::vector<std::string> TakeCaptured();
    void PrintHeading();

    FILE* out_;
    FILE* capture_;
    long read_ = 0;  // how far the capture has been read
    std::vector<std::string> heading_;
    bool headingEnded_ = false;
};

}  // namespace player
