// Exports that are the same in every object: the host calls them, and none
// of the objects has anything to do there. A plug-in lists the ones it has
// in its .def file.
#include "exports.h"
#include "plugin_module.h"

PLUGIN_EXPORT void DefaultOI(intptr_t, intptr_t) {}
PLUGIN_EXPORT intptr_t LoadObject(EditorContext*, intptr_t, intptr_t, intptr_t) { return 0; }
PLUGIN_EXPORT void UnloadObject(EditorContext*, intptr_t, intptr_t) {}
PLUGIN_EXPORT void PutObject(EditorContext*, intptr_t, intptr_t, intptr_t) {}
PLUGIN_EXPORT intptr_t RebuildExt(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
PLUGIN_EXPORT void EndModifyObject(EditorContext*, intptr_t, intptr_t) {}
PLUGIN_EXPORT intptr_t IsTransparent(intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
PLUGIN_EXPORT void PrepareToWriteObject(EditorContext*, intptr_t, intptr_t) {}

PLUGIN_EXPORT intptr_t ReInitRunObject(RunObjectData*) { return 0; }
PLUGIN_EXPORT intptr_t PauseRunObject(RunObjectData*) { return 0; }
PLUGIN_EXPORT intptr_t ContinueRunObject(RunObjectData*) { return 0; }

// The about texts: strings 128 to 132 (long name, author, legal notice,
// comment, web link), at most 255 characters each. A string the plug-in
// lacks leaves its buffer as the string loader leaves it.
PLUGIN_EXPORT intptr_t GetObjInfos(EditorContext*, intptr_t, char* name, char* author, char* legalNotice, char* comment,
                                   char* webLink) {
    char* const buffers[] = {name, author, legalNotice, comment, webLink};
    const int kAboutTextBuffer = 256;
    intptr_t loaded = 0;
    for (UINT k = 0; k < 5; ++k)
        loaded = buffers[k] ? LoadStringA(PluginModule(), 128 + k, buffers[k], kAboutTextBuffer) : 0;
    return loaded;
}
