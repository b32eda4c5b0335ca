/*
 * Plays a script line by line and lays out each command with what it printed. The player writes
 * into a temporary capture file; after a command, TakeCaptured reads the part added since the last
 * one, and Command puts it beside or below the line. Comment lines gather in a heading, which is
 * held back until a command or a new heading follows. The Player must be given Capture() as its
 * output and must not write to it once the WalkThrough is gone.
 */
#include "walk_through.h"

#include <stdexcept>

namespace player {

namespace {

// Columns of a command line: the line as written, its value, then the
// event in words as a comment. A longer part pushes the next one right.
constexpr size_t kLineColumn = 36;
constexpr size_t kSentenceColumn = 50;
constexpr char kValueIndent[] = "        ";

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Text that already fills the width still gets one blank, so two columns never touch.
std::string PaddedTo(const std::string& text, size_t width) {
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text + ' ';
}

}  // namespace

WalkThrough::WalkThrough(FILE* out) : out_(out), capture_(tmpfile()) {
    if (!capture_) throw std::runtime_error("cannot make a temporary file for the walk-through");
}

// The output stream stays open: it belongs to the caller.
WalkThrough::~WalkThrough() { fclose(capture_); }

void WalkThrough::Play(Player& player, const std::string& line) {
    const std::vector<Word> words = SplitWords(line);
    if (words.empty()) return Remark(line);
    try {
        player.Run(words);
    } catch (...) {
        // Shown without a sentence, but with whatever the command printed before it failed; this
        // also moves the reading position past that output.
        Command(line, std::string());
        throw;
    }
    Command(line, player.Sentence(words));
}

void WalkThrough::Remark(const std::string& line) {
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] != '#') {
        // Blank lines before any comment change nothing, as there is no heading to end.
        headingEnded_ = !heading_.empty();
        return;
    }
    // A comment after a blank line starts a new heading; the old one, over
    // no command, is shown on its own.
    if (headingEnded_) PrintHeading();
    // All leading '#' go, so "## Title" gives "Title"; a bare "#" gives an empty heading line.
    const size_t start = text.find_first_not_of('#');
    heading_.push_back(start == std::string::npos ? std::string() : Trimmed(text.substr(start)));
}

void WalkThrough::Command(const std::string& line, const std::string& sentence) {
    if (!heading_.empty()) PrintHeading();
    const std::vector<std::string> values = TakeCaptured();
    std::string shown = "  " + Trimmed(line);
    if (values.size() == 1) shown = PaddedTo(shown, kLineColumn) + "-> " + values[0];
    if (!sentence.empty()) shown = PaddedTo(shown, kSentenceColumn) + "# " + sentence;
    fprintf(out_, "%s\n", shown.c_str());
    if (values.size() > 1)
        for (const std::string& value : values) fprintf(out_, "%s%s\n", kValueIndent, value.c_str());
    fflush(out_);
}

std::vector<std::string> WalkThrough::TakeCaptured() {
    // The same stream is written by the player and read here, and C asks for a flush or a seek
    // between the two. Reading on to the end of the file lets the player's next write follow, and
    // lands it after the old output.
    fflush(capture_);
    fseek(capture_, read_, SEEK_SET);
    std::vector<std::string> lines;
    std::string current;
    for (int c; (c = fgetc(capture_)) != EOF;) {
        if (c == '\n') {
            if (!current.empty() && current.back() == '\r') current.pop_back();
            lines.push_back(current);
            current.clear();
        } else {
            current += char(c);
        }
    }
    // A last line without a newline still counts as a value.
    if (!current.empty()) lines.push_back(current);
    read_ = ftell(capture_);
    return lines;
}

void WalkThrough::PrintHeading() {
    fprintf(out_, "\n");
    for (const std::string& text : heading_) fprintf(out_, "%s\n", text.c_str());
    heading_.clear();
    headingEnded_ = false;
}

}  // namespace player
