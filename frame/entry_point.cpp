// Library entry point of every plug-in: keep the module handle for the
// resource loads that come later. A plug-in that needs more at attach or
// detach (the Draw object's mutex) defines PluginProcessAttach/Detach.
#include "plugin_module.h"

void PluginProcessAttach() __attribute__((weak));
void PluginProcessDetach() __attribute__((weak));

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        SetPluginModule(instance);
        if (PluginProcessAttach) PluginProcessAttach();
    } else if (reason == DLL_PROCESS_DETACH) {
        if (PluginProcessDetach) PluginProcessDetach();
    }
    return TRUE;
}
