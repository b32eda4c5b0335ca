#pragma once
// A popup menu described by a tree of items. The system menu is built from
// the items each time it opens, so a caption changed in between shows.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "components/control.h"

// Shortcut values: a key code plus these flags.
constexpr uint16_t scShift = 0x2000;
constexpr uint16_t scCtrl = 0x4000;
constexpr uint16_t scAlt = 0x8000;
std::wstring ShortCutToText(uint16_t shortCut);

class MenuItem {
public:
    explicit MenuItem(std::wstring caption, uint16_t shortCut = 0)
        : caption_(std::move(caption)), shortCut_(shortCut) {}

    // "-" makes a separator.
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(std::wstring caption) { caption_ = std::move(caption); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    uint16_t ShortCut() const { return shortCut_; }

    MenuItem* Add(std::wstring caption, uint16_t shortCut = 0);
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }

    NotifyHandler onClick;
    // Raises onClick under the application's guard.
    void Click();

private:
    std::wstring caption_;
    uint16_t shortCut_;
    bool enabled_ = true;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

class PopupMenu {
public:
    PopupMenu() : items_(L"") {}

    MenuItem& Items() { return items_; }
    // Opens the menu with its top-left corner at a screen point, animated from
    // top to bottom, and waits for the choice; the chosen item is clicked.
    void Popup(HWND owner, int x, int y);

private:
    MenuItem items_;
};
