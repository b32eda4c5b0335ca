/*
 * Turns script text into words, numbers and field assignments, and stores those assignments in a
 * byte buffer. SplitWords cuts a line into words; ParseFieldAssignment takes one such word apart,
 * reading its offset and number through ParseInteger; ApplyField then writes the result. Only
 * ApplyField sees the buffer, so whether a field fits is decided there and not while parsing. Bad
 * input is refused by throwing ScriptError, and nothing is remembered from one call to the next.
 */
#include "script.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>

namespace player {

namespace {

// Characters that end an unquoted word. Tested with memchr over exactly these
// five, so the terminator of the string never counts as one of them.
const char kWordEnds[] = " \t\r\n#\"";

bool EndsWord(char c) { return memchr(kWordEnds, c, sizeof kWordEnds - 1) != nullptr; }

}  // namespace

std::vector<Word> SplitWords(const std::string& line) {
    // A NUL never belongs in a script line: the file is binary or UTF-16.
    if (line.find('\0') != std::string::npos) throw ScriptError("the line holds a NUL byte: a script is plain text");
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // There is no escape character: a backslash is kept as it stands, and the next quote
            // ends the word. An empty pair of quotes still yields a word, with empty text.
            const size_t end = line.find('"', i + 1);
            if (end == std::string::npos) throw ScriptError("unterminated quoted word");
            words.push_back(Word{line.substr(i + 1, end - i - 1), true});
            i = end + 1;
        } else {
            // The first character is none of the word ends, as the branches above took all five,
            // so the word has at least one character and the loop moves on. A quote or '#' ends
            // the word without a blank: ab"c d"#x gives ab and the quoted c d.
            size_t end = i;
            while (end < line.size() && !EndsWord(line[end])) ++end;
            words.push_back(Word{line.substr(i, end - i), false});
            i = end;
        }
    }
    return words;
}

int64_t ParseInteger(const std::string& text, const char* what) {
    const char* s = text.c_str();
    bool negative = false;
    if (*s == '-') {
        negative = true;
        ++s;
    }
    // A leading zero alone does not mean octal: 010 is ten. The sign comes before the prefix, so
    // -0x10 is -16.
    int base = 10;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s += 2;
    }
    // strtoull would itself skip blanks and take a sign, so the first character must already be a
    // digit; this is what refuses "--1". The end of the text is tested apart because strchr also
    // finds the terminator.
    if (*s == '\0' || !strchr(base == 16 ? "0123456789abcdefABCDEF" : "0123456789", *s))
        throw ScriptError(std::string("bad ") + what + ": '" + text + "'");
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const unsigned long long magnitude = strtoull(s, &end, base);
    if (*end != '\0' || errno == ERANGE || magnitude > 0xFFFFFFFFull || (negative && magnitude > 0x80000000ull))
        throw ScriptError(std::string("bad ") + what + ": '" + text + "'");
    // Widened before the sign is applied, so 0x80000000 becomes -2147483648 without overflow.
    return negative ? -int64_t(magnitude) : int64_t(magnitude);
}

FieldAssignment ParseFieldAssignment(const Word& word) {
    const std::string& text = word.text;
    // The first '=' divides the word, so a text may hold more of them: str@4=a=b has the value
    // a=b.
    const size_t equals = text.find('=');
    if (equals == std::string::npos) throw ScriptError("bad field '" + text + "': expected FIELD=VALUE");
    const std::string name = text.substr(0, equals);
    const std::string value = text.substr(equals + 1);
    FieldAssignment field{};
    if (name == "size" || name == "version") {
        field.kind = name == "size" ? FieldAssignment::Type::Size : FieldAssignment::Type::Version;
        field.value = ParseInteger(value, "field value");
        return field;
    }
    const size_t at = name.find('@');
    if (at == std::string::npos) throw ScriptError("bad field '" + text + "': expected TYPE@OFFSET");
    const std::string type = name.substr(0, at);
    static const struct {
        const char* name;
        FieldAssignment::Type kind;
    } kTypes[] = {{"i8", FieldAssignment::Type::I8},   {"u8", FieldAssignment::Type::U8},
                  {"i16", FieldAssignment::Type::I16}, {"u16", FieldAssignment::Type::U16},
                  {"i32", FieldAssignment::Type::I32}, {"u32", FieldAssignment::Type::U32},
                  {"str", FieldAssignment::Type::Str}};
    bool known = false;
    for (const auto& t : kTypes) {
        if (type == t.name) {
            field.kind = t.kind;
            known = true;
        }
    }
    if (!known) throw ScriptError("bad field type '" + type + "'");
    const int64_t offset = ParseInteger(name.substr(at + 1), "field offset");
    // The upper limit also keeps offset plus width, added in 32 bits by ApplyField, from wrapping.
    if (offset < 0 || offset > 0xFFFF) throw ScriptError("field offset out of range: " + name);
    field.offset = uint32_t(offset);
    if (field.kind == FieldAssignment::Type::Str)
        field.text = value;
    else
        field.value = ParseInteger(value, "field value");
    return field;
}

namespace {

// The default serves I32 and U32, and would serve Size and Version too; ApplyField returns for Str
// before it asks for a width.
uint32_t WidthOf(FieldAssignment::Type kind) {
    switch (kind) {
        case FieldAssignment::Type::I8:
        case FieldAssignment::Type::U8: return 1;
        case FieldAssignment::Type::I16:
        case FieldAssignment::Type::U16: return 2;
        default: return 4;
    }
}

}  // namespace

void ApplyField(std::vector<uint8_t>& editStructure, const FieldAssignment& field) {
    const size_t size = editStructure.size();
    if (field.kind == FieldAssignment::Type::Str) {
        if (field.offset + field.text.size() > size)
            throw ScriptError("text field at " + std::to_string(field.offset) + " does not fit the EditStructure");
        memcpy(editStructure.data() + field.offset, field.text.data(), field.text.size());
        if (field.offset + field.text.size() < size) editStructure[field.offset + field.text.size()] = 0;
        return;
    }
    const uint32_t width = WidthOf(field.kind);
    if (field.offset + width > size)
        throw ScriptError("field at " + std::to_string(field.offset) + " does not fit the EditStructure");
    // Low byte first, whatever the machine's own order. Signed and unsigned kinds of one width
    // store alike: -2 becomes 0xFFFFFFFE, written as FE FF FF FF in four bytes and FE FF in two.
    const uint32_t value = uint32_t(field.value);
    for (uint32_t b = 0; b < width; ++b) editStructure[field.offset + b] = uint8_t(value >> (8 * b));
}

}  // namespace player
