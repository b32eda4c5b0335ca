// The player's editor commands: objects made and changed through the
// edit-time exports, the dialogs they open answered from a queue, their
// records read back, and run-time instances made from those records.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <map>

#include "command_helpers.h"
#include "player.h"
#include "window_picture.h"

namespace player {

namespace {

// Plugin::Call takes each argument as an intptr_t, so pointers pass through here. Nothing is
// copied or owned: what p points to must outlive the call.
intptr_t Address(const void* p) { return reinterpret_cast<intptr_t>(p); }

// The two values the player's host passes to EnumElts for its functions.
const intptr_t kEnumParam1 = 0x11111111;
const intptr_t kEnumParam2 = 0x22222222;

// The commands the stand-in host's object popup menu offers before the
// plug-in adds or removes any.
const struct {
    UINT id;
    const char* text;
} kHostPopupCommands[] = {
    {2001, "Cut"},          {2002, "Copy"},  {2003, "Delete"},
    {2004, "Edit picture"}, {2005, "Align"}, {2006, "Edit animations"},
    {2020, "Setup"},
};

// The bytes of a packed bitmap (header, palette, pixels) as its header
// counts them, at most `available`.
size_t PackedBitmapBytes(const uint8_t* bitmap, size_t available) {
    // 0 tells the caller that not even a header fits. The header is then copied out, since the
    // bytes need not be aligned for it.
    if (available < sizeof(BITMAPINFOHEADER)) return 0;
    BITMAPINFOHEADER header;
    memcpy(&header, bitmap, sizeof header);
    const int64_t bits = header.biBitCount;
    // Up to 8 bits the palette counts as full, 4 bytes for each of 2^bits colours: 1024 bytes at 8
    // bits. Deeper bitmaps count none.
    const int64_t palette = bits <= 8 ? 4 * (int64_t(1) << bits) : 0;
    // A negative height marks a top-down bitmap, so only its magnitude counts. Widening to 64 bits
    // first keeps the lowest 32-bit value from overflowing.
    const int64_t width = std::abs(int64_t(header.biWidth)), height = std::abs(int64_t(header.biHeight));
    // Each row is padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 words, 16 bytes.
    const int64_t pixels = (bits * width + 31) / 32 * 4 * height;
    return size_t(std::min<int64_t>(int64_t(sizeof header) + palette + pixels, int64_t(available)));
}

// Puts a file header in front of the packed bitmap and writes the bitmap as it stands. bytes must
// cover at least the BITMAPINFOHEADER, which is read here without a check.
bool WriteBitmapFile(const std::string& path, const uint8_t* bitmap, size_t bytes) {
    BITMAPINFOHEADER header;
    memcpy(&header, bitmap, sizeof header);
    BITMAPFILEHEADER file = {};
    // The letters "BM", low byte first, which open every bitmap file.
    file.bfType = 0x4D42;
    file.bfSize = DWORD(sizeof file + bytes);
    const int64_t bits = header.biBitCount;
    // The pixels start after both headers and the palette: 14 + 40 + 1024 = 1078 at 8 bits. The
    // palette rule must stay the same as in PackedBitmapBytes.
    file.bfOffBits = DWORD(sizeof file + sizeof header + (bits <= 8 ? 4 * (size_t(1) << bits) : 0));
    FILE* out = fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool ok = fwrite(&file, sizeof file, 1, out) == 1 && fwrite(bitmap, bytes, 1, out) == 1;
    // fclose stands first so that the file is closed even after a failed write. Its own result
    // counts too, because buffered bytes may reach the disk only then.
    return fclose(out) == 0 && ok;
}

}  // namespace

// Turns the id word of a command into the host's object, so handlers need no null check. The host
// keeps ownership of what the reference names.
host::EditorObject& Player::EditorObjectNamed(const Word& word) {
    const int id = Int(word, "editor object id");
    host::EditorObject* object = host_.EditorObjectById(id);
    if (!object) throw ScriptError("no editor object " + word.text);
    return *object;
}

// Unanswered dialogs are only noted on stderr. Of the other reports, the first becomes a
// ScriptError and later ones are dropped.
void Player::ReportDialogs() {
    std::string error;
    for (const host::DialogReport& report : host_.TakeDialogReports()) {
        if (report.what == host::DialogReport::Kind::Unanswered) {
            fprintf(stderr, "%s\n", report.text.c_str());
            fflush(stderr);
        } else if (error.empty()) {
            error = report.text;
        }
    }
    // Thrown after the loop, so an error early in the list does not hide the unanswered dialogs
    // behind it.
    if (!error.empty()) throw ScriptError(error);
}

// Chooses between the editor's picture and the running one by the flag that ReadEditor sets.
Colour Player::ReadPixel(int x, int y) { return readingEditor_ ? host_.EditorPixel(x, y) : host_.Pixel(x, y); }

void Player::ReadEditor(const Words& w) {
    ExpectCount(w, 1, 1, "editor");
    readingEditor_ = true;
}

void Player::Dialog(const Words& w) {
    host::DialogAnswer answer;
    for (size_t i = 1; i < w.size(); ++i) {
        const std::string& item = w[i].text;
        const size_t equals = item.find('=');
        if (equals == std::string::npos || equals == 0)
            throw ScriptError("bad dialog answer '" + item +
                              "': ID=TEXT, ID=on|off, file=PATH, press=ID|none or shot=PATH");
        const std::string key = item.substr(0, equals), value = item.substr(equals + 1);
        if (key == "file") {
            answer.hasFile = true;
            answer.file = value;
        } else if (key == "press" && value == "none") {
            answer.pressNothing = true;
        } else if (key == "press") {
            answer.press = Int(Word{value, false}, "button id");
        } else if (key == "shot") {
            answer.look = ShotOfDialog(OutputPath(value));
        } else {
            answer.controls.emplace_back(Int(Word{key, false}, "control id"), value);
        }
    }
    host_.QueueDialogAnswer(std::move(answer));
}

void Player::Edit(const Words& w) {
    static const std::map<std::string, void (Player::*)(const Words&)> kEditCommands = {
        {"create", &Player::EditCreate},     {"popup", &Player::EditPopup},     {"modify", &Player::EditModify},
        {"rect", &Player::EditRect},         {"display", &Player::EditDisplay}, {"usesfile", &Player::EditUsesFile},
        {"fromfile", &Player::EditFromFile}, {"convert", &Player::EditConvert}, {"names", &Player::EditNames},
        {"icon", &Player::EditIcon},         {"desc", &Player::EditDesc},       {"popupmenu", &Player::EditPopupMenu},
        {"load", &Player::EditLoad},         {"call", &Player::EditCall},       {"enum", &Player::EditEnum},
        {"remove", &Player::EditRemove},
    };
    if (w.size() < 2)
        throw ScriptError(
            "usage: edit create|load|popup|modify|rect|display|usesfile|fromfile|convert|names|enum|icon|desc|"
            "popupmenu|call ...");
    auto found = kEditCommands.find(w[1].text);
    if (found == kEditCommands.end()) throw ScriptError("unknown edit command '" + w[1].text + "'");
    (this->*found->second)(w);
}

// A new object's record, as the host gives it to CreateObject and
// CreateFromFile: zero-filled and as long as the plug-in's largest record,
// whatever its Size field says (the object writes its defaults all over it).
std::vector<uint8_t> Player::NewRecord(host::Plugin& plugin, const Words& w, size_t first) {
    std::vector<uint8_t> record = EditStructureFromFields(plugin, w, first);
    if (record.size() < plugin.Infos().EditStructureSize) record.resize(plugin.Infos().EditStructureSize, 0);
    return record;
}

void Player::EditCreate(const Words& w) {
    if (w.size() < 4) throw ScriptError("usage: edit create ID ALIAS [FIELD=VALUE ...]");
    const int id = Int(w[2], "editor object id");
    host::Plugin& plugin = PluginNamed(w[3]);
    host::EditorObject& object = host_.AddEditorObject(id, plugin, NewRecord(plugin, w, 4));
    const intptr_t result = plugin.Call(host::OrdCreateObject, {Address(host_.Editor()), 0, Address(object.Data())});
    PrintLine(std::to_string(int32_t(result)));
}

void Player::EditLoad(const Words& w) {
    if (w.size() < 4) throw ScriptError("usage: edit load ID ALIAS [FIELD=VALUE ...]");
    host::Plugin& plugin = PluginNamed(w[3]);
    host_.AddEditorObject(Int(w[2], "editor object id"), plugin,
                          host::HandedRecord(EditStructureFromFields(plugin, w, 4), plugin.Infos().EditStructureSize));
}

// The edit-time exports that take only the editor's context, values no
// plug-in uses and, for some, the object's record: called with the argument
// count of the interface. Exports without a result print nothing (what they
// leave in the result register means nothing).
void Player::EditCall(const Words& w) {
    ExpectCount(w, 4, 5, "edit call ALIAS EXPORT [ID]");
    struct Shape {
        int ordinal;
        // The full length of the argument list. Slots that neither the context nor the record
        // fills are passed as 0.
        int arguments;
        bool contextFirst;
        int recordAt;  // the argument that carries the record, or -1
        bool hasResult;
    };
    static const std::map<std::string, Shape> kExports = {
        {"GetInfos", {host::OrdGetInfos, 1, false, -1, true}},
        {"DefaultOI", {host::OrdDefaultOI, 2, false, -1, false}},
        {"InitObject", {host::OrdInitObject, 4, false, -1, false}},
        {"ReinitObject", {host::OrdReinitObject, 4, false, -1, false}},
        {"LoadObject", {host::OrdLoadObject, 4, true, -1, true}},
        {"UnloadObject", {host::OrdUnloadObject, 3, true, -1, false}},
        {"PutObject", {host::OrdPutObject, 4, true, -1, false}},
        {"RemoveObject", {host::OrdRemoveObject, 4, true, 2, false}},
        {"RebuildExt", {host::OrdRebuildExt, 6, false, -1, true}},
        {"EndModifyObject", {host::OrdEndModifyObject, 3, true, -1, false}},
        {"GetObjectCursor", {host::OrdGetObjectCursor, 4, true, -1, true}},
        {"IsTransparent", {host::OrdIsTransparent, 5, false, -1, true}},
        {"PrepareToWriteObject", {host::OrdPrepareToWriteObject, 3, true, -1, false}},
        {"InitParameter", {host::OrdInitParameter, 3, true, -1, true}},
        {"EditParameter", {host::OrdEditParameter, 3, true, -1, true}},
        {"GetParameterString", {host::OrdGetParameterString, 4, true, -1, true}},
    };
    host::Plugin& plugin = PluginNamed(w[2]);
    const std::string& name = w[3].text;
    // Handled before the lookup because it needs five text buffers, which a Shape cannot describe.
    if (name == "GetObjInfos") return EditObjInfos(plugin);
    auto found = kExports.find(name);
    if (found == kExports.end()) throw ScriptError("edit call cannot call '" + name + "'");
    const Shape& shape = found->second;
    if (!plugin.Has(shape.ordinal)) throw ScriptError("the plug-in has no " + name);
    // For RemoveObject this ends as context, 0, record, 0: four arguments, context first, record
    // at index 2.
    std::vector<intptr_t> arguments(size_t(shape.arguments), 0);
    if (shape.contextFirst) arguments[0] = Address(host_.Editor());
    if (shape.recordAt >= 0) {
        // ExpectCount lets the ID be left out, so the exports that need a record check for it
        // here. For the others a fifth word is ignored.
        if (w.size() != 5) throw ScriptError(name + " needs an editor object: edit call ALIAS " + name + " ID");
        arguments[size_t(shape.recordAt)] = Address(EditorObjectNamed(w[4]).Data());
    }
    const intptr_t result = plugin.Call(shape.ordinal, arguments);
    if (shape.hasResult) PrintLine(std::to_string(int32_t(result)));
}

// GetObjInfos: the result of the last load, then the five texts.
void Player::EditObjInfos(host::Plugin& plugin) {
    // Zeroed, so a text the plug-in leaves alone prints as an empty line. The strnlen below stops
    // at 256 bytes should a text fill its buffer without a NUL.
    char texts[5][256] = {};
    const intptr_t result =
        plugin.Call(host::OrdGetObjInfos, {Address(host_.Editor()), 0, Address(texts[0]), Address(texts[1]),
                                           Address(texts[2]), Address(texts[3]), Address(texts[4])});
    PrintLine(std::to_string(int32_t(result)));
    for (const char* text : texts) PrintLine(std::string(text, strnlen(text, sizeof(texts[0]))));
}

// Goes through the object's own library, so no ALIAS is needed. The plug-in gets the stored record
// itself, and its changes stay for Record or CreateFromEditor to read.
void Player::EditPopup(const Words& w) {
    ExpectCount(w, 4, 4, "edit popup ID COMMAND");
    host::EditorObject& object = EditorObjectNamed(w[2]);
    const intptr_t result = object.library->Call(
        host::OrdSelectPopup, {Address(host_.Editor()), Int(w[3], "command"), 0, 0, Address(object.Data()), 0, 0});
    PrintLine(std::to_string(int32_t(result)));
}

void Player::EditModify(const Words& w) {
    ExpectCount(w, 6, 6, "edit modify ID KIND W H");
    host::EditorObject& object = EditorObjectNamed(w[2]);
    // The host's size record: the new width at offset 4, the height at 6.
    const int16_t sizeRecord[4] = {0, 0, int16_t(Int(w[4], "width")), int16_t(Int(w[5], "height"))};
    object.library->Call(host::OrdModifyObject, {Address(host_.Editor()), Address(object.Data()), 0, 0,
                                                 Int(w[3], "change kind"), Address(sizeRecord)});
}

void Player::EditRect(const Words& w) {
    ExpectCount(w, 5, 5, "edit rect ID L T");
    host::EditorObject& object = EditorObjectNamed(w[2]);
    // Left and top go in from the script, right and bottom start at 0. All four are printed as the
    // plug-in leaves them, so a moved corner shows as well.
    RECT rect = {Int(w[3], "left"), Int(w[4], "top"), 0, 0};
    object.library->Call(host::OrdGetObjectRect, {Address(host_.Editor()), Address(&rect), 0, Address(object.Data())});
    PrintLine(std::to_string(rect.left) + " " + std::to_string(rect.top) + " " + std::to_string(rect.right) + " " +
              std::to_string(rect.bottom));
}

// All four edges come from the script, unlike in EditRect, and nothing is printed.
void Player::EditDisplay(const Words& w) {
    ExpectCount(w, 7, 7, "edit display ID L T R B");
    host::EditorObject& object = EditorObjectNamed(w[2]);
    const RECT rect = {Int(w[3], "left"), Int(w[4], "top"), Int(w[5], "right"), Int(w[6], "bottom")};
    object.library->Call(host::OrdEditorDisplay,
                         {Address(host_.Editor()), 0, 0, Address(object.Data()), Address(&rect)});
}

// Asks the plug-in about a path alone; no editor object is involved. The text belongs to the word,
// which outlives the call.
void Player::EditUsesFile(const Words& w) {
    ExpectCount(w, 4, 4, "edit usesfile ALIAS PATH");
    const intptr_t result = PluginNamed(w[2]).Call(host::OrdUsesFile, {Address(w[3].text.c_str())});
    PrintLine(std::to_string(int32_t(result)));
}

void Player::EditFromFile(const Words& w) {
    ExpectCount(w, 5, 5, "edit fromfile ID ALIAS PATH");
    const int id = Int(w[2], "editor object id");
    host::Plugin& plugin = PluginNamed(w[3]);
    host::EditorObject& object = host_.AddEditorObject(id, plugin, NewRecord(plugin, w, w.size()));
    plugin.Call(host::OrdCreateFromFile, {Address(w[4].text.c_str()), Address(object.Data())});
}

void Player::EditRemove(const Words& w) {
    ExpectCount(w, 3, 3, "edit remove ID");
    host_.RemoveEditorObject(EditorObjectNamed(w[2]).id);
}

void Player::EditConvert(const Words& w) {
    ExpectCount(w, 3, 3, "edit convert ID");
    const host::EditorObject& object = EditorObjectNamed(w[2]);
    // The header is read only after the conversion, through the object's record member, so the
    // size and version printed are those of the converted record. "none" means the host reported
    // no conversion.
    if (!host_.ConvertEditorObject(object.id)) return PrintLine("none");
    EditStructureHeader header;
    memcpy(&header, object.record.data(), sizeof header);
    PrintLine(std::to_string(header.Size) + " " + std::to_string(header.Version));
}

void Player::EditNames(const Words& w) {
    ExpectCount(w, 3, 4, "edit names ID [NEWPATH]");
    const host::EditorObject& object = EditorObjectNamed(w[2]);
    // The word count decides whether a new path is passed, not the text: an empty fourth word is
    // still a rewrite, while no fourth word passes a null pointer and only lists the names.
    const std::string rewrite = w.size() == 4 ? w[3].text : std::string();
    const std::vector<std::string> names = host_.UpdateEditorFileNames(object.id, w.size() == 4 ? &rewrite : nullptr);
    if (names.empty()) return PrintLine("(none)");
    for (const std::string& name : names) PrintLine(name);
}

// EnumElts with the host's image functions: a line per call they received
// (which function, where its pointer lies in the record, the number there,
// the other three arguments, its answer), then the export's result. The
// host passes two values of its own, the same in every run.
void Player::EditEnum(const Words& w) {
    ExpectCount(w, 3, 5, "edit enum ID [ANSWER [NUMBER]]");
    const host::EditorObject& object = EditorObjectNamed(w[2]);
    if (!object.library->Has(host::OrdEnumElts)) throw ScriptError("the plug-in has no EnumElts");
    const intptr_t answer = w.size() >= 4 ? Int(w[3], "answer") : 0;
    // -1 stands for "no new number". It lies outside the accepted range, so a script cannot give
    // it by hand. The number comes after the answer, so setting it means giving the answer as
    // well.
    int32_t renumber = -1;
    if (w.size() == 5) {
        renumber = Int(w[4], "image number");
        if (renumber < 0 || renumber > 0xFFFF) throw ScriptError("an image number is 0 to 65535: " + w[4].text);
    }
    const host::ImageEnumeration done =
        host_.EnumerateEditorImages(object.id, kEnumParam1, kEnumParam2, answer, renumber);
    // A line reads like "enum 24 7 0 0x11111111 0x22222222 -> 0": a pointer at offset 24 of the
    // record, holding image 7. A negative offset prints as "outside". Values are cut to 32 bits so
    // that the text does not depend on the pointer size.
    for (const host::ImageEnumCall& call : done.calls) {
        char line[160];
        snprintf(line, sizeof line, "%s %s %u %ld 0x%08lX 0x%08lX -> %ld",
                 call.what == host::ImageEnumCall::Kind::Enum ? "enum" : "undo",
                 call.offset < 0 ? "outside" : std::to_string(call.offset).c_str(), unsigned(call.image),
                 long(int32_t(call.second)), static_cast<unsigned long>(uint32_t(call.param1)),
                 static_cast<unsigned long>(uint32_t(call.param2)), long(int32_t(call.answer)));
        PrintLine(line);
    }
    PrintLine(std::to_string(int32_t(done.result)));
}

void Player::EditIcon(const Words& w) {
    ExpectCount(w, 4, 5, "edit icon ALIAS PATH [ID]");
    host::Plugin& plugin = PluginNamed(w[2]);
    void* record = nullptr;
    if (w.size() == 5) {
        host::EditorObject& object = EditorObjectNamed(w[4]);
        if (object.library != &plugin) throw ScriptError("editor object " + w[4].text + " is not of " + w[2].text);
        record = object.Data();
    }
    std::vector<uint8_t> icon(4096, 0);
    char name[64] = {};
    const intptr_t result = plugin.Call(
        host::OrdMakeIcon, {Address(host_.Editor()), Address(icon.data()), Address(name), 0, Address(record)});
    PrintLine(std::to_string(int32_t(result)));
    PrintLine(name[0] ? std::string(name, strnlen(name, sizeof name)) : "(none)");
    if (int32_t(result) != 0) return;
    const size_t bytes = PackedBitmapBytes(icon.data(), icon.size());
    if (bytes == 0 || !WriteBitmapFile(OutputPath(w[3].text), icon.data(), bytes))
        throw ScriptError("cannot write " + w[3].text);
}

void Player::EditDesc(const Words& w) {
    ExpectCount(w, 4, 4, "edit desc ALIAS TEXT");
    // Zeroed, so a plug-in that writes nothing yields an empty line.
    char text[1024] = {};
    PluginNamed(w[2]).Call(host::OrdGetDesc,
                           {Address(host_.Editor()), Address(text), 0, Address(w[3].text.c_str()), 0, 0});
    PrintLine(std::string(text, strnlen(text, sizeof text)));
}

void Player::EditPopupMenu(const Words& w) {
    ExpectCount(w, 3, 3, "edit popupmenu ALIAS");
    host::Plugin& plugin = PluginNamed(w[2]);
    HMENU menu = CreatePopupMenu();
    if (!menu) throw ScriptError("cannot make a menu");
    // The host's commands go in before the call, so the plug-in can remove or disable them as well
    // as append its own.
    for (const auto& command : kHostPopupCommands) AppendMenuA(menu, MF_STRING, command.id, command.text);
    try {
        plugin.Call(host::OrdAppendPopup, {Address(host_.Editor()), Address(menu), 0, 0, 0});
    } catch (...) {
        // A menu handle has no destructor to release it, so it is destroyed here before the error
        // travels on.
        DestroyMenu(menu);
        throw;
    }
    // The lines are copies of the menu's text, so the menu can be destroyed before the first one
    // is printed.
    std::vector<std::string> lines;
    WalkMenu(menu, 0, lines);
    DestroyMenu(menu);
    for (const std::string& line : lines) PrintLine(line);
}

// Reads the record without changing it: "u16@4" prints two bytes from offset 4, "str@8" a text,
// "size" the length in bytes.
void Player::Record(const Words& w) {
    ExpectCount(w, 3, 3, "record ID TYPE@OFFSET|size");
    const host::EditorObject& object = EditorObjectNamed(w[1]);
    const std::vector<uint8_t>& record = object.record;
    const std::string& field = w[2].text;
    if (field == "size") return PrintLine(std::to_string(record.size()));
    const size_t at = field.find('@');
    if (at == std::string::npos) throw ScriptError("bad field '" + field + "': TYPE@OFFSET or size");
    const std::string type = field.substr(0, at);
    const int64_t offset = ParseInteger(field.substr(at + 1), "field offset");
    // An offset equal to the size is refused too, so at least one byte is left from here on, even
    // for "str".
    if (offset < 0 || size_t(offset) >= record.size()) throw ScriptError("field offset outside the record: " + field);
    const uint8_t* start = record.data() + offset;
    const size_t left = record.size() - size_t(offset);
    if (type == "str") {
        // Up to the NUL, or to the record's end when there is none.
        return PrintLine(
            std::string(reinterpret_cast<const char*>(start), strnlen(reinterpret_cast<const char*>(start), left)));
    }
    const size_t width = type == "i8" || type == "u8"     ? 1
                         : type == "i16" || type == "u16" ? 2
                         : type == "i32" || type == "u32" ? 4
                                                          : 0;
    if (width == 0) throw ScriptError("bad field type '" + type + "'");
    // In a record of 10 bytes, i32@8 has only 2 bytes left and is refused, while i16@8 just fits.
    if (width > left) throw ScriptError("field does not fit the record: " + field);
    uint32_t value = 0;
    // Put together byte by byte, low byte first, so the offset need not be aligned: bytes 34 12 in
    // hexadecimal give 0x1234, printed as 4660.
    for (size_t b = 0; b < width; ++b) value |= uint32_t(start[b]) << (8 * b);
    if (type[0] == 'u') return PrintLine(std::to_string(value));
    // Narrowing to the field's own width brings back the sign: a byte of 0xFF prints as 255 for u8
    // and as -1 for i8.
    const int64_t signedValue = width == 1 ? int8_t(value) : width == 2 ? int16_t(value) : int32_t(value);
    PrintLine(std::to_string(signedValue));
}

// Hands the host the editor record as it stands now, with whatever the edit commands before it
// changed. The first ID names the new run-time object, the last one the editor object; they are
// looked up separately and may be equal.
void Player::CreateFromEditor(const Words& w) {
    ExpectCount(w, 7, 7, "create ID ALIAS X Y from ID");
    const int id = Int(w[1], "object id");
    host::Plugin& plugin = PluginNamed(w[2]);
    const host::EditorObject& object = EditorObjectNamed(w[6]);
    PrintLine(std::to_string(host_.Create(id, plugin, Int(w[3], "x"), Int(w[4], "y"), object.record)));
}

}  // namespace player
