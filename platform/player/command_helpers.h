// Small helpers the player's command files share.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "host.h"
#include "script.h"

namespace player {

using Words = std::vector<Word>;

// Throws ScriptError with the usage unless least <= words <= most.
void ExpectCount(const Words& w, size_t least, size_t most, const char* usage);
// A word as a 32-bit integer (decimal or 0x hexadecimal).
int32_t Int(const Word& word, const char* what);
// A colour as 0xBBGGRR.
std::string Hex6(Colour colour);
host::EventKind KindNamed(const std::string& name);
int OrdinalFor(host::EventKind kind, int conditionOrdinal);
// The parameter kinds of an event's infos record (code, flags, then the
// kinds): a count and at most eight kinds in the current interface, two
// slots, 0 when unused, in the older one.
std::vector<int16_t> ParameterKinds(host::Plugin& plugin, const int16_t* fields);
// One item of a menu, as the walks below read it.
struct MenuItem {
    char text[256] = {};
    bool separator = false;
    HMENU submenu = nullptr;
    UINT id = 0;
};
// The item at a position; false when the menu has none there.
bool ReadMenuItem(HMENU menu, int position, MenuItem& item);
// A menu, one line per item ("ID TEXT", "separator", "popup TEXT"),
// submenus indented by one space per level.
void WalkMenu(HMENU menu, int depth, std::vector<std::string>& lines);
// A text in the system's code page, as the plug-ins keep theirs ("Set Angle
// to %0°"), in UTF-8 (sentence.cpp).
std::string Utf8FromSystem(const std::string& text);

}  // namespace player
