#include "event_menu.h"

namespace {

// Item texts of the event menus are short; longer ones are cut to 79
// characters.
constexpr int kItemTextBuffer = 80;

// Flags of a command item that carry over to the copy: its state, never its
// type (a bitmap or owner-drawn item would turn the text into a handle).
constexpr UINT kCopiedStateFlags =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_MENUBREAK | MF_MENUBARBREAK | MF_DEFAULT;

void CopyItems(HMENU source, HMENU target) {
    const int count = GetMenuItemCount(source);
    for (int position = 0; position < count; ++position) {
        char text[kItemTextBuffer] = {};
        const UINT id = GetMenuItemID(source, position);
        if (id == 0) {
            AppendMenuA(target, MF_SEPARATOR, 0, nullptr);
        } else if (id == UINT(-1)) {
            GetMenuStringA(source, position, text, kItemTextBuffer, MF_BYPOSITION);
            HMENU popup = CreatePopupMenu();
            if (!popup) continue;
            if (!AppendMenuA(target, MF_POPUP | MF_STRING, UINT_PTR(popup), text)) {
                DestroyMenu(popup);
                continue;
            }
            CopyItems(GetSubMenu(source, position), popup);
        } else {
            GetMenuStringA(source, position, text, kItemTextBuffer, MF_BYPOSITION);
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
    if (size > 0) buffer[0] = '\0';
    const int copied = size > 0 ? GetMenuStringA(menu, commandId, buffer, size, MF_BYCOMMAND) : 0;
    DestroyMenu(menu);
    return copied;
}
