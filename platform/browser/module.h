#pragma once
// The stand-in browser's module: its handle (the page window's class lives
// in it) and the count of what keeps it loaded.
#include <windows.h>

HINSTANCE Module();
// A live object or a server lock keeps the module in memory.
void ModuleAddRef();
void ModuleRelease();
