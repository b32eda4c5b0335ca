#include "components/colors.h"

#include "components/conversion.h"
#include "components/platform_error.h"

namespace {

struct NamedColor {
    const char* name;
    uint32_t value;
};

constexpr NamedColor kNamedColors[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clNone", 0x1FFFFFFF},
};

// In the order of the system colour indexes 0 to 24.
constexpr const char* kSystemColorNames[] = {
    "clScrollBar",    "clBackground",     "clActiveCaption", "clInactiveCaption", "clMenu",
    "clWindow",       "clWindowFrame",    "clMenuText",      "clWindowText",      "clCaptionText",
    "clActiveBorder", "clInactiveBorder", "clAppWorkSpace",  "clHighlight",       "clHighlightText",
    "clBtnFace",      "clBtnShadow",      "clGrayText",      "clBtnText",         "clInactiveCaptionText",
    "clBtnHighlight", "cl3DDkShadow",     "cl3DLight",       "clInfoText",        "clInfoBk",
};

// Folds ASCII letters only, so the match does not depend on the locale. The loop ends with the
// shorter text, and the last test requires that both have ended: "clBtn" against "clBtnFace" stops
// at i = 5 with 'F' left over and is refused.
bool SameText(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return i == a.size() && b[i] == '\0';
}

}  // namespace

bool IdentToColor(const std::string& ident, Color& color) {
    for (const NamedColor& named : kNamedColors) {
        if (SameText(ident, named.name)) {
            color = static_cast<Color>(named.value);
            return true;
        }
    }
    // The place in the table is the system colour index, so names must not be reordered:
    // "clBtnFace" stands at index 15 and gives 0x8000000F.
    for (int index = 0; index < static_cast<int>(sizeof(kSystemColorNames) / sizeof(kSystemColorNames[0])); ++index) {
        if (SameText(ident, kSystemColorNames[index])) {
            color = SystemColor(index);
            return true;
        }
    }
    return false;
}

Color StringToColor(const std::string& text) {
    Color color;
    if (IdentToColor(text, color)) return color;
    int32_t value;
    if (TrySettingToInt(text, value)) return value;
    throw PlatformError(L"\u00AB " + FromAnsi(text) + L" \u00BB n'est pas une couleur valide.");
}
