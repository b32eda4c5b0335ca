// The player's run-time commands (load, create, the routines, the mouse, the
// frame's pixels, the catalogue) and the helpers its command files share
// (command_helpers.h).
#include "player.h"

#include <string.h>

#include <map>

#include "command_helpers.h"
#include "process_figures.h"
#include "catalogue.h"

namespace player {

// The counts include the command word itself, so a command with two operands, such as "pixel X Y",
// expects 3.
void ExpectCount(const Words& w, size_t least, size_t most, const char* usage) {
    if (w.size() < least || w.size() > most) throw ScriptError(std::string("usage: ") + usage);
}

// Keeps the low 32 bits of the parsed number: a parsed 4294967295 comes out as -1.
int32_t Int(const Word& word, const char* what) { return int32_t(ParseInteger(word.text, what)); }

// Drops what lies above the low 24 bits and pads to six digits, so a block of pixels lines up in
// columns: 0x1FF00AA prints as 0xFF00AA and 7 as 0x000007.
std::string Hex6(Colour colour) {
    char text[16];
    snprintf(text, sizeof(text), "0x%06X", unsigned(colour & 0xFFFFFF));
    return text;
}

// Takes singular and plural alike. The result is also a number that OrdinalFor adds to an ordinal.
host::EventKind KindNamed(const std::string& name) {
    if (name == "conditions" || name == "condition") return host::EventKind::Condition;
    if (name == "actions" || name == "action") return host::EventKind::Action;
    if (name == "expressions" || name == "expression") return host::EventKind::Expression;
    throw ScriptError("bad kind '" + name + "': conditions, actions or expressions");
}

// The numeric value of the kind is the distance from the condition export to its action or
// expression counterpart. The order of EventKind and the order of the export ordinals therefore
// have to stay in step; changing one alone would call the wrong export.
int OrdinalFor(host::EventKind kind, int conditionOrdinal) { return conditionOrdinal + int(kind); }

// Reads the parameter kinds from an infos row, whose layout depends on the interface version. In
// the variable form (0x0300) fields[2] is the count and the kinds start at fields[3]: with 2, 5, 9
// from fields[2] on, the result is 5, 9. In the fixed form fields[2] and fields[3] are the kinds
// themselves, and a zero means no parameter.
std::vector<int16_t> ParameterKinds(host::Plugin& plugin, const int16_t* fields) {
    std::vector<int16_t> kinds;
    if (plugin.InterfaceVersion() == 0x0300) {
        // The count comes from the plug-in, so it is held to 0..8 before it sets how far to read:
        // -1 gives no kinds, 12 gives eight.
        const int count = fields[2] < 0 ? 0 : fields[2] > 8 ? 8 : fields[2];
        kinds.assign(fields + 3, fields + 3 + count);
    } else {
        for (int slot = 2; slot < 4; ++slot)
            if (fields[slot] != 0) kinds.push_back(fields[slot]);
    }
    return kinds;
}

// Looks the item up by position, not by id, since separators and popups need not have an id of
// their own. The item is reset first, so a failed call leaves no text or handle from an earlier
// one.
bool ReadMenuItem(HMENU menu, int position, MenuItem& item) {
    item = MenuItem{};
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    // The text is written straight into the item; the length passed is one less than the array,
    // which keeps its last byte zero.
    info.dwTypeData = item.text;
    info.cch = sizeof(item.text) - 1;
    if (!GetMenuItemInfoA(menu, UINT(position), TRUE, &info)) return false;
    item.separator = (info.fType & MFT_SEPARATOR) != 0;
    item.submenu = info.hSubMenu;
    item.id = info.wID;
    return true;
}

// Walks a menu: one line per item, depth in spaces.
void WalkMenu(HMENU menu, int depth, std::vector<std::string>& lines) {
    // An invalid menu gives a count of -1, so the loop does not run and no lines are added.
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MenuItem item;
        if (!ReadMenuItem(menu, i, item)) continue;
        const std::string indent(size_t(depth), ' ');
        if (item.separator) {
            lines.push_back(indent + "separator");
        } else if (item.submenu) {
            lines.push_back(indent + "popup " + item.text);
            // A popup's items follow its own line one space deeper: "popup Position" at depth 0,
            // then " 101 Set" for a child with id 101.
            WalkMenu(item.submenu, depth + 1, lines);
        } else {
            lines.push_back(indent + std::to_string(item.id) + " " + item.text);
        }
    }
}

// The stream stays the caller's: it has to remain open as long as the Player prints. Answers come
// from a queue from the start, before a plug-in can be loaded and open a dialog.
Player::Player(FILE* out) : out_(out) { host_.AnswerDialogsFromQueue(); }

// Flushing line by line keeps what was printed before a plug-in faults and ends the process, and
// keeps it in order with messages on standard error.
void Player::PrintLine(const std::string& line) {
    fprintf(out_, "%s\n", line.c_str());
    fflush(out_);
}

std::string Player::OutputPath(const std::string& path) const {
    // A path from a root or with a drive stays as it is.
    const bool relative = !path.empty() && path[0] != '\\' && path[0] != '/' && path.find(':') == std::string::npos;
    // The folder is joined as it is, so it has to end in a separator, and an empty one leaves the
    // path alone. With "D:\out\", "a.bmp" becomes "D:\out\a.bmp", while "C:a.bmp" and "\a.bmp"
    // stay unchanged.
    return relative ? outputFolder_ + path : path;
}

// Runs one command line in a fixed order: waiting mouse messages, the command, then the dialogs. A
// line without words does nothing at all, so it does not deliver mouse messages either. Bad input
// leaves as an exception for the caller, which knows the line number.
void Player::Run(const Words& w) {
    if (w.empty()) return;
    const std::string& command = w[0].text;
    // Queued mouse messages reach the window procedures before anything else
    // happens; consecutive mouse commands queue up together.
    if (command != "mouse") host_.PumpMessages();

    // Holds member pointers and no state of a Player, so one table serves every instance. The
    // commands handled below stay out of it because they pass an extra flag or choose between the
    // frame and the editor.
    static const std::map<std::string, void (Player::*)(const Words&)> kCommands = {
        {"load", &Player::Load},           {"frame", &Player::Frame},       {"create", &Player::Create},
        {"destroy", &Player::Destroy},     {"action", &Player::Action},     {"condition", &Player::Condition},
        {"header", &Player::Header},       {"scroll", &Player::Scroll},     {"mouse", &Player::Mouse},
        {"pixel", &Player::Pixel},         {"pixels", &Player::Pixels},     {"save", &Player::Save},
        {"events", &Player::Events},       {"menu", &Player::Menu},         {"code", &Player::Code},
        {"string", &Player::String},       {"title", &Player::Title},       {"infos", &Player::Infos},
        {"reference", &Player::Reference}, {"dialog", &Player::Dialog},     {"edit", &Player::Edit},
        {"record", &Player::Record},       {"editor", &Player::ReadEditor}, {"call", &Player::CallExport},
        {"memory", &Player::Memory},
    };
    if (command == "expression")
        Expression(w, false);
    else if (command == "text")
        Expression(w, true);
    else if (command == "handle")
        HandleOrDisplay(w, false);
    else if (command == "display")
        HandleOrDisplay(w, true);
    else if (command == "clear") {
        ExpectCount(w, 1, 1, "clear");
        readingEditor_ ? host_.ClearEditor() : host_.Clear();
    } else {
        auto found = kCommands.find(command);
        if (found == kCommands.end()) throw ScriptError("unknown command '" + command + "'");
        (this->*found->second)(w);
    }
    // Comes last so that dialogs are reported after the command's own output; a command that
    // throws does not get here.
    ReportDialogs();
}

host::Plugin& Player::PluginNamed(const Word& alias) {
    host::Plugin* plugin = host_.Find(alias.text);
    if (!plugin) throw ScriptError("no plug-in loaded as '" + alias.text + "'");
    return *plugin;
}

// Callers rely on this check: they use the result of host_.Object(id) without testing it for null.
int Player::ObjectId(const Word& word) {
    const int id = Int(word, "object id");
    if (!host_.Object(id)) throw ScriptError("no object " + word.text);
    return id;
}

// Turns the words from `first` on into routine arguments: a quoted word becomes a pointer to its
// characters, another word a 32-bit number. The pointers lead into texts_, so they hold until the
// next call clears it. texts_ must not move its elements when it grows, because a short string may
// keep its characters inside the object.
std::vector<intptr_t> Player::RoutineArguments(const Words& w, size_t first) {
    texts_.clear();
    std::vector<intptr_t> arguments;
    for (size_t i = first; i < w.size(); ++i) {
        if (w[i].quoted) {
            texts_.push_back(w[i].text);
            arguments.push_back(reinterpret_cast<intptr_t>(texts_.back().c_str()));
        } else {
            arguments.push_back(Int(w[i], "argument"));
        }
    }
    return arguments;
}

void Player::Load(const Words& w) {
    ExpectCount(w, 3, 3, "load ALIAS PATH");
    host_.Load(w[1].text, w[2].text);
}

void Player::Frame(const Words& w) {
    // Tested before the count, because the bare word is a form of its own: it changes no frame and
    // just sends reads back from the editor to the frame.
    if (w.size() == 1) {  // read the frame again
        readingEditor_ = false;
        return;
    }
    ExpectCount(w, 3, 4, "frame [W H [COLOUR]]");
    // White when no colour is given.
    const Colour background = w.size() == 4 ? Colour(ParseInteger(w[3].text, "colour")) : 0xFFFFFF;
    host_.SetFrame(Int(w[1], "width"), Int(w[2], "height"), background);
}

void Player::Create(const Words& w) {
    if (w.size() < 5) throw ScriptError("usage: create ID ALIAS X Y [FIELD=VALUE ...]");
    // A fifth operand of "from" selects the other form of the command, which is told apart here
    // before any operand is parsed.
    if (w.size() > 5 && w[5].text == "from") return CreateFromEditor(w);
    const int id = Int(w[1], "object id");
    host::Plugin& plugin = PluginNamed(w[2]);
    const int x = Int(w[3], "x");
    const int y = Int(w[4], "y");
    // The edit structure is built before the host is asked for the object, so a bad field creates
    // nothing.
    PrintLine(std::to_string(host_.Create(id, plugin, x, y, EditStructureFromFields(plugin, w, 5))));
}

// Builds the bytes an object is created from. Size and version start from the plug-in's own infos
// and may be overridden anywhere in the line; the other fields wait in a list, because the buffer
// they go into cannot be made until the final size is known. If a size or version is given twice,
// the last one counts.
std::vector<uint8_t> Player::EditStructureFromFields(host::Plugin& plugin, const Words& w, size_t first) {
    std::vector<FieldAssignment> fields;
    int64_t size = plugin.Infos().EditStructureSize;
    int64_t version = plugin.Infos().EditStructureVersion;
    for (size_t i = first; i < w.size(); ++i) {
        FieldAssignment field = ParseFieldAssignment(w[i]);
        if (field.kind == FieldAssignment::Type::Size)
            size = field.value;
        else if (field.kind == FieldAssignment::Type::Version)
            version = field.value;
        else
            fields.push_back(field);
    }
    // The header must fit, and Size is stored in 16 bits: 65536 would be stored as 0.
    if (size < int64_t(sizeof(EditStructureHeader)) || size > 0xFFFF)
        throw ScriptError("EditStructure size out of range: " + std::to_string(size));
    // Bytes that no field sets stay zero.
    std::vector<uint8_t> edit(size_t(size), 0);
    EditStructureHeader* header = reinterpret_cast<EditStructureHeader*>(edit.data());
    header->Size = uint16_t(size);
    header->Version = uint16_t(version);
    // Applied in script order after the header is filled in, so where two assignments touch the
    // same bytes the later one stands.
    for (const FieldAssignment& field : fields) ApplyField(edit, field);
    return edit;
}

void Player::Destroy(const Words& w) {
    ExpectCount(w, 2, 2, "destroy ID");
    PrintLine(std::to_string(host_.Destroy(ObjectId(w[1]))));
}

// Asks the plug-in for the infos row of one event. The kinds are copied out, so the result does
// not depend on the plug-in's memory. The id must name an existing object.
Player::EventRow Player::RowOf(int id, host::EventKind kind, int code) {
    host::Plugin& plugin = *host_.Object(id)->library;
    const int ordinal = OrdinalFor(kind, host::OrdGetConditionInfos);
    EventRow row;
    if (!plugin.Has(ordinal)) return row;
    const int16_t* fields =
        reinterpret_cast<const int16_t*>(plugin.Call(ordinal, {reinterpret_cast<intptr_t>(host_.Editor()), code}));
    // A row that carries another code counts as not found: asked for 7, a plug-in that answers
    // with row 0 gives no kinds. Both sides are compared as 16-bit numbers.
    if (!fields || fields[0] != int16_t(code)) return row;
    row.found = true;
    row.flags = fields[1];
    row.kinds = ParameterKinds(plugin, fields);
    return row;
}

// A file name goes in quotes, a number without: an argument of the other
// form would reach the routine as a pointer taken for a number, or a number
// taken for a pointer.
void Player::CheckArguments(int id, host::EventKind kind, int code, const Words& w, size_t first) {
    const EventRow row = RowOf(id, kind, code);
    // Stops at the shorter of the two lists, so arguments beyond the row's kinds go unchecked, and
    // without a row none are checked.
    for (size_t i = first; i < w.size() && i - first < row.kinds.size(); ++i) {
        const int16_t parameterKind = row.kinds[i - first];
        const std::string which =
            "parameter " + std::to_string(i - first + 1) + " of " + w[0].text + " " + std::to_string(code);
        if (parameterKind == ParamFileName && !w[i].quoted)
            throw ScriptError(which + " is a file name: write it in double quotes");
        // Kinds in neither group accept both forms.
        const bool number = parameterKind == ParamExpressionInteger || parameterKind == ParamInteger ||
                            parameterKind == ParamComparison || parameterKind == ParamColour;
        if (number && w[i].quoted) throw ScriptError(which + " is a number, not a text");
    }
}

void Player::Action(const Words& w) {
    ExpectCount(w, 3, 5, "action ID CODE [ARG ...]");
    const int id = ObjectId(w[1]);
    const int code = Int(w[2], "code");
    // Comes before the routine is called, so an argument of the wrong form stops the script while
    // the object is still untouched.
    CheckArguments(id, host::EventKind::Action, code, w, 3);
    const std::vector<intptr_t> a = RoutineArguments(w, 3);
    // The routine gets two arguments whatever the script wrote; a missing one is 0. The result is
    // kept as unsigned 16 bits, so one with all bits set prints as 65535, not -1.
    const uint16_t result = host_.Action(id, code, a.size() > 0 ? a[0] : 0, a.size() > 1 ? a[1] : 0);
    PrintLine(std::to_string(result));
}

void Player::Condition(const Words& w) {
    ExpectCount(w, 3, 5, "condition ID CODE [ARG ...]");
    const int id = ObjectId(w[1]);
    const int code = Int(w[2], "code");
    CheckArguments(id, host::EventKind::Condition, code, w, 3);
    const std::vector<intptr_t> a = RoutineArguments(w, 3);
    // Missing arguments are 0 here as well, but the result prints as a signed 32-bit number.
    const int32_t result = host_.Condition(id, code, a.size() > 0 ? a[0] : 0, a.size() > 1 ? a[1] : 0);
    PrintLine(std::to_string(result));
}

// Serves two commands: `expression` prints the result as a number, `text` prints the characters it
// points to. Unlike actions and conditions, an expression may have any number of arguments.
void Player::Expression(const Words& w, bool returnsText) {
    if (w.size() < 3)
        throw ScriptError(returnsText ? "usage: text ID CODE [ARG ...]" : "usage: expression ID CODE [ARG ...]");
    const int id = ObjectId(w[1]);
    const int code = Int(w[2], "code");
    CheckArguments(id, host::EventKind::Expression, code, w, 3);
    // Rows of the variable form say whether the expression returns text;
    // the fixed form's do not, so there the result itself must be a text.
    const bool variableForm = host_.Object(id)->library->InterfaceVersion() == 0x0300;
    // Checked before the call, so an expression that returns a number is not run at all for
    // `text`. Without a row the check is skipped and the result is judged below.
    if (returnsText && variableForm) {
        const EventRow row = RowOf(id, host::EventKind::Expression, code);
        if (row.found && !(row.flags & FlagReturnsText))
            throw ScriptError("expression " + std::to_string(code) + " returns a number, not a text");
    }
    const intptr_t result = host_.Expression(id, code, RoutineArguments(w, 3));
    if (!returnsText) return PrintLine(std::to_string(int32_t(result)));
    // A null result is a valid outcome with its own line, distinct from an empty text, which
    // prints an empty line.
    if (!result) return PrintLine("(none)");
    std::string text;
    // The result may be a plain number, so it is not read as a pointer here; ReadText decides
    // whether it is a text. If it refuses a result of 42, the error names 42.
    if (!host_.ReadText(id, result, text))
        throw ScriptError("expression " + std::to_string(code) + " returned " + std::to_string(int32_t(result)) +
                          ", not a text the host gave out or the object holds");
    PrintLine(text);
}

void Player::HandleOrDisplay(const Words& w, bool display) {
    ExpectCount(w, 1, 2, display ? "display [ID]" : "handle [ID]");
    if (w.size() == 2) {
        const int id = ObjectId(w[1]);
        display ? host_.Display(id) : host_.Handle(id);
    } else {
        display ? host_.DisplayAll() : host_.HandleAll();
    }
}

// The run-time exports that take the instance alone, by name.
void Player::CallExport(const Words& w) {
    ExpectCount(w, 3, 3, "call ID EXPORT");
    static const std::map<std::string, int> kExports = {
        {"HandleRunObject", host::OrdHandleRunObject},     {"DisplayRunObject", host::OrdDisplayRunObject},
        {"ReInitRunObject", host::OrdReInitRunObject},     {"PauseRunObject", host::OrdPauseRunObject},
        {"ContinueRunObject", host::OrdContinueRunObject}, {"SaveBackground", host::OrdSaveBackground},
        {"RestoreBackground", host::OrdRestoreBackground}, {"KillBackground", host::OrdKillBackground},
    };
    // ObjectId has already thrown for an unknown id, so the instance is not null.
    host::Instance* instance = host_.Object(ObjectId(w[1]));
    auto found = kExports.find(w[2].text);
    if (found == kExports.end()) throw ScriptError("no run-time export '" + w[2].text + "' taking the instance alone");
    if (!instance->library->Has(found->second)) throw ScriptError("the plug-in has no " + w[2].text);
    // Goes straight to the plug-in's export, where the commands `handle` and `display` go through
    // the host.
    const intptr_t result = instance->library->Call(found->second, {reinterpret_cast<intptr_t>(instance->Run())});
    // The low 16 bits are the result, read as signed: 0xFFFF prints as -1.
    PrintLine(std::to_string(int16_t(result)));
}

// With three words it prints the field, with four it sets the field and prints nothing. Both ways
// go through one 16-bit slot chosen by name.
void Player::Header(const Words& w) {
    ExpectCount(w, 3, 4, "header ID FIELD [VALUE]");
    host::Instance* instance = host_.Object(ObjectId(w[1]));
    ObjectHeader* header = instance->Header();
    const std::string& field = w[2].text;
    int16_t* slot = nullptr;
    if (field == "X")
        slot = &header->X;
    else if (field == "Y")
        slot = &header->Y;
    else if (field == "HotSpotX")
        slot = &header->HotSpotX;
    else if (field == "HotSpotY")
        slot = &header->HotSpotY;
    else if (field == "Width")
        slot = &header->Width;
    else if (field == "Height")
        slot = &header->Height;
    else if (field == "Direction") {
        // Direction belongs to the longer MovingObjectHeader. An object whose data is shorter has
        // no such bytes, and the slot would point past its end.
        if (instance->data.size() < sizeof(MovingObjectHeader))
            throw ScriptError("this object's header has no Direction");
        slot = reinterpret_cast<int16_t*>(&reinterpret_cast<MovingObjectHeader*>(header)->Direction);
    } else {
        throw ScriptError("bad header field '" + field + "'");
    }
    if (w.size() == 4) {
        // Keeps the low 16 bits: 70000 is stored as 4464.
        int16_t value = int16_t(Int(w[3], "value"));
        memcpy(slot, &value, sizeof(value));
    } else {
        int16_t value;
        memcpy(&value, slot, sizeof(value));
        // Direction is shown unsigned, the others signed: a stored 40000 is -25536 in `value` but
        // prints as 40000.
        PrintLine(field == "Direction" ? std::to_string(uint16_t(value)) : std::to_string(value));
    }
}

void Player::Scroll(const Words& w) {
    ExpectCount(w, 3, 3, "scroll X Y");
    host_.SetScroll(Int(w[1], "x"), Int(w[2], "y"));
}

// Posts the message and does not wait for it. Run pumps the queue before the next command that is
// not `mouse`, so "mouse ldown 10 10" and "mouse move 20 10" arrive together, in order, ahead of a
// following `pixel`.
void Player::Mouse(const Words& w) {
    ExpectCount(w, 4, 5, "mouse move|ldown|lup|rdown|rup X Y [shift]");
    const std::string& what = w[1].text;
    UINT message;
    if (what == "move")
        message = WM_MOUSEMOVE;
    else if (what == "ldown")
        message = WM_LBUTTONDOWN, leftHeld_ = true;
    else if (what == "lup")
        message = WM_LBUTTONUP, leftHeld_ = false;
    else if (what == "rdown")
        message = WM_RBUTTONDOWN, rightHeld_ = true;
    else if (what == "rup")
        message = WM_RBUTTONUP, rightHeld_ = false;
    else
        throw ScriptError("bad mouse message '" + what + "'");
    // Built after the held flags change, as Windows reports it: a press includes its own button
    // and a release does not. With the left button held, ldown gives 1, a move 1 and lup 0. The
    // flags last between commands; shift does not and has to be repeated on the lines that need
    // it.
    WPARAM keys = (leftHeld_ ? MK_LBUTTON : 0) | (rightHeld_ ? MK_RBUTTON : 0);
    if (w.size() == 5) {
        if (w[4].text != "shift") throw ScriptError("bad mouse modifier '" + w[4].text + "'");
        keys |= MK_SHIFT;
    }
    host_.PostMouse(message, Int(w[2], "x"), Int(w[3], "y"), keys);
}

void Player::Pixel(const Words& w) {
    ExpectCount(w, 3, 3, "pixel X Y");
    PrintLine(Hex6(ReadPixel(Int(w[1], "x"), Int(w[2], "y"))));
}

void Player::Pixels(const Words& w) {
    ExpectCount(w, 5, 5, "pixels X Y W H");
    const int x = Int(w[1], "x"), y = Int(w[2], "y"), width = Int(w[3], "width"), height = Int(w[4], "height");
    // At most 4194304 pixels, so 2048 by 2048 still passes. The product is taken in 64 bits,
    // because 100000 by 100000 would overflow 32. A height of 0 prints nothing; a width of 0
    // prints an empty line per row.
    if (width < 0 || height < 0 || int64_t(width) * height > 1 << 22) throw ScriptError("bad block size");
    for (int row = 0; row < height; ++row) {
        std::string line;
        for (int column = 0; column < width; ++column) {
            if (column) line += ' ';
            line += Hex6(ReadPixel(x + column, y + row));
        }
        PrintLine(line);
    }
}

void Player::Save(const Words& w) {
    ExpectCount(w, 2, 2, "save PATH");
    const std::string path = OutputPath(w[1].text);
    const bool saved = readingEditor_ ? host_.SaveEditorBitmap(path) : host_.SaveBitmap(path);
    // Names the path as the script wrote it, without the output folder.
    if (!saved) throw ScriptError("cannot write " + w[1].text);
}

// What the process holds now, for a soak run to follow.
void Player::Memory(const Words& w) {
    ExpectCount(w, 1, 1, "memory");
    const host::ProcessFigures figures = host::MeasureProcess();
    PrintLine("private " + std::to_string(figures.privateBytes) + " handles " + std::to_string(figures.handles) +
              " gdi " + std::to_string(figures.gdiObjects) + " windows " + std::to_string(figures.windows));
}

void Player::Events(const Words& w) {
    ExpectCount(w, 1, 1, "events");
    for (const host::RecordedCall& call : host_.TakeCalls()) PrintLine(host::CallLine(call));
    // Marks the end of the list, so a reader can tell an empty list from missing output.
    PrintLine("end");
}

// Lists a plug-in's menu for one kind. The ids printed here are what `code` takes, and the code it
// prints is what `string`, `title` and `infos` take.
void Player::Menu(const Words& w) {
    ExpectCount(w, 3, 3, "menu ALIAS conditions|actions|expressions");
    host::Plugin& plugin = PluginNamed(w[1]);
    const int ordinal = OrdinalFor(KindNamed(w[2].text), host::OrdGetConditionMenu);
    HMENU menu = reinterpret_cast<HMENU>(plugin.Call(ordinal, {reinterpret_cast<intptr_t>(host_.Editor()), 0, 0}));
    // No menu prints "(none)"; a menu without items prints nothing.
    if (!menu) return PrintLine("(none)");
    std::vector<std::string> lines;
    WalkMenu(menu, 0, lines);
    // Destroys the submenus as well, so the texts are copied into `lines` first. The plug-in has
    // to hand over a fresh menu on each call, as this handle is dead afterwards.
    DestroyMenu(menu);
    for (const std::string& line : lines) PrintLine(line);
}

void Player::Code(const Words& w) {
    ExpectCount(w, 4, 4, "code ALIAS KIND MENUID");
    host::Plugin& plugin = PluginNamed(w[1]);
    const int ordinal = OrdinalFor(KindNamed(w[2].text), host::OrdGetConditionCodeFromMenu);
    const intptr_t result = plugin.Call(ordinal, {reinterpret_cast<intptr_t>(host_.Editor()), Int(w[3], "menu id")});
    PrintLine(std::to_string(int16_t(result)));
}

void Player::String(const Words& w) {
    ExpectCount(w, 4, 4, "string ALIAS KIND CODE");
    host::Plugin& plugin = PluginNamed(w[1]);
    const int ordinal = OrdinalFor(KindNamed(w[2].text), host::OrdGetConditionString);
    // Zeroed, so a plug-in that writes nothing yields an empty line.
    char buffer[1024] = {};
    plugin.Call(ordinal, {reinterpret_cast<intptr_t>(host_.Editor()), Int(w[3], "code"),
                          reinterpret_cast<intptr_t>(buffer), intptr_t(sizeof(buffer))});
    PrintLine(buffer);
}

void Player::Title(const Words& w) {
    ExpectCount(w, 4, 5, "title ALIAS KIND CODE [PARAM]");
    host::Plugin& plugin = PluginNamed(w[1]);
    const host::EventKind kind = KindNamed(w[2].text);
    const int ordinal = OrdinalFor(kind, host::OrdGetConditionTitle);
    const intptr_t context = reinterpret_cast<intptr_t>(host_.Editor());
    const intptr_t code = Int(w[3], "code");
    char buffer[1024] = {};
    const intptr_t bufferArg = reinterpret_cast<intptr_t>(buffer);
    // The expression export has no parameter argument. Passing one would move the buffer and its
    // size one place along, and the plug-in would take the number for the buffer.
    if (kind == host::EventKind::Expression) {
        // An explicit 0 is accepted, since it names the one title there is.
        if (w.size() == 5 && Int(w[4], "parameter") != 0) throw ScriptError("an expression has one title only");
        plugin.Call(ordinal, {context, code, bufferArg, intptr_t(sizeof(buffer))});
    } else {
        // Without a parameter the first title, number 0, is asked for.
        const intptr_t parameter = w.size() == 5 ? Int(w[4], "parameter") : 0;
        plugin.Call(ordinal, {context, code, parameter, bufferArg, intptr_t(sizeof(buffer))});
    }
    PrintLine(buffer);
}

// Prints the row as the plug-in returned it. Unlike RowOf, it does not compare the row's code with
// the one asked for, so a script sees what came back.
void Player::Infos(const Words& w) {
    ExpectCount(w, 4, 4, "infos ALIAS KIND CODE");
    host::Plugin& plugin = PluginNamed(w[1]);
    const int ordinal = OrdinalFor(KindNamed(w[2].text), host::OrdGetConditionInfos);
    const int16_t* fields = reinterpret_cast<const int16_t*>(
        plugin.Call(ordinal, {reinterpret_cast<intptr_t>(host_.Editor()), Int(w[3], "code")}));
    if (!fields) return PrintLine("(none)");
    // Variable rows: Code, EventFlags, ParamCount, kinds, titles. Fixed rows:
    // Code, EventFlags, two kinds, two titles.
    const bool variable = plugin.InterfaceVersion() == 0x0300;
    // Held to 0..8 as in ParameterKinds; it matters for variable rows alone, as in a fixed row
    // this field is a kind.
    const int paramCount = fields[2] < 0 ? 0 : fields[2] > 8 ? 8 : fields[2];
    // Each parameter of a variable row has a kind and a title: two parameters give 3 + 2 * 2 = 7
    // numbers, and the limit of eight gives 19. A fixed row has 6.
    const int count = variable ? 3 + 2 * paramCount : 6;
    std::string line;
    for (int i = 0; i < count; ++i) {
        if (i) line += ' ';
        line += std::to_string(fields[i]);
    }
    PrintLine(line);
}

}  // namespace player
