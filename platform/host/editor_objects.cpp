// The editor's side of the stand-in host: the records it keeps for objects
// placed in the editor, the conversion of stored records and the rename
// function it hands to UpdateFileNames.
#include <string.h>

#include <algorithm>
#include <stdexcept>

#include "host.h"

namespace host {

namespace {
// The longest path the rename function writes back, NUL excluded.
const size_t kRenamedPathCapacity = MAX_PATH - 1;
}  // namespace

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

bool Host::ConvertEditorObject(int id) {
    EditorObject& object = RequireEditorObject(EditorObjectById(id), id);
    HGLOBAL block = reinterpret_cast<HGLOBAL>(object.library->Call(
        OrdUpdateEditStructure, {reinterpret_cast<intptr_t>(&editor_), reinterpret_cast<intptr_t>(object.Data())}));
    if (!block) return false;
    // The host takes the block over: its bytes become the record, never less
    // than the plug-in's record size so later calls stay within it.
    const size_t blockSize = GlobalSize(block);
    const uint8_t* bytes = static_cast<const uint8_t*>(GlobalLock(block));
    if (!bytes) {
        GlobalFree(block);
        throw std::runtime_error("the converted record cannot be locked");
    }
    std::vector<uint8_t> converted(std::max<size_t>(blockSize, object.library->Infos().EditStructureSize), 0);
    memcpy(converted.data(), bytes, blockSize);
    GlobalUnlock(block);
    GlobalFree(block);
    object.record = std::move(converted);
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

}  // namespace host
