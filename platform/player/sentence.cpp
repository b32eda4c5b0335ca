// The event a script line calls, worded as the event editor shows it.
#include <string.h>

#include "catalogue.h"
#include "command_helpers.h"
#include "player.h"

namespace player {

namespace {

// Replaces the first `mark` at or after `from` by `text`; returns where the
// search goes on, or npos when there was none.
size_t ReplaceNext(std::string& sentence, const std::string& mark, const std::string& text, size_t from) {
    const size_t at = sentence.find(mark, from);
    if (at == std::string::npos) return at;
    sentence.replace(at, mark.size(), text);
    return at + text.size();
}

// Blanks left by a parameter shown as nothing, folded.
std::string Tidied(const std::string& text) {
    std::string tidy;
    for (char c : text)
        if (c != ' ' || (!tidy.empty() && tidy.back() != ' ')) tidy += c;
    while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
    return tidy;
}

}  // namespace

std::string Utf8FromSystem(const std::string& text) {
    const int wide = MultiByteToWideChar(CP_ACP, 0, text.c_str(), int(text.size()), nullptr, 0);
    if (wide <= 0) return text;
    std::wstring units(size_t(wide), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), int(text.size()), &units[0], wide);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, units.c_str(), wide, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return text;
    std::string utf8(size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, units.c_str(), wide, &utf8[0], bytes, nullptr, nullptr);
    return utf8;
}

std::string Player::Sentence(const Words& w) {
    if (w.size() < 3) return std::string();
    const std::string& command = w[0].text;
    host::EventKind kind;
    if (command == "action")
        kind = host::EventKind::Action;
    else if (command == "condition")
        kind = host::EventKind::Condition;
    else if (command == "expression" || command == "text")
        kind = host::EventKind::Expression;
    else
        return std::string();
    try {
        const int id = ObjectId(w[1]);
        const int code = Int(w[2], "code");
        const EventRow row = RowOf(id, kind, code);
        if (!row.found) return std::string();
        host::Plugin& plugin = *host_.Object(id)->library;
        char buffer[512] = {};
        plugin.Call(OrdinalFor(kind, host::OrdGetConditionString),
                    {reinterpret_cast<intptr_t>(host_.Editor()), code, reinterpret_cast<intptr_t>(buffer),
                     intptr_t(sizeof(buffer))});
        std::string sentence(buffer, strnlen(buffer, sizeof(buffer)));

        std::vector<std::string> arguments;
        for (size_t i = 3; i < w.size(); ++i) {
            const bool comparison = i - 3 < row.kinds.size() && row.kinds[i - 3] == ParamComparison;
            arguments.push_back(comparison ? std::string() : w[i].quoted ? '"' + w[i].text + '"' : w[i].text);
        }
        while (arguments.size() < row.kinds.size())
            arguments.push_back(row.kinds[arguments.size()] == ParamComparison ? "" : "?");

        if (kind == host::EventKind::Expression) {
            // The name as a formula writes it: "GetSort(" with its arguments.
            std::string list;
            for (const std::string& argument : arguments) list += (list.empty() ? "" : ", ") + argument;
            return Utf8FromSystem(sentence + list + ")");
        }
        const bool flagged = sentence.size() >= 2 && strchr("01", sentence[0]) && strchr("01", sentence[1]);
        if (flagged) {
            // Two flag characters: the object's name first when the first is 1,
            // then the parameters, each in place of a "%s".
            const bool namesObject = sentence[0] == '1';
            sentence.erase(0, 2);
            size_t from = 0;
            if (namesObject) from = ReplaceNext(sentence, "%s", "object " + w[1].text, from);
            for (const std::string& argument : arguments)
                if (from != std::string::npos) from = ReplaceNext(sentence, "%s", argument, from);
        } else {
            // "%0" and "%1" stand for the first and the second parameter.
            for (size_t i = 0; i < arguments.size() && i < 2; ++i)
                ReplaceNext(sentence, "%" + std::to_string(i), arguments[i], 0);
        }
        return Utf8FromSystem(Tidied(sentence));
    } catch (const std::exception&) { return std::string(); }
}

}  // namespace player
