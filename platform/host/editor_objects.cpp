// The editor's side of the stand-in host: the records it keeps for objects
// placed in the editor, the conversion of stored records, the rename
// function it hands to UpdateFileNames and the image functions it hands to
// EnumElts.
#include <string.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "host.h"
#include "stored_record.h"

namespace host {

namespace {
// The longest path the rename function writes back, NUL excluded.
const size_t kRenamedPathCapacity = MAX_PATH - 1;

// The EnumElts call under way on this thread: its host functions take only
// the plug-in's four arguments, and the two values the host passes are the
// script's to choose, so the state is found here.
struct Enumeration {
    EditorObject* object;
    intptr_t answer;
    int32_t renumber;
    ImageEnumeration* report;
    std::vector<std::pair<intptr_t, uint16_t>> found;  // offset in the record, number before any renumbering
};
thread_local Enumeration* g_enumeration = nullptr;

// Where the pointer lies in the object's record when a whole 16-bit number
// fits there, else -1.
intptr_t OffsetInRecord(const EditorObject& object, const uint16_t* image) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(object.record.data());
    const uintptr_t at = reinterpret_cast<uintptr_t>(image);
    if (at < start || object.record.size() < sizeof(uint16_t) || at - start > object.record.size() - sizeof(uint16_t))
        return -1;
    return intptr_t(at - start);
}

// Records one host-function call; the number is read only inside the record.
ImageEnumCall& NoteImageCall(Enumeration& state, ImageEnumCall::Kind kind, uint16_t* image, intptr_t second,
                             intptr_t param1, intptr_t param2) {
    const intptr_t offset = OffsetInRecord(*state.object, image);
    uint16_t number = 0;
    if (offset >= 0) memcpy(&number, state.object->record.data() + offset, sizeof number);
    state.report->calls.push_back(ImageEnumCall{kind, offset, number, second, param1, param2, 0});
    return state.report->calls.back();
}
}  // namespace

std::vector<uint8_t> HandedRecord(const std::vector<uint8_t>& stored, size_t editStructureSize) {
    EditStructureHeader header = {};
    memcpy(&header, stored.data(), std::min(stored.size(), sizeof header));
    std::vector<uint8_t> handed(HandedRecordBytes(header.Size, editStructureSize), kBytePastRecord);
    memcpy(handed.data(), stored.data(), std::min<size_t>(header.Size, stored.size()));
    return handed;
}

EditorObject& Host::AddEditorObject(int id, Plugin& plugin, std::vector<uint8_t> record) {
    if (EditorObjectById(id)) throw std::runtime_error("editor object " + std::to_string(id) + " exists already");
    auto object = std::make_unique<EditorObject>();
    object->id = id;
    object->library = &plugin;
    object->record = std::move(record);
    editorObjects_.push_back(std::move(object));
    return *editorObjects_.back();
}

EditorObject* Host::EditorObjectById(int id) {
    for (auto& object : editorObjects_)
        if (object->id == id) return object.get();
    return nullptr;
}

namespace {
EditorObject& RequireEditorObject(EditorObject* object, int id) {
    if (!object) throw std::runtime_error("no editor object " + std::to_string(id));
    return *object;
}
}  // namespace

void Host::RemoveEditorObject(int id) {
    EditorObject& object = RequireEditorObject(EditorObjectById(id), id);
    if (object.library->Has(OrdRemoveObject))
        object.library->Call(OrdRemoveObject,
                             {reinterpret_cast<intptr_t>(&editor_), 0, reinterpret_cast<intptr_t>(object.Data()), 0});
    for (auto at = editorObjects_.begin(); at != editorObjects_.end(); ++at)
        if (at->get() == &object) {
            editorObjects_.erase(at);
            return;
        }
}

bool Host::ConvertEditorObject(int id) {
    EditorObject& object = RequireEditorObject(EditorObjectById(id), id);
    HGLOBAL block = reinterpret_cast<HGLOBAL>(object.library->Call(
        OrdUpdateEditStructure, {reinterpret_cast<intptr_t>(&editor_), reinterpret_cast<intptr_t>(object.Data())}));
    if (!block) return false;
    // The host takes the block over: the record it holds (its Size bytes, as
    // far as the block goes) is the one handed over from now on.
    const size_t blockSize = GlobalSize(block);
    const uint8_t* bytes = static_cast<const uint8_t*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        throw std::runtime_error("the converted record cannot be locked");
    }
    const std::vector<uint8_t> converted(bytes, bytes + blockSize);
    GlobalUnlock(block);
    GlobalFree(block);
    object.record = HandedRecord(converted, object.library->Infos().EditStructureSize);
    return true;
}

std::vector<std::string> Host::UpdateEditorFileNames(int id, const std::string* rewrite) {
    EditorObject& object = RequireEditorObject(EditorObjectById(id), id);
    renamed_.clear();
    renameRewrite_ = rewrite;
    object.library->Call(OrdUpdateFileNames,
                         {reinterpret_cast<intptr_t>(&editor_), reinterpret_cast<intptr_t>(this),
                          reinterpret_cast<intptr_t>(object.Data()), reinterpret_cast<intptr_t>(&OnRename)});
    renameRewrite_ = nullptr;
    return std::move(renamed_);
}

// The host's rename function: renameParam is the Host that handed it out.
intptr_t __stdcall Host::OnRename(intptr_t renameParam, char* fileName) {
    Host* host = reinterpret_cast<Host*>(renameParam);
    if (!host || !fileName) return 0;
    host->renamed_.push_back(std::string(fileName, strnlen(fileName, kRenamedPathCapacity)));
    if (host->renameRewrite_) {
        const size_t length = std::min(host->renameRewrite_->size(), kRenamedPathCapacity);
        memcpy(fileName, host->renameRewrite_->data(), length);
        fileName[length] = '\0';
    }
    return 0;
}

ImageEnumeration Host::EnumerateEditorImages(int id, intptr_t param1, intptr_t param2, intptr_t answer,
                                             int32_t renumber) {
    EditorObject& object = RequireEditorObject(EditorObjectById(id), id);
    ImageEnumeration report;
    Enumeration state{&object, answer, renumber, &report, {}};
    struct Current {
        explicit Current(Enumeration* state) { g_enumeration = state; }
        ~Current() { g_enumeration = nullptr; }
    } current(&state);
    report.result = object.library->Call(
        OrdEnumElts,
        {reinterpret_cast<intptr_t>(&editor_), reinterpret_cast<intptr_t>(object.Data()),
         reinterpret_cast<intptr_t>(&OnEnumImage), reinterpret_cast<intptr_t>(&OnUndoImage), param1, param2});
    return report;
}

// The host's enumeration function: the image may be renumbered in place.
intptr_t __stdcall Host::OnEnumImage(uint16_t* image, intptr_t second, intptr_t param1, intptr_t param2) {
    Enumeration* state = g_enumeration;
    if (!state) return 0;
    ImageEnumCall& call = NoteImageCall(*state, ImageEnumCall::Kind::Enum, image, second, param1, param2);
    if (call.offset >= 0) {
        state->found.emplace_back(call.offset, call.image);
        if (state->renumber >= 0) {
            const uint16_t number = uint16_t(state->renumber);
            memcpy(state->object->record.data() + call.offset, &number, sizeof number);
        }
    }
    call.answer = state->answer;
    return call.answer;
}

// The host's undo function: the number the enumeration found goes back.
intptr_t __stdcall Host::OnUndoImage(uint16_t* image, intptr_t second, intptr_t param1, intptr_t param2) {
    Enumeration* state = g_enumeration;
    if (!state) return 0;
    const ImageEnumCall& call = NoteImageCall(*state, ImageEnumCall::Kind::Undo, image, second, param1, param2);
    for (const auto& found : state->found)
        if (found.first == call.offset)
            memcpy(state->object->record.data() + call.offset, &found.second, sizeof found.second);
    return 0;
}

}  // namespace host
