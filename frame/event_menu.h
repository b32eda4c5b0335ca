// The event menus handed to the editor: a copy of the top-level popup of one
// of the plug-in's menu resources.
#pragma once

#include <windows.h>

// A new popup menu holding a copy of the first submenu of menu resource
// `menuResource` in `module`, submenus, separators and item states included;
// none when the resource or its popup is missing. The caller destroys it.
HMENU CopyEventMenu(HMODULE module, int menuResource);

// Copies the text of the item with this command identifier (searched in the
// submenus too) of menu resource `menuResource` into buffer, at most size - 1
// characters and a NUL. Returns the number of characters copied; -1 when the
// menu resource cannot be loaded.
int MenuItemText(HMODULE module, int menuResource, UINT commandId, char* buffer, int size);
