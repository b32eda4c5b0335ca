// The run time's side of the stand-in host: the frame window and its
// Surface, plug-ins loaded and their objects created, handled, displayed
// and destroyed, routines called as the engine calls them, the RunHeader
// callbacks answered and recorded, and the frame window's messages handed to
// the plug-ins' window procedures.
#include "host.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <stdexcept>

#include "standin.h"

namespace host {

namespace {

const char kMainClass[] = "StandinHostMain";
const char kFrameClass[] = "StandinHostFrame";
const int kFrameDepth = 24;
const uint32_t kApplicationId = 1;
const uint32_t kDibContext = 1;

// The RunHeader block: the record itself, the pair of window handles its
// WindowHandlesOffset points to, and the Host that owns it, so a callback
// can find its way back from an instance.
struct HeaderBlock {
    // Has to stay the first member: FromInstance casts a RunHeader pointer straight to
    // HeaderBlock, and WindowHandlesOffset is counted from the start of the block.
    RunHeader Header;
    // The header gives the offset of this handle only, so the frame's handle must follow it
    // directly.
    HWND MainWindowHandle;
    HWND FrameWindowHandle;
    Host* Owner;
};

// Runs once per process, so later hosts share both classes and the first frameProc. Registration
// results are not looked at here; a failure shows when the constructor cannot create its windows.
void RegisterClasses(WNDPROC frameProc) {
    static bool registered = false;
    if (registered) return;
    WNDCLASSA main = {};
    main.lpfnWndProc = DefWindowProcA;
    main.hInstance = GetModuleHandleA(nullptr);
    main.hCursor = LoadCursor(nullptr, IDC_ARROW);
    main.lpszClassName = kMainClass;
    RegisterClassA(&main);
    WNDCLASSA frame = main;
    frame.lpfnWndProc = frameProc;
    frame.style = CS_DBLCLKS;
    frame.lpszClassName = kFrameClass;
    RegisterClassA(&frame);
    registered = true;
}

// Cuts the program's path after its last slash: "C:\t\run.exe" with the name "sort" gives
// "C:\t\sort.dll". Without a slash the folder is empty and the name is left to the loader's
// search.
std::string BesideProgram(const std::string& name) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    size_t slash = folder.find_last_of("\\/");
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    return folder + name + ".dll";
}

// A bare deliverable name loads the test build of it beside the program, or
// the library of that name in the plug-in folder when one is set.
std::string ResolvePluginPath(const std::string& path) {
    // The match is exact and case-sensitive; other text is taken as a path as it stands. No
    // separator is put between the plug-in folder and the name below, so the folder has to end
    // with one.
    if (path != "sort" && path != "Vistane" && path != "Quorvel") return path;
    return PluginFolder().empty() ? BesideProgram(path) : PluginFolder() + path + ".dll";
}

// The editor context does not lead back to its host, so help requests are
// counted on the host of the calling thread.
thread_local Host* g_threadHost = nullptr;

}  // namespace

Host::Host(int frameWidth, int frameHeight, Colour background) {
    RegisterClasses(FrameProc);
    // A borderless popup: under Wine without a window manager, destroying a
    // shown captioned window waits seconds for the X server.
    mainWindow_ = CreateWindowExA(0, kMainClass, "Stand-in host", WS_POPUP | WS_CLIPCHILDREN, 0, 0, frameWidth,
                                  frameHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    frameWindow_ = CreateWindowExA(0, kFrameClass, "", WS_CHILD | WS_VISIBLE, 0, 0, frameWidth, frameHeight,
                                   mainWindow_, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!mainWindow_ || !frameWindow_) throw std::runtime_error("cannot create the frame window");
    // Messages sent while the window was being created found no user data, and FrameProc passed
    // them to the default procedure. From here on they reach this host, which must not move in
    // memory.
    SetWindowLongPtrA(frameWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(mainWindow_, SW_SHOWNOACTIVATE);

    // header_ and every object's RunHeader point into this buffer, so it must not be resized after
    // this. The zero fill leaves the fields not set below at 0.
    headerBlock_.assign(sizeof(HeaderBlock), 0);
    HeaderBlock* block = reinterpret_cast<HeaderBlock*>(headerBlock_.data());
    header_ = &block->Header;
    block->MainWindowHandle = mainWindow_;
    block->FrameWindowHandle = frameWindow_;
    block->Owner = this;
    header_->WindowHandlesOffset = offsetof(HeaderBlock, MainWindowHandle);
    header_->DibContext = kDibContext;
    header_->GenerateEvent = OnGenerateEvent;
    header_->GetExpressionParameter = OnGetExpressionParameter;
    header_->BeginModal = OnBeginModal;
    header_->EndModal = OnEndModal;
    header_->RedrawObject = OnRedrawObject;
    header_->GetStringBuffer = OnGetStringBuffer;

    editor_.ApplicationId = kApplicationId;
    editor_.MainWindow = mainWindow_;
    editor_.ShowHelp = OnShowHelp;

    // Comes after the windows and the header are ready, because it resizes both windows and writes
    // the new Surface's id into the header.
    SetFrame(frameWidth, frameHeight, background);
    // The host built last on a thread gets its help requests; an older one does not get them back
    // when this one ends.
    g_threadHost = this;
}

Host::~Host() {
    if (g_threadHost == this) g_threadHost = nullptr;
    StopAnsweringDialogs();
    // A frame ends by destroying what is left on it, in creation order.
    // Destroy takes the instance off the frame even when the call fails.
    while (!instances_.empty()) {
        // An exception leaving a destructor would end the process, so a failing plug-in is passed
        // over and the next object gets its turn.
        try {
            Destroy(instances_.front()->id);
        } catch (...) {}
    }
    // Must come before the plug-ins are cleared: the free calls go into libraries that have to be
    // loaded still.
    for (auto& [alias, plugin] : plugins_) FreeInitializations(*plugin);
    plugins_.clear();
    if (windowId_) Morvane::StandinDestroyWindowSurface(windowId_);
    if (editor_.EditorWindowId) Morvane::StandinDestroyWindowSurface(editor_.EditorWindowId);
    // The plug-in list is empty by now, so the messages of this destruction pass through FrameProc
    // without reaching a library.
    if (frameWindow_) DestroyWindow(frameWindow_);
    if (mainWindow_) DestroyWindow(mainWindow_);
    PumpMessages();
}

// --- plug-ins ------------------------------------------------------------------

Plugin& Host::Load(const std::string& alias, const std::string& path) {
    // A library in use stays loaded: its instances call into it.
    Plugin* previous = Find(alias);
    if (previous) {
        for (auto& instance : instances_)
            if (instance->library == previous)
                throw std::runtime_error("'" + alias +
                                         "' has objects still: destroy them before loading another library as it");
        for (auto& object : editorObjects_)
            if (object->library == previous)
                throw std::runtime_error("'" + alias + "' has editor objects: they keep its library loaded");
    }
    // The new library is loaded before the old one is touched: if loading throws, the alias still
    // names the old one, with its initialization intact.
    auto plugin = std::make_unique<Plugin>(ResolvePluginPath(path));
    Plugin& loaded = *plugin;
    // The assignment below destroys the old Plugin, so its free call has to be made first.
    if (previous) FreeInitializations(*previous);
    plugins_[alias] = std::move(plugin);
    return loaded;
}

void Host::FreeInitializations(Plugin& plugin) {
    auto found = initialized_.find(&plugin);
    if (found == initialized_.end()) return;
    const int count = found->second;
    // Erased before the calls, so a call that throws is not repeated later. It also keeps the
    // address of a dead Plugin out of the map, where a new one at the same address would count as
    // initialized.
    initialized_.erase(found);
    for (int i = 0; i < count; ++i) plugin.Call(OrdFree, {0});
}

Plugin* Host::Find(const std::string& alias) {
    auto found = plugins_.find(alias);
    return found == plugins_.end() ? nullptr : found->second.get();
}

// --- the frame -------------------------------------------------------------------

void Host::SetFrame(int width, int height, Colour background) {
    // Checked before anything changes, so a refused size leaves the frame as it was. 16384 is
    // still accepted, 16385 is not.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw std::runtime_error("frame size out of range");
    frameWidth_ = width;
    frameHeight_ = height;
    background_ = background;
    SetWindowPos(mainWindow_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(frameWindow_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (windowId_) Morvane::StandinDestroyWindowSurface(windowId_);
    windowId_ = Morvane::StandinCreateWindowSurface(frameWindow_, width, height, kFrameDepth);
    if (!windowId_) throw std::runtime_error("cannot create the frame Surface");
    // Objects share this header, so those already created see the new Surface id at once; the old
    // id is dead from the line that destroyed it.
    header_->WindowId = windowId_;
    if (editor_.EditorWindowId) Morvane::StandinDestroyWindowSurface(editor_.EditorWindowId);
    editor_.EditorWindowId = Morvane::StandinCreateWindowSurface(mainWindow_, width, height, kFrameDepth);
    Clear();
    ClearEditor();
}

// The Surface changes at once, so Pixel sees the background straight away; the window on screen
// follows when a pump handles the WM_PAINT.
void Host::Clear() {
    if (Surface* surface = FrameSurface()) Morvane::FillSurface(surface, background_);
    InvalidateRect(frameWindow_, nullptr, FALSE);
}

// Looked up afresh on each call. Do not keep the pointer across SetFrame, which destroys the
// Surface behind it.
Surface* Host::FrameSurface() { return Morvane::GetWindowSurface(windowId_, 0); }

void Host::SetScroll(int x, int y) {
    // The header holds 16-bit positions, so larger values wrap: 40000 becomes -25536.
    header_->ScrollX = int16_t(x);
    header_->ScrollY = int16_t(y);
}

Colour Host::Pixel(int x, int y) {
    // Stays 0 if GetPixel writes nothing, for instance for a point it does not accept, so such a
    // point cannot be told from a pixel of value 0.
    Colour colour = 0;
    Morvane::GetPixel(FrameSurface(), x, y, &colour);
    return colour;
}

namespace {

// Writes a Surface as a 24-bit bottom-up BMP file.
bool SaveSurfaceBitmap(Surface* surface, const std::string& path) {
    const int width = Morvane::GetSurfaceWidth(surface);
    const int height = Morvane::GetSurfaceHeight(surface);
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes, and (15 + 3) &
    // ~3 gives 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = DWORD(rowBytes) * height;
    file.bfType = 0x4D42;
    // The pixels follow the two headers directly, at 14 + 40 = 54 bytes.
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + info.biSizeImage;
    FILE* out = fopen(path.c_str(), "wb");
    if (!out) return false;
    bool ok = fwrite(&file, sizeof(file), 1, out) == 1 && fwrite(&info, sizeof(info), 1, out) == 1;
    // One buffer serves all rows. The padding bytes at its end are never written in the loop, so
    // they stay 0.
    std::vector<uint8_t> row(rowBytes, 0);
    // A positive biHeight means the bottom row comes first in the file, hence the count downwards.
    for (int y = height - 1; ok && y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            Colour c = 0;
            Morvane::GetPixel(surface, x, y, &c);
            // A Colour has red in its low byte while BMP wants blue first: 0x332211 is written as
            // 33, 22, 11.
            row[x * 3 + 0] = uint8_t(c >> 16);
            row[x * 3 + 1] = uint8_t(c >> 8);
            row[x * 3 + 2] = uint8_t(c);
        }
        ok = fwrite(row.data(), row.size(), 1, out) == 1;
    }
    // fclose stands first so the file is closed even after a failed write; it can also report an
    // error in data still buffered.
    return fclose(out) == 0 && ok;
}

}  // namespace

bool Host::SaveBitmap(const std::string& path) { return SaveSurfaceBitmap(FrameSurface(), path); }

// --- the editor's window ---------------------------------------------------------------

Surface* Host::EditorSurface() { return Morvane::GetWindowSurface(editor_.EditorWindowId, 0); }

Colour Host::EditorPixel(int x, int y) {
    Colour colour = 0;
    Morvane::GetPixel(EditorSurface(), x, y, &colour);
    return colour;
}

bool Host::SaveEditorBitmap(const std::string& path) { return SaveSurfaceBitmap(EditorSurface(), path); }

void Host::ClearEditor() {
    // Nothing is invalidated, unlike in Clear: the main window uses the default procedure, which
    // does not show this Surface. It is read through EditorPixel or SaveEditorBitmap.
    if (Surface* surface = EditorSurface()) Morvane::FillSurface(surface, background_);
}

// --- instances -----------------------------------------------------------------------

namespace {
Instance& Require(Instance* instance, int id) {
    if (!instance) throw std::runtime_error("no object " + std::to_string(id));
    return *instance;
}
}  // namespace

int16_t Host::Create(int id, Plugin& plugin, int x, int y, std::vector<uint8_t> editStructure) {
    if (Object(id)) throw std::runtime_error("object " + std::to_string(id) + " exists already");
    if (plugin.Has(OrdInitialize) && initialized_[&plugin] == 0) {
        plugin.Call(OrdInitialize, {0, 0});
        initialized_[&plugin] = 1;
    }
    auto instance = std::make_unique<Instance>();
    instance->id = id;
    instance->library = &plugin;
    instance->data.assign(std::max<size_t>(plugin.RunObjectDataSize(), sizeof(ObjectHeader)), 0);
    instance->editStructure = HandedRecord(editStructure, plugin.Infos().EditStructureSize);
    ObjectHeader* header = instance->Header();
    header->RunHeader = header_;
    header->X = int16_t(x);
    header->Y = int16_t(y);
    CreationRecord creation = {};
    creation.X = int16_t(x);
    creation.Y = int16_t(y);
    Instance* created = instance.get();
    instances_.push_back(std::move(instance));
    created->created = true;
    return int16_t(plugin.Call(OrdCreateRunObject, {reinterpret_cast<intptr_t>(created->Run()),
                                                    reinterpret_cast<intptr_t>(created->editStructure.data()),
                                                    reinterpret_cast<intptr_t>(&creation)}));
}

int16_t Host::Destroy(int id) {
    Instance& instance = Require(Object(id), id);
    // The instance leaves the frame after the plug-in's calls, whatever they
    // do: it is still its own while they run.
    struct Removal {
        // Its destructor runs when Destroy is left, by return or by exception, and after the
        // return value is computed. It searches by address, so a shifted position in the list does
        // not matter.
        std::vector<std::unique_ptr<Instance>>& instances;
        Instance* leaving;
        ~Removal() {
            instances.erase(
                std::find_if(instances.begin(), instances.end(), [this](auto& i) { return i.get() == leaving; }));
        }
    } removal{instances_, &instance};
    Plugin& plugin = *instance.library;
    const intptr_t data = reinterpret_cast<intptr_t>(instance.Run());
    // The background is taken away first, while the object's data is still alive; the destroy call
    // after it may free what that step needs.
    if (plugin.Has(OrdKillBackground)) plugin.Call(OrdKillBackground, {data});
    return int16_t(plugin.Call(OrdDestroyRunObject, {data, 0}));
}

// The pointer stays good while other objects come and go, since the list owns each one separately;
// it ends with the object's own Destroy.
Instance* Host::Object(int id) {
    for (auto& instance : instances_)
        if (instance->id == id) return instance.get();
    return nullptr;
}

std::vector<Instance*> Host::Objects() {
    std::vector<Instance*> all;
    for (auto& instance : instances_) all.push_back(instance.get());
    return all;
}

void Host::Handle(int id) {
    Instance& i = Require(Object(id), id);
    i.library->Call(OrdHandleRunObject, {reinterpret_cast<intptr_t>(i.Run())});
}

void Host::HandleAll() {
    // Walks a copy of the list, so an object added meanwhile does not upset the loop and waits for
    // the next round.
    for (Instance* i : Objects()) Handle(i->id);
}

void Host::Display(int id) {
    Instance& i = Require(Object(id), id);
    i.library->Call(OrdDisplayRunObject, {reinterpret_cast<intptr_t>(i.Run())});
}

void Host::DisplayAll() {
    // In creation order, so where objects overlap the later one is drawn on top.
    for (Instance* i : Objects()) Display(i->id);
}

uint16_t Host::Action(int id, int code, intptr_t param1, intptr_t param2) {
    Instance& i = Require(Object(id), id);
    const RunObjectInfos& infos = i.library->Infos();
    // Codes count from 0: with an ActionCount of 3, codes 0 to 2 pass. The check keeps the index
    // inside the plug-in's own table.
    if (code < 0 || code >= infos.ActionCount) throw std::runtime_error("no action " + std::to_string(code));
    return uint16_t(CallPluginFunction(reinterpret_cast<FARPROC>(infos.ActionRoutines[code]),
                                       {reinterpret_cast<intptr_t>(i.Run()), param1, param2},
                                       "action " + std::to_string(code)));
}

int32_t Host::Condition(int id, int code, intptr_t param1, intptr_t param2) {
    Instance& i = Require(Object(id), id);
    const RunObjectInfos& infos = i.library->Infos();
    if (code < 0 || code >= infos.ConditionCount) throw std::runtime_error("no condition " + std::to_string(code));
    return int32_t(CallPluginFunction(reinterpret_cast<FARPROC>(infos.ConditionRoutines[code]),
                                      {reinterpret_cast<intptr_t>(i.Run()), param1, param2},
                                      "condition " + std::to_string(code)));
}

intptr_t Host::Expression(int id, int code, const std::vector<intptr_t>& parameters) {
    Instance& i = Require(Object(id), id);
    const RunObjectInfos& infos = i.library->Infos();
    if (code < 0 || code >= infos.ExpressionCount) throw std::runtime_error("no expression " + std::to_string(code));
    // The plug-in does not get these as arguments: it fetches them one by one through
    // OnGetExpressionParameter while the call below runs. Assigning also drops leftovers of an
    // earlier call that threw.
    parameters_.assign(parameters.begin(), parameters.end());
    const intptr_t result =
        CallPluginFunction(reinterpret_cast<FARPROC>(infos.ExpressionRoutines[code]),
                           {reinterpret_cast<intptr_t>(i.Run()), 0}, "expression " + std::to_string(code));
    parameters_.clear();
    return result;
}

namespace {
// The text from `pointer` up to its NUL, when both lie within the block.
bool TextWithin(const char* block, size_t size, intptr_t pointer, std::string& text) {
    // Compared as integers, because ordering pointers into different blocks is not defined in C++.
    // With a block of 10 bytes at 1000, addresses 1000 to 1009 pass and 1010 is refused.
    const uintptr_t at = uintptr_t(pointer), begin = uintptr_t(block);
    if (at < begin || at >= begin + size) return false;
    const char* start = reinterpret_cast<const char*>(at);
    // Searches only what is left of the block: from 1007 in that example, 3 bytes. Text without a
    // NUL in them is refused and the output left alone.
    const void* end = memchr(start, '\0', begin + size - at);
    if (!end) return false;
    text.assign(start, static_cast<const char*>(end));
    return true;
}
}  // namespace

bool Host::ReadText(int id, intptr_t pointer, std::string& text) {
    Instance& instance = Require(Object(id), id);
    // Looks first in the buffers handed out by OnGetStringBuffer, then in the object's own data.
    // Text anywhere else, such as in the plug-in's static memory, gives false.
    for (const std::vector<char>& buffer : stringBuffers_)
        if (TextWithin(buffer.data(), buffer.size(), pointer, text)) return true;
    return TextWithin(reinterpret_cast<const char*>(instance.data.data()), instance.data.size(), pointer, text);
}

// --- recorded calls ------------------------------------------------------------------

std::vector<RecordedCall> Host::TakeCalls() {
    std::vector<RecordedCall> taken;
    // The swap leaves the list empty, so each call is reported once.
    taken.swap(calls_);
    return taken;
}

int Host::IdOf(RunObjectData* instance) const {
    for (auto& i : instances_)
        if (reinterpret_cast<RunObjectData*>(i->data.data()) == instance) return i->id;
    // The pointer belongs to no listed object, for example because it has been destroyed.
    return -1;
}

std::string CallLine(const RecordedCall& call) {
    const std::string id = std::to_string(call.instanceId);
    switch (call.what) {
        case RecordedCall::Kind::Generate: return "generate " + id + " " + std::to_string(call.code);
        case RecordedCall::Kind::Redraw: return "redraw " + id;
        case RecordedCall::Kind::ModalBegin: return "modal " + id + " begin";
        case RecordedCall::Kind::ModalEnd: return "modal " + id + " end";
        case RecordedCall::Kind::Help:
            return "help " + std::to_string(call.helpArguments[0]) + " " + std::to_string(call.helpArguments[1]) + " " +
                   std::to_string(call.helpArguments[2]);
    }
    return std::string();
}

void Host::Record(RecordedCall::Kind kind, RunObjectData* instance, int code) {
    calls_.push_back(RecordedCall{kind, IdOf(instance), code, {}});
}

Host* Host::FromInstance(RunObjectData* instance) {
    // Relies on the header at the start of the object's data. The pointer must not be null, and
    // the plug-in must have left the RunHeader field as Create set it.
    const ObjectHeader* header = reinterpret_cast<const ObjectHeader*>(instance);
    return reinterpret_cast<const HeaderBlock*>(header->RunHeader)->Owner;
}

intptr_t __stdcall Host::OnGenerateEvent(RunObjectData* instance, intptr_t code, intptr_t) {
    FromInstance(instance)->Record(RecordedCall::Kind::Generate, instance, int(code));
    return 0;
}

intptr_t __stdcall Host::OnGetExpressionParameter(RunObjectData* instance, intptr_t, intptr_t) {
    Host* host = FromInstance(instance);
    // Parameters come out in the order given, whatever the plug-in's arguments ask for: with 5 and
    // 7 queued, three calls give 5, 7 and 0.
    if (host->parameters_.empty()) return 0;
    const intptr_t value = host->parameters_.front();
    host->parameters_.pop_front();
    return value;
}

intptr_t __stdcall Host::OnBeginModal(RunObjectData* instance, intptr_t, intptr_t) {
    FromInstance(instance)->Record(RecordedCall::Kind::ModalBegin, instance);
    return 0;
}

intptr_t __stdcall Host::OnEndModal(RunObjectData* instance, intptr_t, intptr_t) {
    FromInstance(instance)->Record(RecordedCall::Kind::ModalEnd, instance);
    return 0;
}

intptr_t __stdcall Host::OnRedrawObject(RunObjectData* instance, intptr_t, intptr_t) {
    // A redraw is only noted. Nothing is drawn until the caller uses Display.
    FromInstance(instance)->Record(RecordedCall::Kind::Redraw, instance);
    return 0;
}

intptr_t __stdcall Host::OnGetStringBuffer(RunObjectData* instance, intptr_t size, intptr_t) {
    Host* host = FromInstance(instance);
    // Returning 0 when buffers are switched off lets a test see how the plug-in copes without one.
    // Sizes from 1 to 65536 are served.
    if (!host->giveStringBuffers || size <= 0 || size > 65536) return 0;
    // The buffer is kept after the call, because the plug-in returns a pointer into it that
    // ReadText follows later. Growth of the outer list does not move the characters.
    host->stringBuffers_.emplace_back(size_t(size), '\0');
    return reinterpret_cast<intptr_t>(host->stringBuffers_.back().data());
}

intptr_t __stdcall Host::OnShowHelp(intptr_t first, intptr_t second, intptr_t third) {
    if (g_threadHost)
        g_threadHost->calls_.push_back(RecordedCall{RecordedCall::Kind::Help, -1, 0, {first, second, third}});
    return 0;
}

// --- the message loop --------------------------------------------------------------------

// Mouse messages the system makes by itself (the move it sends when a mouse
// capture ends, at wherever the real cursor is) are not part of what a test
// or script plays: the frame passes on only the ones posted here, which
// carry this mark in wParam's high bits.
namespace {
const WPARAM kScriptedMouse = 0x40000000;

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }
}  // namespace

void Host::PostMouse(UINT message, int x, int y, WPARAM keys) {
    // Posted, not sent, so nothing happens until a pump runs. The 16-bit casts keep negative
    // positions: -1 travels as 0xFFFF and is read back as -1.
    PostMessageA(frameWindow_, message, keys | kScriptedMouse, MAKELPARAM(int16_t(x), int16_t(y)));
}

// A plug-in's drag loop (a polygon still open) can wait inside a pump for
// mouse input that no one sends while the pump runs. A timer of the frame
// comes to such a loop only once the queue has run dry: the frame then
// cancels its mouse mode, as when another window takes the mouse. The pump
// itself passes the timer by, so a drag held between pumps stays.
namespace {
const UINT_PTR kDragWatch = 0x4457;
const UINT kDragWatchMilliseconds = 100;
}  // namespace

void Host::PumpMessages() {
    SetTimer(frameWindow_, kDragWatch, kDragWatchMilliseconds, nullptr);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Dropped here and not dispatched. A plug-in's own loop dispatches it instead, and that is
        // how it gets to FrameProc.
        if (message.message == WM_TIMER && message.hwnd == frameWindow_ && message.wParam == kDragWatch) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    KillTimer(frameWindow_, kDragWatch);
}

LRESULT CALLBACK Host::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Host* host = reinterpret_cast<Host*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // No host is attached while the window is being created.
    if (!host) return DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // BeginPaint marks the area as painted; without it Windows would keep sending WM_PAINT and
        // the pump would never run dry. Plug-ins do not see this message.
        HDC dc = BeginPaint(window, &paint);
        Morvane::StandinPaintWindow(host->windowId_, dc);
        EndPaint(window, &paint);
        return 0;
    }
    // The default procedure releases the mouse capture. Plug-ins are not shown WM_CANCELMODE
    // itself, but if the frame held the capture, the WM_CAPTURECHANGED that follows comes through
    // here to them.
    if (message == WM_TIMER && wParam == kDragWatch) return DefWindowProcA(window, WM_CANCELMODE, 0, 0);
    if (IsMouseMessage(message)) {
        if (!(wParam & kScriptedMouse)) return DefWindowProcA(window, message, wParam, lParam);
        // Plug-ins must see plain key flags: 0x40000001 becomes 1, the left button.
        wParam &= ~kScriptedMouse;
    }
    // Every plug-in that has a window procedure sees the frame's messages.
    for (auto& [alias, plugin] : host->plugins_) {
        if (plugin->Has(OrdWindowProc))
            plugin->Call(OrdWindowProc, {reinterpret_cast<intptr_t>(host->header_), reinterpret_cast<intptr_t>(window),
                                         intptr_t(message), intptr_t(wParam), intptr_t(lParam)});
    }
    // Plug-in results are ignored above, so none of them can hold a message back from the default
    // handling or from the other plug-ins.
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace host
