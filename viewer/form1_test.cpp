// The window as it is designed, before its create step has read anything.
#include "testing/window_test.h"

namespace {

class Design : public WindowTest {};

TEST_F(Design, TheFormsFontIsTahomaOfHeightMinus11) {
    TForm1& f = Create();
    EXPECT_EQ(f.FontName(), L"Tahoma");
    EXPECT_EQ(f.FontHeight(), -11);
    // The window gives it to whoever asks it for its font, as a real font.
    auto font = reinterpret_cast<HFONT>(SendMessageW(f.Handle(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW described{};
    ASSERT_EQ(GetObjectW(font, sizeof(described), &described), static_cast<int>(sizeof(described)));
    EXPECT_STREQ(described.lfFaceName, L"Tahoma");
    EXPECT_EQ(described.lfHeight, -11);
    EXPECT_EQ(described.lfWeight, FW_NORMAL);
}

}  // namespace
