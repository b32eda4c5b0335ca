// The plug-in's own module handle, kept by the entry point. Every resource a
// plug-in loads (strings, menus, bitmaps, dialogs) comes from this module.
#pragma once

#include <windows.h>

HMODULE PluginModule();
void SetPluginModule(HMODULE module);
