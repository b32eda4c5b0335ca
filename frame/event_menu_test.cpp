/*
 * Flattens a copied menu into text lines, so that one vector comparison checks item order,
 * nesting, texts and states together; the remaining cases check the failure results and the lookup
 * of a text by command identifier. Walk reads each item through GetMenuItemInfoA and descends into
 * its submenu. The tests load menus 100, 101 and 102 from the running program itself, so the
 * expected values depend on the resources linked into it.
 */
#include "event_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// One line per item: depth in spaces, then "ID text [state]", "popup text"
// or "separator".
void Walk(HMENU menu, int depth, Lines& lines) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char text[256] = {};
        MENUITEMINFOA item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_STATE;
        item.dwTypeData = text;
        item.cch = sizeof text - 1;
        // A failed assertion leaves just this call of Walk, which is why Walk returns void and
        // hands its lines back by reference.
        ASSERT_TRUE(GetMenuItemInfoA(menu, UINT(position), TRUE, &item));
        std::string line(size_t(depth), ' ');
        if (item.fType & MFT_SEPARATOR) {
            line += "separator";
        } else if (item.hSubMenu) {
            line += std::string("popup ") + text;
        } else {
            line += std::to_string(item.wID) + " " + text;
            // The greyed bit is tested first, so an item with both bits set (1 and 2) prints as
            // greyed and not as disabled too.
            if (item.fState & MF_GRAYED)
                line += " [greyed]";
            else if (item.fState & MF_DISABLED)
                line += " [disabled]";
            if (item.fState & MFS_CHECKED) line += " [checked]";
        }
        lines.push_back(line);
        // The popup's own line is already pushed, so its items follow it, one space deeper.
        if (item.hSubMenu) Walk(item.hSubMenu, depth + 1, lines);
    }
}

HMODULE ThisProgram() { return GetModuleHandleA(nullptr); }

TEST(EventMenu, CopiesTheTopPopupWithSubmenusAndStates) {
    HMENU copy = CopyEventMenu(ThisProgram(), 100);
    ASSERT_NE(copy, nullptr);
    Lines lines;
    Walk(copy, 0, lines);
    EXPECT_EQ(lines, (Lines{
                         "31001 Plain",
                         "31002 Greyed [greyed]",
                         "31003 Checked [checked]",
                         "separator",
                         "popup Outer",
                         " 31004 Inside",
                         " popup Inner",
                         "  31005 Deepest [disabled]",
                         "31006 A text longer than the seventy-nine characters an item may keep in the copy, cu",
                     }));
    EXPECT_TRUE(DestroyMenu(copy));
}

TEST(EventMenu, NoMenuWithoutTheResourceOrItsPopup) {
    EXPECT_EQ(CopyEventMenu(ThisProgram(), 102), nullptr);
    EXPECT_EQ(CopyEventMenu(ThisProgram(), 101), nullptr);
}

TEST(EventMenu, ItemTextByCommandIdSearchesSubmenus) {
    char buffer[8];
    // The 7 characters and the NUL fill the 8 bytes exactly.
    EXPECT_EQ(MenuItemText(ThisProgram(), 100, 31005, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Deepest");
    EXPECT_EQ(MenuItemText(ThisProgram(), 100, 31004, buffer, 4), 3);
    EXPECT_STREQ(buffer, "Ins");
    // An unknown identifier gives 0 and an empty text; -1 is kept for a menu that does not load.
    EXPECT_EQ(MenuItemText(ThisProgram(), 100, 39999, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(MenuItemText(ThisProgram(), 102, 31001, buffer, sizeof buffer), -1);
}

}  // namespace
