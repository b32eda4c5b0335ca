// Reading player scripts: one command a line, '#' starts a comment, words
// split on blanks, "double quotes" make one word.
#pragma once

#include <stdint.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace player {

struct Word {
    std::string text;
    bool quoted = false;  // written in double quotes: an action passes it as a pointer to text
};

// A bad script line: the reason, reported with the line number.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits one line into words. Throws ScriptError on an unterminated quote
// or a NUL byte (a file that is not text).
std::vector<Word> SplitWords(const std::string& line);

// Decimal (optionally negative) or hexadecimal with 0x. Values from
// -2^31 to 2^32 - 1 are accepted so colours and unsigned fields can be written
// as they read. Throws ScriptError naming `what` otherwise.
int64_t ParseInteger(const std::string& text, const char* what);

// A field assignment of `create`: TYPE@OFFSET=VALUE, or size=/version=.
struct FieldAssignment {
    enum class Type { I8, U8, I16, U16, I32, U32, Str, Size, Version } kind;
    uint32_t offset = 0;
    int64_t value = 0;
    std::string text;  // for Str
};

FieldAssignment ParseFieldAssignment(const Word& word);

// Writes the assignment into the EditStructure; throws ScriptError when it
// does not fit. A text gets its NUL when there is room for it.
void ApplyField(std::vector<uint8_t>& editStructure, const FieldAssignment& field);

}  // namespace player
