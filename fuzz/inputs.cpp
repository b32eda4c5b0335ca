/*
 * Makes random inputs for fuzzing: damaged pictures, edit structure records and command scripts.
 * Choices are drawn from a Random, which InputRandom starts from the target's name, a seed and an
 * index. MakePicture copies a seed file and alters it through Damage, MakeEditStructure fills a
 * record of bytes, and MakeScript writes lines of text that load a plug-in, create an object and
 * then exercise it. All of them can draw from one table of limit values. The two that make bytes
 * write numbers through Put, which drops whatever falls past the end, so offsets need no check
 * against the length.
 */
#include "inputs.h"

#include <string.h>

#include <algorithm>

namespace fuzz {

// A SplitMix64 step: the state only moves on by a fixed odd amount, and the shifts and
// multiplications scatter it into the result. The state never depends on the mixed value, so any
// starting state, zero included, works.
uint64_t Random::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Folds the target's name into the seed byte by byte, so two targets given the same seed and index
// start from different states. The same three arguments always give the same starting state.
Random InputRandom(const std::string& target, uint64_t seed, uint64_t index) {
    uint64_t mixed = seed * 0x100000001B3ull;
    // The cast keeps a character above 0x7F from being sign-extended into the upper bits, so the
    // result doesn't depend on whether char is signed.
    for (char c : target) mixed = (mixed ^ uint8_t(c)) * 0x100000001B3ull;
    Random random(mixed ^ (index * 0x9E3779B97F4A7C15ull));
    random.Next();
    return random;
}

namespace {

// Values at and around the limits of 8-, 16- and 32-bit fields.
const uint32_t kLimits[] = {0,      1,      2,       0x7F,       0x80,       0xFF,       0x100,      0x7FFF,
                            0x8000, 0xFFFF, 0x10000, 0x3FFFFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFFE};

uint32_t Limit(Random& random) { return kLimits[random.Below(sizeof kLimits / sizeof kLimits[0])]; }

// Writes the low `width` bytes of the value in either byte order. 0x0102 in two bytes becomes 01
// 02 big-endian and 02 01 little-endian; in one byte only 02 is left. A field that straddles the
// end is written in part.
void Put(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int width, bool bigEndian) {
    for (int b = 0; b < width; ++b) {
        if (at + size_t(b) >= bytes.size()) return;
        const int shift = 8 * (bigEndian ? width - 1 - b : b);
        bytes[at + size_t(b)] = uint8_t(value >> shift);
    }
}

// The CRC-32 that PNG uses, a bit at a time from the lowest bit.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// The fields that declare sizes, counts and depths in each format, as
// (offset, width, big-endian): the ones a reader trusts most.
struct SizeField {
    size_t offset;
    int width;
    bool bigEndian;
};

// BMP and PNG fields sit at fixed offsets; GIF and JPEG ones are partly searched for in the bytes
// as they are now, after earlier damage. An extension other than the three named is read as JPEG.
// Listed offsets may lie past the end of a shortened file, which Put tolerates.
std::vector<SizeField> SizeFields(const PictureInput& picture) {
    const std::vector<uint8_t>& b = picture.bytes;
    std::vector<SizeField> fields;
    if (picture.extension == ".bmp") {
        fields = {{2, 4, false},  {10, 4, false}, {14, 4, false}, {18, 4, false}, {22, 4, false},
                  {28, 2, false}, {30, 4, false}, {34, 4, false}, {46, 4, false}};
    } else if (picture.extension == ".png") {
        fields = {{8, 4, true}, {16, 4, true}, {20, 4, true}, {24, 1, true}, {25, 1, true}, {33, 4, true}};
    } else if (picture.extension == ".gif") {
        fields = {{6, 2, false}, {8, 2, false}, {10, 1, false}};
        // Starts past the 6-byte signature and the 7-byte screen descriptor. The bound keeps i +
        // 9, the flags byte, inside the data.
        for (size_t i = 13; i + 9 < b.size(); ++i)
            if (b[i] == 0x2C) {  // an image descriptor: its place, size and flags
                for (size_t f = 1; f <= 7; f += 2) fields.push_back({i + f, 2, false});
                fields.push_back({i + 9, 1, false});
                break;
            }
    } else {
        // JPEG: every marker segment's length, and the frame header's sizes.
        for (size_t i = 2; i + 8 < b.size(); ++i) {
            // In JPEG data FF 00 is an escaped data byte and FF FF is fill, so neither begins a
            // segment.
            if (b[i] != 0xFF || b[i + 1] == 0 || b[i + 1] == 0xFF) continue;
            fields.push_back({i + 2, 2, true});
            // C0 to C2 are the baseline, extended and progressive frame headers, whose sizes
            // follow the two length bytes.
            if (b[i + 1] >= 0xC0 && b[i + 1] <= 0xC2) {
                fields.push_back({i + 4, 1, true});  // precision
                fields.push_back({i + 5, 2, true});  // height
                fields.push_back({i + 7, 2, true});  // width
                fields.push_back({i + 9, 1, true});  // components
            }
        }
    }
    return fields;
}

// PNG checks its header's CRC: keep it right so the damage reaches further.
void MendPngHeaderCrc(PictureInput& picture) {
    std::vector<uint8_t>& b = picture.bytes;
    // The CRC covers the 4-byte type at 12 and the 13 data bytes after it, 17 in all, and so sits
    // at 29 to 32; that takes 33 bytes. If damage moved or changed the IHDR name, the file is left
    // as it is.
    if (picture.extension != ".png" || b.size() < 33 || memcmp(b.data() + 12, "IHDR", 4) != 0) return;
    Put(b, 29, Crc32(b.data() + 12, 17), 4, true);
}

// Applies one kind of damage. Earlier rounds can leave the picture empty, so the kinds that need
// an existing byte check the size first, while insertion and truncation draw from size + 1 and so
// also reach the very end.
void Damage(PictureInput& picture, Random& random) {
    std::vector<uint8_t>& b = picture.bytes;
    const size_t size = b.size();
    switch (random.Below(7)) {
        case 0:  // bit flips
            for (uint32_t n = 1 + random.Below(4); n && size; --n)
                b[random.Below(uint32_t(size))] ^= uint8_t(1u << random.Below(8));
            break;
        case 1: {  // random bytes inserted
            std::vector<uint8_t> extra(1 + random.Below(64));
            for (uint8_t& e : extra) e = uint8_t(random.Next());
            b.insert(b.begin() + random.Below(uint32_t(size + 1)), extra.begin(), extra.end());
            break;
        }
        case 2:  // truncated anywhere
            b.resize(random.Below(uint32_t(size + 1)));
            break;
        case 3: {  // a range taken out
            const size_t from = random.Below(uint32_t(size + 1));
            // The count goes up to size - from, so the range can run to the end but not past it;
            // from == size removes nothing.
            b.erase(b.begin() + from, b.begin() + from + random.Below(uint32_t(size - from + 1)));
            break;
        }
        case 4:  // a limit value anywhere
            if (size) Put(b, random.Below(uint32_t(size)), Limit(random), 1 << random.Below(3), random.OneIn(2));
            break;
        case 5: {  // a declared size at a limit
            const std::vector<SizeField> fields = SizeFields(picture);
            if (!fields.empty()) {
                const SizeField& f = fields[random.Below(uint32_t(fields.size()))];
                Put(b, f.offset, Limit(random), f.width, f.bigEndian);
            }
            break;
        }
        default: {  // a run of bytes repeated (long runs of data, huge counts)
            if (!size) break;
            const size_t from = random.Below(uint32_t(size));
            const size_t length = std::min<size_t>(1 + random.Below(32), size - from);
            // A copy, because inserting into the vector moves its bytes and invalidates iterators
            // into it. With 32 bytes repeated 64 times the picture grows by at most 2048.
            const std::vector<uint8_t> run(b.begin() + from, b.begin() + from + length);
            for (uint32_t n = 1 + random.Below(64); n; --n) b.insert(b.begin() + from, run.begin(), run.end());
            break;
        }
    }
}

std::string RandomText(Random& random, size_t most) {
    static const char kCharacters[] = "abcXYZ019 ._-\\/:%$\"#?*<>|\x01\x7F\xE9";
    std::string text(random.Below(uint32_t(most + 1)), ' ');
    // The - 1 leaves out the literal's terminating zero, so the text never holds a zero byte. It
    // can hold quotes, # and spaces, which may disturb how a line is split.
    for (char& c : text) c = kCharacters[random.Below(sizeof kCharacters - 1)];
    return text;
}

// Numbers a script line may hold: small ones, limits, and words that are none.
std::string ScriptNumber(Random& random) {
    switch (random.Below(6)) {
        // Read as signed, so 0xFFFFFFFF is written as -1 and 0x80000000 as -2147483648.
        case 0: return std::to_string(int32_t(Limit(random)));
        case 1: return std::to_string(-int64_t(random.Below(3)));
        // One hex digit repeated 1 to 9 times; nine of them, as in 0xFFFFFFFFF, no longer fit 32
        // bits.
        case 2: return "0x" + std::string(1 + random.Below(9), "0123456789ABCDEF"[random.Below(16)]);
        // Up to 69999, so some values go just beyond 16 bits. The text may be empty, which leaves
        // the argument out.
        case 3: return random.OneIn(4) ? RandomText(random, 6) : std::to_string(random.Below(70000));
        default: return std::to_string(random.Below(48));
    }
}

std::string ScriptArgument(Random& random) {
    if (random.OneIn(5)) return "\"" + RandomText(random, 40) + "\"";
    return ScriptNumber(random);
}

}  // namespace

// Needs at least one seed file. Works on a copy, so the seeds stay whole for the next input, and
// mends the CRC once, after the last round, since any round may change the header.
PictureInput MakePicture(const PictureSeeds& seeds, Random& random) {
    PictureInput picture = seeds.files[random.Below(uint32_t(seeds.files.size()))];
    for (uint32_t n = 1 + random.Below(3); n; --n) Damage(picture, random);
    MendPngHeaderCrc(picture);
    return picture;
}

EditInput MakeEditStructure(Random& random) {
    static const struct {
        const char* plugin;
        size_t size;
    } kObjects[] = {{"sort", 24}, {"Vistane", 288}, {"Quorvel", 18}};
    const auto& object = kObjects[random.Below(3)];
    EditInput input{object.plugin, {}};
    // The Size field: the layout's, a small or a limit one; the record the
    // host hands over is always at least that long (it owns the record).
    uint32_t size = uint32_t(object.size);
    if (random.OneIn(3)) size = random.Below(uint32_t(object.size) + 16);
    // Masked because the field is 16 bits wide: 0x10000 becomes 0 and 0xFFFFFFFF becomes 0xFFFF.
    // The record's length below is then taken from the same number that is stored.
    if (random.OneIn(8)) size = Limit(random) & 0xFFFF;
    // At least 8 bytes, so the two fields written last, at 0 and 6, always fit. A size of 288
    // gives 288 to 303 bytes.
    input.record.assign(std::max<size_t>(size, 8) + random.Below(16), 0);
    std::vector<uint8_t>& r = input.record;
    if (random.OneIn(4)) {
        for (uint8_t& b : r) b = uint8_t(random.Next());
    } else {
        for (uint32_t n = random.Below(6); n; --n)
            Put(r, 8 + random.Below(uint32_t(object.size - 8)), Limit(random), 1 << random.Below(3), false);
    }
    if (input.plugin == "Vistane" && random.OneIn(2)) {
        const std::string name = random.OneIn(2) ? RandomText(random, 300) : std::string("fuzz-seed.bmp");
        // Names of up to 300 characters can be longer than the room after offset 24, so the copy
        // stops at the record's end.
        for (size_t i = 0; i < name.size() && 24 + i < r.size(); ++i) r[24 + i] = uint8_t(name[i]);
        // Otherwise the name is followed by whatever the steps above left there, which need not be
        // zero.
        if (random.OneIn(2) && 24 + name.size() < r.size()) r[24 + name.size()] = 0;
    }
    // Written last because the random fill above covers the whole record, these fields included.
    Put(r, 0, size, 2, false);
    Put(r, 6, random.OneIn(4) ? Limit(random) : (input.plugin == "Vistane" ? 2 : random.Below(2)), 2, false);
    return input;
}

// The opening lines load the plug-in as p and create object 1; the random lines after them mostly
// address that object. A few carry a bad id, odd arguments or trailing text.
std::vector<std::string> MakeScript(Random& random) {
    static const char* kPlugins[] = {"sort", "Vistane", "Quorvel"};
    static const char* kCommands[] = {"action", "action",  "action",  "condition", "expression", "text",
                                      "handle", "display", "header",  "scroll",    "pixel",      "pixels",
                                      "events", "clear",   "destroy", "create",    "menu",       "code",
                                      "string", "title",   "infos",   "mouse",     "frame",      "load"};
    static const char* kKinds[] = {"conditions", "actions", "expressions", "other"};
    static const char* kHeaderFields[] = {"X", "Y", "HotSpotX", "HotSpotY", "Width", "Height", "Direction", "Z"};
    const char* plugin = kPlugins[random.Below(3)];
    std::vector<std::string> lines = {std::string("load p ") + plugin, "frame 160 120"};
    // A working object first, most of the time, so the lines reach its routines.
    const std::string object = plugin;
    if (object == "Quorvel")
        lines.push_back("create 1 p 10 10 i16@8=" + std::to_string(1 + random.Below(140)) + " i16@10=" +
                        std::to_string(1 + random.Below(100)) + " i16@16=" + std::to_string(random.Below(3)));
    else if (object == "Vistane")
        lines.push_back("create 1 p 10 10 str@24=fuzz-seed.bmp i32@16=" + std::to_string(random.Below(256)));
    else
        lines.push_back("create 1 p 0 0 i32@20=" + std::to_string(random.Below(40)));
    // Draws 8 to 47 commands. The result can be longer, because a mouse command adds up to five
    // lines.
    for (uint32_t n = 8 + random.Below(40); n; --n) {
        const std::string command = kCommands[random.Below(sizeof kCommands / sizeof kCommands[0])];
        std::string line = command;
        const std::string id = random.OneIn(8) ? ScriptNumber(random) : "1";
        if (command == "action" || command == "condition" || command == "expression" || command == "text") {
            uint32_t code = random.Below(50);
            // The actions that open a modal dialog (the worker answers Cancel)
            // take seconds each under Wine: they come ten times as rarely.
            const bool dialog = command == "action" && ((object == "Quorvel" && code >= 14 && code <= 16) ||
                                                        (object == "Vistane" && code == 1));
            // The replacement lies between 17 and 49, clear of the dialog codes 14 to 16 and 1.
            if (dialog && !random.OneIn(10)) code = 17 + random.Below(33);
            line += " " + id + " " + std::to_string(code);
            for (uint32_t a = random.Below(4); a; --a) line += " " + ScriptArgument(random);
        } else if (command == "handle" || command == "display" || command == "destroy") {
            if (random.OneIn(2)) line += " " + id;
        } else if (command == "header") {
            line += " " + id + " " + kHeaderFields[random.Below(8)];
            if (random.OneIn(2)) line += " " + ScriptNumber(random);
        } else if (command == "scroll" || command == "pixel") {
            line += " " + ScriptNumber(random) + " " + ScriptNumber(random);
        } else if (command == "pixels") {
            line += " " + ScriptNumber(random) + " " + ScriptNumber(random) + " " + std::to_string(random.Below(40)) +
                    " " + std::to_string(random.Below(40));
        } else if (command == "create") {
            // Ids 2 to 4 keep new objects apart from object 1, which the other commands rely on.
            line +=
                " " + std::to_string(2 + random.Below(3)) + " p " + ScriptNumber(random) + " " + ScriptNumber(random);
            for (uint32_t f = random.Below(4); f; --f) {
                static const char* kTypes[] = {"i8", "u8", "i16", "u16", "i32", "u32", "str"};
                line += std::string(" ") + kTypes[random.Below(7)] + "@" + std::to_string(random.Below(300)) + "=" +
                        ScriptNumber(random);
            }
            if (random.OneIn(4)) line += " size=" + ScriptNumber(random);
        } else if (command == "menu" || command == "code" || command == "string" || command == "title" ||
                   command == "infos") {
            line += std::string(" p ") + kKinds[random.Below(4)];
            if (command != "menu") line += " " + ScriptNumber(random);
            if (command == "title" && random.OneIn(2)) line += " " + ScriptNumber(random);
        } else if (command == "mouse") {
            // A press is always followed by its release: a held button keeps
            // the Draw object's drag loop waiting, as it would for a user.
            const std::string at = " " + std::to_string(random.Below(170)) + " " + std::to_string(random.Below(130));
            const bool right = random.OneIn(3);
            line = std::string("mouse ") + (right ? "rdown" : "ldown") + at;
            lines.push_back(line);
            for (uint32_t m = random.Below(4); m; --m)
                lines.push_back("mouse move " + std::to_string(random.Below(170)) + " " +
                                std::to_string(random.Below(130)));
            // Releases the button that was pressed, at the place of the press, whatever moves came
            // between. The push at the end of the loop adds this line.
            line = std::string("mouse ") + (right ? "rup" : "lup") + at;
        } else if (command == "frame") {
            line += " " + std::to_string(1 + random.Below(400)) + " " + std::to_string(1 + random.Below(300));
        } else if (command == "load") {
            line += std::string(" q ") + (random.OneIn(2) ? kPlugins[random.Below(3)] : "kernel32.dll");
        }
        // Mouse lines get no trailing text: here the line is the release, and it must stay
        // well-formed for the button to come up.
        if (command != "mouse" && random.OneIn(20)) line += " " + RandomText(random, 10);
        lines.push_back(line);
    }
    return lines;
}

}  // namespace fuzz
