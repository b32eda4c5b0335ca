/*
 * Keeps one module handle in a file-local global, null until SetPluginModule runs.
 */
#include "plugin_module.h"

namespace {
HMODULE g_pluginModule = nullptr;
}

HMODULE PluginModule() { return g_pluginModule; }

void SetPluginModule(HMODULE module) { g_pluginModule = module; }
