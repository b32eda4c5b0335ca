// Plays script commands against the stand-in host and prints what they yield,
// one value a line, so an expected-output file can be compared line by line.
#pragma once

#include <stdio.h>

#include <deque>
#include <string>
#include <vector>

#include "host.h"
#include "script.h"

namespace player {

class Player {
public:
    explicit Player(FILE* out);

    // Runs one command; throws ScriptError (or std::runtime_error) for a bad
    // command or argument.
    void Run(const std::vector<Word>& words);

    // Where the files a script writes (`save`, `edit icon`, `dialog shot=`)
    // go when their path is relative: this folder (ending in a separator),
    // or the current folder, the script's own, when none is given. A scene
    // in the sources can so write its pictures into a build.
    void SetOutputFolder(std::string folder) { outputFolder_ = std::move(folder); }

    // The event an action, condition, expression or text line calls, as the
    // event editor words it, with the line's arguments in place of the
    // parameters ("Sort array increasing from 1 to 5", "GetSort(1)"), in
    // UTF-8; empty for other lines and for events the object lacks. For the
    // walk-through (sentence.cpp).
    std::string Sentence(const std::vector<Word>& words);

private:
    void Load(const std::vector<Word>& w);
    void Frame(const std::vector<Word>& w);
    void Create(const std::vector<Word>& w);
    void Destroy(const std::vector<Word>& w);
    void Action(const std::vector<Word>& w);
    void Condition(const std::vector<Word>& w);
    void Expression(const std::vector<Word>& w, bool returnsText);
    void HandleOrDisplay(const std::vector<Word>& w, bool display);
    void Header(const std::vector<Word>& w);
    void Scroll(const std::vector<Word>& w);
    void Mouse(const std::vector<Word>& w);
    void Pixel(const std::vector<Word>& w);
    void Pixels(const std::vector<Word>& w);
    void Save(const std::vector<Word>& w);
    void Events(const std::vector<Word>& w);
    void Memory(const std::vector<Word>& w);
    void Menu(const std::vector<Word>& w);
    void Code(const std::vector<Word>& w);
    void String(const std::vector<Word>& w);
    void Title(const std::vector<Word>& w);
    void Infos(const std::vector<Word>& w);
    void Reference(const std::vector<Word>& w);  // reference.cpp
    void CallExport(const std::vector<Word>& w);

    // The catalogue row of an event: flags and parameter kinds. Not found
    // when the plug-in describes no such event.
    struct EventRow {
        bool found = false;
        int16_t flags = 0;
        std::vector<int16_t> kinds;
    };
    EventRow RowOf(int id, host::EventKind kind, int code);
    // Throws ScriptError when an argument's form does not suit its kind.
    void CheckArguments(int id, host::EventKind kind, int code, const std::vector<Word>& w, size_t first);

    // The editor (editor_commands.cpp).
    void Dialog(const std::vector<Word>& w);
    void Edit(const std::vector<Word>& w);
    void EditCreate(const std::vector<Word>& w);
    void EditLoad(const std::vector<Word>& w);
    void EditPopup(const std::vector<Word>& w);
    void EditModify(const std::vector<Word>& w);
    void EditRect(const std::vector<Word>& w);
    void EditDisplay(const std::vector<Word>& w);
    void EditUsesFile(const std::vector<Word>& w);
    void EditFromFile(const std::vector<Word>& w);
    void EditConvert(const std::vector<Word>& w);
    void EditRemove(const std::vector<Word>& w);
    void EditNames(const std::vector<Word>& w);
    void EditEnum(const std::vector<Word>& w);
    void EditIcon(const std::vector<Word>& w);
    void EditDesc(const std::vector<Word>& w);
    void EditPopupMenu(const std::vector<Word>& w);
    void EditCall(const std::vector<Word>& w);
    void EditObjInfos(host::Plugin& plugin);
    void Record(const std::vector<Word>& w);
    void ReadEditor(const std::vector<Word>& w);
    // `create ID ALIAS X Y from ID`: a run-time instance from an editor object's record.
    void CreateFromEditor(const std::vector<Word>& w);
    host::EditorObject& EditorObjectNamed(const Word& id);
    // Dialog reports after a command: an unanswered dialog is noted on
    // standard error, a bad answer stops the play.
    void ReportDialogs();

    // A zero-filled EditStructure of the plug-in's size and version with the
    // FIELD=VALUE words from `first` on (size= and version= included).
    std::vector<uint8_t> EditStructureFromFields(host::Plugin& plugin, const std::vector<Word>& w, size_t first);
    // The same as a new object's record: never shorter than the plug-in's
    // largest record, zero-filled past what the fields give.
    std::vector<uint8_t> NewRecord(host::Plugin& plugin, const std::vector<Word>& w, size_t first);
    // The pixel at (x, y) of the Surface the reading commands read.
    Colour ReadPixel(int x, int y);

    host::Plugin& PluginNamed(const Word& alias);
    int ObjectId(const Word& word);
    // Routine arguments: integers, or quoted words passed as pointers to text.
    std::vector<intptr_t> RoutineArguments(const std::vector<Word>& w, size_t first);
    void PrintLine(const std::string& line);
    // A path a command writes to, in the output folder when it is relative.
    std::string OutputPath(const std::string& path) const;

    host::Host host_;
    FILE* out_;
    // The quoted arguments of the routine call under way, held until the
    // next call's: a deque, so a text's place stays as the next is added.
    std::deque<std::string> texts_;
    bool leftHeld_ = false, rightHeld_ = false;
    bool readingEditor_ = false;  // pixel, pixels, save and clear work on the editor's window
    std::string outputFolder_;
};

}  // namespace player
