/*
 * Turns a tree of items into a system menu, shows it and clicks the item chosen. Popup has Build
 * fill the menu and a list of its leaf items; the command id the system returns is a position in
 * that list, counted from 1.
 */
#include "components/popup_menu.h"

#include "components/application.h"

// Ctrl with 'A' (0x4041) gives "Ctrl+A", and 0x74 gives "F5", since F1 is 0x70. Any other key
// gives an empty text, even with modifiers, and Build then shows no shortcut.
std::wstring ShortCutToText(uint16_t shortCut) {
    std::wstring text;
    if (shortCut & scShift) text += L"Shift+";
    if (shortCut & scCtrl) text += L"Ctrl+";
    if (shortCut & scAlt) text += L"Alt+";
    unsigned key = shortCut & 0xFF;
    if (key >= VK_F1 && key <= VK_F24) {
        text += L"F" + std::to_wstring(key - VK_F1 + 1);
    } else if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
        text += static_cast<wchar_t>(key);
    } else {
        return std::wstring();
    }
    return text;
}

MenuItem* MenuItem::Add(std::wstring caption, uint16_t shortCut) {
    items_.push_back(std::make_unique<MenuItem>(std::move(caption), shortCut));
    return items_.back().get();
}

void MenuItem::Click() {
    if (onClick) Application::Instance().Guard(onClick);
}

namespace {

// Appends the items to a system menu; `byId[id - 1]` is the item of each command id.
void Build(HMENU menu, const MenuItem& parent, std::vector<MenuItem*>& byId) {
    for (const auto& item : parent.Items()) {
        if (item->Caption() == L"-") {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring text = item->Caption();
        std::wstring shortCut = ShortCutToText(item->ShortCut());
        if (!shortCut.empty()) text += L"\t" + shortCut;
        UINT flags = MF_STRING | (item->Enabled() ? MF_ENABLED : MF_GRAYED);
        if (!item->Items().empty()) {
            HMENU sub = CreatePopupMenu();
            if (sub == nullptr) continue;
            // The submenu shares byId, so ids stay unique through the whole tree.
            Build(sub, *item, byId);
            AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text.c_str());
        } else {
            byId.push_back(item.get());
            // The item is pushed first, so ids start at 1; 0 has to stay free, because it is what
            // the system returns when nothing is chosen.
            AppendMenuW(menu, flags, byId.size(), text.c_str());
        }
    }
}

}  // namespace

void PopupMenu::Popup(HWND owner, int x, int y) {
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) return;
    std::vector<MenuItem*> byId;
    Build(menu, items_, byId);
    // The owner must be in front, or the menu would not close on a click elsewhere.
    SetForegroundWindow(owner);
    // TPM_RETURNCMD makes the call return the id instead of posting WM_COMMAND to the owner.
    UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_VERPOSANIMATION;
    UINT chosen = static_cast<UINT>(TrackPopupMenuEx(menu, flags, x, y, owner, nullptr));
    DestroyMenu(menu);  // with its submenus
    // The empty message makes the owner's queue turn over once, without which the next menu could
    // close as soon as it opens.
    PostMessageW(owner, WM_NULL, 0, 0);
    if (chosen >= 1 && chosen <= byId.size()) byId[chosen - 1]->Click();
}
