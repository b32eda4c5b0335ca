#include "event_menu.h"

#include <string.h>

namespace {

// Item texts of the event menus are short; longer ones are cut to 79
// characters.
constexpr int kItemTextBuffer = 80;

// Flags of a command item that carry over to the copy: its state, never its
// type (a bitmap or owner-drawn item would turn the text into a handle).
constexpr UINT kCopiedStateFlags =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_MENUBREAK | MF_MENUBARBREAK | MF_DEFAULT;

// An item's text, at most size - 1 characters and a NUL whatever the
// platform's loader does with a text that does not fit. Its length.
int ItemText(HMENU menu, UINT item, UINT flags, char* buffer, int size) {
    if (size <= 0) return 0;
    buffer[0] = '\0';
    GetMenuStringA(menu, item, buffer, size, flags);
    buffer[size - 1] = '\0';
    return int(strlen(buffer));
}

void CopyItems(HMENU source, HMENU target) {
    const int count = GetMenuItemCount(source);
    for (int position = 0; position < count; ++position) {
        char text[kItemTextBuffer] = {};
        const UINT id = GetMenuItemID(source, position);
        if (id == 0) {
            AppendMenuA(target, MF_SEPARATOR, 0, nullptr);
        } else if (id == UINT(-1)) {
            ItemText(source, position, MF_BYPOSITION, text, kItemTextBuffer);
            HMENU popup = CreatePopupMenu();
            if (!popup) continue;
            if (!AppendMenuA(target, MF_POPUP | MF_STRING, UINT_PTR(popup), text)) {
                DestroyMenu(popup);
                continue;
            }
            CopyItems(GetSubMenu(source, position), popup);
        } else {
            ItemText(source, position, MF_BYPOSITION, text, kItemTextBuffer);
            const UINT state = GetMenuState(source, position, MF_BYPOSITION);
            AppendMenuA(target, MF_STRING | (state & kCopiedStateFlags), id, text);
        }
    }
}

}  // namespace

HMENU CopyEventMenu(HMODULE module, int menuResource) {
    HMENU loaded = LoadMenuA(module, MAKEINTRESOURCEA(menuResource));
    if (!loaded) return nullptr;
    HMENU events = GetSubMenu(loaded, 0);
    HMENU copy = events ? CreatePopupMenu() : nullptr;
    if (copy) CopyItems(events, copy);
    DestroyMenu(loaded);
    return copy;
}

int MenuItemText(HMODULE module, int menuResource, UINT commandId, char* buffer, int size) {
    HMENU menu = LoadMenuA(module, MAKEINTRESOURCEA(menuResource));
    if (!menu) return -1;
    const int copied = ItemText(menu, commandId, MF_BYCOMMAND, buffer, size);
    DestroyMenu(menu);
    return copied;
}
