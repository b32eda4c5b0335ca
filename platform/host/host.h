// The stand-in host: loads plug-ins, lays out the records it shares with
// them, owns a real frame window with a Morvane window Surface, answers the
// six RunHeader callbacks and records every call a plug-in makes into it.
//
// One Host per thread that plays a frame. Tests and the player drive it the
// way the run-time engine and the editor would.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "morvane.h"
#include "records.h"

namespace host {

// Ordinals of the exports a plug-in may have. Edit time first, then run time
// and the catalogue.
enum Ordinal : int {
    OrdGetInfos = 2,
    OrdDefaultOI = 3,
    OrdInitObject = 4,
    OrdReinitObject = 5,
    OrdLoadObject = 6,
    OrdUnloadObject = 7,
    OrdPutObject = 8,
    OrdRemoveObject = 9,
    OrdMakeIcon = 10,
    OrdGetDesc = 11,
    OrdAppendPopup = 12,
    OrdSelectPopup = 13,
    OrdCreateObject = 14,
    OrdModifyObject = 15,
    OrdRebuildExt = 16,
    OrdEndModifyObject = 17,
    OrdGetObjectCursor = 18,
    OrdGetObjectRect = 19,
    OrdEditorDisplay = 20,
    OrdIsTransparent = 21,
    OrdPrepareToWriteObject = 22,
    OrdUpdateFileNames = 23,
    OrdEnumElts = 24,
    OrdInitialize = 25,
    OrdFree = 26,
    OrdUsesFile = 30,
    OrdCreateFromFile = 31,
    OrdGetObjInfos = 36,
    OrdCreateRunObject = 50,
    OrdDestroyRunObject = 51,
    OrdHandleRunObject = 52,
    OrdDisplayRunObject = 53,
    OrdReInitRunObject = 56,
    OrdPauseRunObject = 57,
    OrdContinueRunObject = 58,
    OrdGetRunObjectInfos = 59,
    OrdGetConditionMenu = 60,
    OrdGetActionMenu = 61,
    OrdGetExpressionMenu = 62,
    OrdGetConditionCodeFromMenu = 63,
    OrdGetActionCodeFromMenu = 64,
    OrdGetExpressionCodeFromMenu = 65,
    OrdGetConditionString = 66,
    OrdGetActionString = 67,
    OrdGetExpressionString = 68,
    OrdInitParameter = 69,
    OrdEditParameter = 70,
    OrdGetParameterString = 71,
    OrdGetConditionTitle = 72,
    OrdGetActionTitle = 73,
    OrdGetExpressionTitle = 74,
    OrdGetConditionInfos = 75,
    OrdGetActionInfos = 76,
    OrdGetExpressionInfos = 77,
    OrdUpdateEditStructure = 78,
    OrdGetRunObjectDataSize = 80,
    OrdSaveBackground = 81,
    OrdRestoreBackground = 82,
    OrdKillBackground = 83,
    OrdWindowProc = 84,
};

enum class EventKind { Condition = 0, Action = 1, Expression = 2 };

// A loaded plug-in library and its exports, found by ordinal.
class Plugin {
public:
    explicit Plugin(const std::string& path);  // throws std::runtime_error when it cannot load
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    HMODULE Module() const { return module_; }
    // The export at this ordinal, or none.
    FARPROC Export(int ordinal) const;
    bool Has(int ordinal) const { return Export(ordinal) != nullptr; }

    // Calls the export at `ordinal` with these 32-bit arguments (__stdcall).
    // Throws std::runtime_error when the plug-in lacks it.
    intptr_t Call(int ordinal, std::initializer_list<intptr_t> args) const;
    intptr_t Call(int ordinal, const std::vector<intptr_t>& args) const;

    const RunObjectInfos& Infos() const { return infos_; }
    uint16_t RunObjectDataSize() const { return dataSize_; }
    uint32_t InterfaceVersion() const { return interfaceVersion_; }

private:
    HMODULE module_ = nullptr;
    RunObjectInfos infos_{};
    uint16_t dataSize_ = 0;
    uint32_t interfaceVersion_ = 0;
};

// One instance of a plug-in object in the frame.
struct Instance {
    int id = 0;
    Plugin* library = nullptr;
    std::vector<uint8_t> data;           // the RunObjectData, ObjectHeader first
    std::vector<uint8_t> editStructure;  // what it was created from
    bool created = false;                // CreateRunObject was called (whatever it returned)
    bool destroyed = false;

    RunObjectData* Run() { return reinterpret_cast<RunObjectData*>(data.data()); }
    ObjectHeader* Header() { return reinterpret_cast<ObjectHeader*>(data.data()); }
};

// The bytes past a stored record's Size in a buffer the host hands over
// (frame/stored_record.h): a value no object's default has, so that a read
// past Size shows in what the object does.
constexpr uint8_t kBytePastRecord = 0xA5;

// A stored record as the host hands it over: its Size bytes (as far as
// `stored` has them) in a buffer of HandedRecordBytes, the rest
// kBytePastRecord.
std::vector<uint8_t> HandedRecord(const std::vector<uint8_t>& stored, size_t editStructureSize);

// An object in the editor: the record the host keeps for it (its
// EditStructure), handed to every edit-time export.
struct EditorObject {
    int id = 0;
    Plugin* library = nullptr;
    std::vector<uint8_t> record;

    void* Data() { return record.data(); }
};

// What the next modal dialog gets, as a user would give it: texts typed
// into edit fields, boxes and radio buttons clicked to a state, a path typed
// into a file-open dialog, then one button pressed.
struct DialogAnswer {
    // Control id and value: "on" or "off" for a check box or radio button,
    // the text for any other control.
    std::vector<std::pair<int, std::string>> controls;
    bool hasFile = false;
    std::string file;  // for the system's file-open dialog
    int press = IDOK;
    // No button is pressed: the dialog stays open and takes the next answer.
    bool pressNothing = false;
    // For tests: called with the dialog as it is before the answer is given.
    std::function<void(HWND dialog)> look;
};

// What happened to a modal dialog that the host could not answer: none was
// there for it, the answer did not fit, or a test's function answered it and
// it stayed open.
struct DialogReport {
    enum class Kind { Unanswered, BadAnswer, Stuck } what;
    std::string text;
};

// One call a plug-in made to a host function that EnumElts handed it: the
// enumeration function, or the undo function after the enumeration failed.
struct ImageEnumCall {
    enum class Kind { Enum, Undo } what;
    // Where the image number's pointer lies in the object's record, or -1
    // when it lies outside (nothing is then read or written through it).
    intptr_t offset;
    uint16_t image;  // the number it pointed to when the call came
    intptr_t second, param1, param2;
    intptr_t answer;  // what the host function returned
};

// What an EnumElts call did: each host-function call in order, then the
// export's own result.
struct ImageEnumeration {
    std::vector<ImageEnumCall> calls;
    intptr_t result = 0;
};

// A call a plug-in made into the host, in the order they came.
struct RecordedCall {
    enum class Kind { Generate, Redraw, ModalBegin, ModalEnd, Help } what;
    int instanceId;             // -1 for a call of the editor (Help)
    int code;                   // the condition code for Generate
    intptr_t helpArguments[3];  // what the editor's ShowHelp received
};

// A recorded call in words, as the player's `events` prints it:
// "generate ID CODE", "redraw ID", "modal ID begin|end", "help A B C".
std::string CallLine(const RecordedCall& call);

class Host {
public:
    Host(int frameWidth = 640, int frameHeight = 480, Colour background = 0xFFFFFF);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // --- plug-ins -------------------------------------------------------------
    // Loads a library; a bare deliverable name ("sort", "Vistane", "Quorvel")
    // loads the test build of it beside the running program. An alias in use
    // may name another library only once its objects are destroyed (throws
    // std::runtime_error otherwise); the library it named gets its Free calls.
    Plugin& Load(const std::string& alias, const std::string& path);
    Plugin* Find(const std::string& alias);

    // --- the frame ------------------------------------------------------------
    // Resizes the frame and sets its background (also fills it).
    void SetFrame(int width, int height, Colour background);
    void Clear();  // fill the frame Surface with the background colour
    Surface* FrameSurface();
    uint32_t WindowId() const { return windowId_; }
    HWND FrameWindow() const { return frameWindow_; }
    HWND MainWindow() const { return mainWindow_; }
    RunHeader* Header() { return header_; }
    void SetScroll(int x, int y);
    Colour Pixel(int x, int y);
    bool SaveBitmap(const std::string& path);

    // --- instances ------------------------------------------------------------
    // Builds the instance's RunObjectData (header filled: RunHeader, X, Y) and
    // calls CreateRunObject with this stored EditStructure, handed over as
    // HandedRecord makes it. The instance is kept
    // whatever the result, so its routines can still be called. Calls
    // Initialize on this thread first when the plug-in exports it and this is
    // the first instance of that plug-in.
    int16_t Create(int id, Plugin& plugin, int x, int y, std::vector<uint8_t> editStructure);
    // KillBackground where exported, then DestroyRunObject. The instance is
    // gone afterwards even when a call throws.
    int16_t Destroy(int id);
    Instance* Object(int id);
    std::vector<Instance*> Objects();  // in creation order

    void Handle(int id);  // HandleRunObject
    void HandleAll();
    void Display(int id);  // DisplayRunObject
    void DisplayAll();

    uint16_t Action(int id, int code, intptr_t param1 = 0, intptr_t param2 = 0);
    int32_t Condition(int id, int code, intptr_t param1 = 0, intptr_t param2 = 0);
    // Queues the parameters for GetExpressionParameter, then calls the routine.
    intptr_t Expression(int id, int code, const std::vector<intptr_t>& parameters = {});

    // The NUL-terminated text at `pointer` when it lies in memory the host
    // knows holds text of this instance: a string buffer it handed out, or
    // the instance's own data. False otherwise (a number taken for a text).
    bool ReadText(int id, intptr_t pointer, std::string& text);

    // --- recorded calls -------------------------------------------------------
    std::vector<RecordedCall> TakeCalls();

    // --- the message loop -----------------------------------------------------
    // Posts a mouse message to the frame window (client coordinates).
    void PostMouse(UINT message, int x, int y, WPARAM keys = 0);
    // Delivers every queued message of this thread (frame messages reach every
    // plug-in's WindowProc). A plug-in's drag loop that the queued messages
    // leave waiting for more is ended by cancelling the frame's mouse mode
    // (WM_CANCELMODE); a drag held without a loop stays for the next pump.
    void PumpMessages();

    // --- modal dialogs ------------------------------------------------------------
    // Runs `drive` on the next modal dialog (a "#32770" window, the common
    // dialogs included) that this thread opens, once it is up: set controls,
    // then press a button (e.g. PressDialogButton) so the dialog ends. From
    // then on this host answers the thread's dialogs: one that opens with no
    // function given (or queued answer) is cancelled, and one still open
    // long after its function ran is cancelled too; both are reported
    // (TakeDialogReports). nullptr takes back a function not used yet.
    void OnNextDialog(std::function<void(HWND dialog)> drive);

    // Answers every modal dialog this thread opens from a queue, in the
    // order they open: a dialog that opens with nothing queued is cancelled;
    // an answer naming a control the dialog lacks cancels it too. Both are
    // reported (TakeDialogReports).
    void AnswerDialogsFromQueue();
    void QueueDialogAnswer(DialogAnswer answer);
    // Stops answering and forgets what is queued (done when the host ends).
    void StopAnsweringDialogs();
    std::vector<DialogReport> TakeDialogReports();
    // How long a dialog may stay open after a test's function answered it
    // before it counts as stuck: far more than a loaded machine needs.
    DWORD stuckDialogMilliseconds = 30000;

    // --- edit time --------------------------------------------------------------
    EditorContext* Editor() { return &editor_; }
    Surface* EditorSurface();
    Colour EditorPixel(int x, int y);
    bool SaveEditorBitmap(const std::string& path);
    void ClearEditor();  // fill the editor Surface with the background colour

    // Editor objects, under ids of their own beside the run-time instances.
    // The record is the buffer handed to the exports as it is given (a new
    // zero-filled one, or a stored one made by HandedRecord). AddEditorObject
    // throws when the id is taken.
    EditorObject& AddEditorObject(int id, Plugin& plugin, std::vector<uint8_t> record);
    EditorObject* EditorObjectById(int id);
    // The author deletes the object: RemoveObject (clean mode 0) on its
    // record where the plug-in has it, then the host forgets it. Throws when there is no such object.
    void RemoveEditorObject(int id);
    // UpdateEditStructure on the object's record; when the plug-in gives a
    // converted record, it replaces the old one (the host takes over the
    // block) and the result is true.
    bool ConvertEditorObject(int id);
    // UpdateFileNames with the host's rename function; returns the names it
    // received. With a rewrite, the function writes that path in place of
    // each name (at most 259 characters).
    std::vector<std::string> UpdateEditorFileNames(int id, const std::string* rewrite = nullptr);
    // EnumElts on the object's record with the host's enumeration and undo
    // functions (__stdcall, four arguments each: the image number's pointer,
    // 0, param1, param2). The enumeration function writes `renumber` through
    // the pointer when it is 0 or more, then answers `answer`; the undo
    // function writes back the number the enumeration found and answers 0.
    ImageEnumeration EnumerateEditorImages(int id, intptr_t param1, intptr_t param2, intptr_t answer,
                                           int32_t renumber = -1);
    uint32_t ApplicationId() const { return editor_.ApplicationId; }

    // --- the string buffers the host hands out ------------------------------------
    bool giveStringBuffers = true;  // when false, GetStringBuffer answers 0

private:
    static Host* FromInstance(RunObjectData* instance);
    static intptr_t __stdcall OnGenerateEvent(RunObjectData* instance, intptr_t code, intptr_t);
    static intptr_t __stdcall OnGetExpressionParameter(RunObjectData* instance, intptr_t, intptr_t);
    static intptr_t __stdcall OnBeginModal(RunObjectData* instance, intptr_t, intptr_t);
    static intptr_t __stdcall OnEndModal(RunObjectData* instance, intptr_t, intptr_t);
    static intptr_t __stdcall OnRedrawObject(RunObjectData* instance, intptr_t, intptr_t);
    static intptr_t __stdcall OnGetStringBuffer(RunObjectData* instance, intptr_t, intptr_t);
    static intptr_t __stdcall OnShowHelp(intptr_t, intptr_t, intptr_t);
    static intptr_t __stdcall OnRename(intptr_t renameParam, char* fileName);
    static intptr_t __stdcall OnEnumImage(uint16_t* image, intptr_t second, intptr_t param1, intptr_t param2);
    static intptr_t __stdcall OnUndoImage(uint16_t* image, intptr_t second, intptr_t param1, intptr_t param2);
    static LRESULT CALLBACK SeeDialogOpen(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK TendDialog(HWND dialog, UINT, UINT_PTR timer, DWORD);
    void WatchDialogs();
    void AnswerDialog(HWND dialog);
    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    int IdOf(RunObjectData* instance) const;
    // Calls Free once for each Initialize made on the plug-in.
    void FreeInitializations(Plugin& plugin);
    void Record(RecordedCall::Kind kind, RunObjectData* instance, int code = 0);

    std::map<std::string, std::unique_ptr<Plugin>> plugins_;
    std::map<Plugin*, int> initialized_;  // Initialize calls made per plug-in
    std::vector<std::unique_ptr<Instance>> instances_;
    std::vector<std::unique_ptr<EditorObject>> editorObjects_;
    std::vector<std::string> renamed_;
    const std::string* renameRewrite_ = nullptr;
    std::function<void(HWND)> nextDialog_;
    bool answeringFromQueue_ = false;
    std::deque<DialogAnswer> dialogAnswers_;
    std::vector<DialogReport> dialogReports_;
    std::vector<std::pair<HWND, DWORD>> driven_;  // dialogs a function answered, and when
    std::vector<RecordedCall> calls_;
    std::deque<intptr_t> parameters_;
    std::vector<std::vector<char>> stringBuffers_;

    std::vector<uint8_t> headerBlock_;  // RunHeader followed by the window handle pair
    RunHeader* header_ = nullptr;
    EditorContext editor_{};
    HWND mainWindow_ = nullptr;
    HWND frameWindow_ = nullptr;
    uint32_t windowId_ = 0;
    int frameWidth_ = 0, frameHeight_ = 0;
    Colour background_ = 0xFFFFFF;
};

// Calls a function of a plug-in (an export or a routine) with these 32-bit
// arguments, as the host does (__stdcall). In the 32-bit build a callee that
// removes another number of argument bytes from the stack is reported as a
// std::runtime_error naming `what`, instead of corrupting the caller.
intptr_t CallPluginFunction(FARPROC function, std::initializer_list<intptr_t> args, const std::string& what);

// Where the bare names sort, Vistane and Quorvel load from: beside the
// running program unless a folder is set (the 32-bit lane plays the
// deliverables of dist/ with a player built elsewhere).
void SetPluginFolder(const std::string& folder);
const std::string& PluginFolder();

// Presses a dialog button as a user would (BM_CLICK through the dialog).
void PressDialogButton(HWND dialog, int buttonId);

}  // namespace host
