// The `reference` command: an object's whole event menu as the editor shows
// it, for the author's guide. One line an event, fields separated by tabs:
//
//   MENU PATH  CODE  DISPLAY STRING  FLAGS  KIND TITLE  KIND TITLE ...
//
// The path joins the submenu titles and the item's text with " > "; the
// display string is the plug-in's own, flag characters and placeholders
// included; each parameter is its kind number, a space and its title. Texts
// are in UTF-8. Separators print nothing.
#include <string.h>

#include "catalogue.h"
#include "command_helpers.h"
#include "player.h"

namespace player {

namespace {

// What the catalogue exports tell about one event.
struct EventEntry {
    int16_t code = -1;
    int16_t flags = 0;
    std::vector<int16_t> kinds;
};

EventEntry EntryOf(host::Plugin& plugin, host::EventKind kind, intptr_t context, int menuId) {
    EventEntry entry;
    entry.code = int16_t(plugin.Call(OrdinalFor(kind, host::OrdGetConditionCodeFromMenu), {context, menuId}));
    if (entry.code < 0) return entry;
    const int16_t* fields = reinterpret_cast<const int16_t*>(
        plugin.Call(OrdinalFor(kind, host::OrdGetConditionInfos), {context, entry.code}));
    if (!fields) return entry;
    entry.flags = fields[1];
    entry.kinds = ParameterKinds(plugin, fields);
    return entry;
}

std::string TitleOf(host::Plugin& plugin, host::EventKind kind, intptr_t context, int code, int parameter) {
    char buffer[1024] = {};
    const intptr_t bufferArg = reinterpret_cast<intptr_t>(buffer);
    const int ordinal = OrdinalFor(kind, host::OrdGetConditionTitle);
    if (kind == host::EventKind::Expression)
        plugin.Call(ordinal, {context, code, bufferArg, intptr_t(sizeof(buffer))});
    else
        plugin.Call(ordinal, {context, code, parameter, bufferArg, intptr_t(sizeof(buffer))});
    return std::string(buffer, strnlen(buffer, sizeof(buffer)));
}

std::string DisplayStringOf(host::Plugin& plugin, host::EventKind kind, intptr_t context, int code) {
    char buffer[1024] = {};
    plugin.Call(OrdinalFor(kind, host::OrdGetConditionString),
                {context, code, reinterpret_cast<intptr_t>(buffer), intptr_t(sizeof(buffer))});
    return std::string(buffer, strnlen(buffer, sizeof(buffer)));
}

// A menu's commands with the path of submenu titles above each.
void CollectCommands(HMENU menu, const std::string& path, std::vector<std::pair<std::string, int>>& commands) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MenuItem item;
        if (!ReadMenuItem(menu, i, item) || item.separator) continue;
        const std::string here = path.empty() ? std::string(item.text) : path + " > " + item.text;
        if (item.submenu)
            CollectCommands(item.submenu, here, commands);
        else
            commands.emplace_back(here, int(item.id));
    }
}

}  // namespace

void Player::Reference(const Words& w) {
    ExpectCount(w, 3, 3, "reference ALIAS conditions|actions|expressions");
    host::Plugin& plugin = PluginNamed(w[1]);
    const host::EventKind kind = KindNamed(w[2].text);
    const intptr_t context = reinterpret_cast<intptr_t>(host_.Editor());
    HMENU menu = reinterpret_cast<HMENU>(plugin.Call(OrdinalFor(kind, host::OrdGetConditionMenu), {context, 0, 0}));
    if (!menu) return PrintLine("(none)");
    std::vector<std::pair<std::string, int>> commands;
    CollectCommands(menu, std::string(), commands);
    DestroyMenu(menu);

    for (const auto& [path, menuId] : commands) {
        const EventEntry entry = EntryOf(plugin, kind, context, menuId);
        std::string line = path + '\t' + std::to_string(entry.code);
        if (entry.code >= 0) {
            line += '\t' + DisplayStringOf(plugin, kind, context, entry.code) + '\t' + std::to_string(entry.flags);
            for (size_t i = 0; i < entry.kinds.size(); ++i)
                line +=
                    '\t' + std::to_string(entry.kinds[i]) + ' ' + TitleOf(plugin, kind, context, entry.code, int(i));
        }
        PrintLine(Utf8FromSystem(line));
    }
}

}  // namespace player
