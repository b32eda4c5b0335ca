// The resources the host reads from Vistane.dll: identity and about strings,
// the texts the object loads itself, the two bitmaps, the shared data
// resource, the menus and the setup dialog.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Maps Vistane.dll afresh for each test as a data file, so its resources can be read without
// running its entry point or resolving its imports. The tests reach strings, raw sizes and raw
// bytes through the helpers, which all need the module handle that SetUp stores.
class Resources : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryExA("Vistane.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override {
        // TearDown runs even when the assertion in SetUp has failed, so the handle may still be
        // null here.
        if (module_) FreeLibrary(module_);
    }
    std::string String(UINT id) {
        char buffer[512] = {};
        // LoadStringA returns 0 for an absent string and for an empty one, so "(none)" stands for
        // both.
        return LoadStringA(module_, id, buffer, sizeof buffer) > 0 ? buffer : "(none)";
    }
    DWORD Size(int id, LPCSTR type) {
        HRSRC found = FindResourceA(module_, MAKEINTRESOURCEA(id), type);
        return found ? SizeofResource(module_, found) : 0;
    }
    const void* Data(int id, LPCSTR type) {
        HRSRC found = FindResourceA(module_, MAKEINTRESOURCEA(id), type);
        // The pointer leads into the mapped module: it needs no release, but is valid only until
        // TearDown.
        return found ? LockResource(LoadResource(module_, found)) : nullptr;
    }
    HMODULE module_ = nullptr;
};

TEST_F(Resources, Strings) {
    const struct {
        UINT id;
        const char* text;
    } strings[] = {
        {1, "XQ9"},
        {2, "Glimmet"},
        {3, "(none)"},
        {4, "(none)"},
        {128, "Glimmet object"},
        {131, "(none)"},
        {20105, "Please select a picture"},
        {20106, "Picture Files|"},
        {20107, "X coordinate"},
        {20108, "Y coordinate"},
        {20109, "Width"},
        {20110, "Height"},
        {20112, "Angle (0 to 359)"},
        {20113, "Semi-transparency ratio (0 to 100)"},
        {28000, "A picture is loaded"},
        {28024, "Wrap mode ON"},
        {28025, "Wrap mode OFF"},
        {28223, "Switch to Resample Resize mode"},
        {28412, "Y Offset of("},
    };
    for (const auto& s : strings) EXPECT_EQ(String(s.id), s.text) << s.id;
    // These ids need only hold some text; their wording is not compared.
    for (UINT id : {129u, 130u, 132u}) EXPECT_NE(String(id), "(none)") << id;
}

TEST_F(Resources, BitmapsAre32By32In16Colours) {
    for (int id : {400, 401}) {
        SCOPED_TRACE(id);
        // 40 + 16 * 4 + 32 * 16 = 616. A missing bitmap gives 0 and stops here, before the header
        // is dereferenced.
        ASSERT_EQ(Size(id, MAKEINTRESOURCEA(2)), 616u);  // header, 16-entry palette, 32 rows of 16 bytes
        const BITMAPINFOHEADER* header = static_cast<const BITMAPINFOHEADER*>(Data(id, MAKEINTRESOURCEA(2)));
        EXPECT_EQ(header->biWidth, 32);
        EXPECT_EQ(header->biHeight, 32);
        EXPECT_EQ(header->biBitCount, 4);
    }
}

TEST_F(Resources, SharedDataMenusAndDialog) {
    EXPECT_EQ(Size(200, MAKEINTRESOURCEA(10)), 4u);
    for (int id : {20000, 20001, 20002}) {
        HMENU menu = LoadMenuA(module_, MAKEINTRESOURCEA(id));
        ASSERT_NE(menu, nullptr) << id;
        EXPECT_NE(GetSubMenu(menu, 0), nullptr) << id;
        // A loaded menu attached to no window must be destroyed by its loader.
        DestroyMenu(menu);
    }
    // Type 5 is a dialog. This cast assumes the plain template layout, as an extended one keeps
    // these fields at other offsets; positions and sizes are in dialog units, not pixels.
    const DLGTEMPLATE* dialog = static_cast<const DLGTEMPLATE*>(Data(20003, MAKEINTRESOURCEA(5)));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->x, 31);
    EXPECT_EQ(dialog->y, 57);
    EXPECT_EQ(dialog->cx, 200);
    EXPECT_EQ(dialog->cy, 166);
    EXPECT_EQ(dialog->cdit, 13);
}

}  // namespace
