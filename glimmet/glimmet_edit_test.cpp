// The Glimmet object in the editor, through its real exports: the setup
// dialog answered as a user would, the preview against what the run time
// draws, dropped files, default names, relocated files, converted records,
// and records that lie.
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "edit_record_host.h"
#include "glimmet_host_fixture.h"
#include "glimmet_resources.h"
#include "play_lines.h"
#include "stored_records.h"

namespace glimmet_test {
namespace {

// Colours carry red in the low byte and blue in bits 16 to 23, so 0x0000FF is red. The JPEG test
// relies on this when it masks with 0xFF for red and shifts by 16 for blue.
const Colour kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0x000000;
const Colour kGrey = 0xC8C8C8, kBackground = 0x40C040;

// Exports are called with a list of integers, so every pointer argument goes through this cast.
// What it points to must stay alive until the call returns.
intptr_t Address(const void* p) { return reinterpret_cast<intptr_t>(p); }

// Red with a white top-left corner pixel and a black pixel at (1, 1).
Colour Cornered(int32_t x, int32_t y) { return x == 0 && y == 0 ? kWhite : x == 1 && y == 1 ? kBlack : kRed; }
// Four quarters of different colours, so a resize shows where pixels go.
Colour Quarters(int32_t x, int32_t y) {
    // The index adds 1 from x = 4 and 2 from y = 3, the middle of the 8 x 6 picture that the
    // preview test writes. Pixel (5, 1) gives index 1, green; pixel (5, 4) gives index 3,
    // 0x00FFFF. A picture of another size would not be split in the middle.
    static const Colour quarter[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
    return quarter[(x >= 4 ? 1 : 0) + (y >= 3 ? 2 : 0)];
}

class GlimmetEditorTest : public GlimmetHostTest {
protected:
    // Answers must be queued before the call that opens a dialog. The tests also count on
    // ClearEditor leaving the editor surface white: pixels next to a drawing are expected to be
    // kWhite.
    GlimmetEditorTest() {
        host.AnswerDialogsFromQueue();
        host.ClearEditor();
    }

    intptr_t Context() { return Address(host.Editor()); }

    // A record as the host hands it to CreateObject: zero-filled, its own
    // header bytes set.
    GlimmetEditStructure NewRecord() {
        // Size stays 0 here, so a test that finds a Size after the call knows the plug-in wrote
        // it. The four host bytes are distinct values so that a test can tell whether they
        // survived.
        GlimmetEditStructure record;
        memset(&record, 0, sizeof record);
        memcpy(record.Header.HostBytes, "\x11\x22\x33\x44", 4);
        record.Header.Version = kEditStructureVersion2;
        return record;
    }
    // The copy takes all 288 bytes of the structure, so it needs EditStructureFor to return at
    // least that many, however short the name is.
    GlimmetEditStructure Stored(const std::string& file, uint32_t flags = 0, int32_t width = 32, int32_t height = 32) {
        GlimmetEditStructure record;
        const std::vector<uint8_t> bytes = EditStructureFor(file, flags, width, height);
        memcpy(&record, bytes.data(), sizeof record);
        return record;
    }

    // Answers: the controls given, then the button; what Inspect asked for
    // looks at the dialog first.
    void Answer(std::vector<std::pair<int, std::string>> controls, int press = IDOK) {
        // Controls are applied in the order listed, which matters where one control enables
        // another. The pending look moves into this answer and look_ is then cleared explicitly,
        // because a moved-from std::function has no guaranteed state; without that a later answer
        // could carry the look again.
        host::DialogAnswer answer;
        answer.controls = std::move(controls);
        answer.press = press;
        answer.look = std::move(look_);
        look_ = nullptr;
        host.QueueDialogAnswer(answer);
    }
    // Uses the same queue as Answer, so it has to be queued right after the answer that presses
    // Browse and before the one that closes the setup dialog.
    void AnswerFile(const std::string& path) {
        host::DialogAnswer answer;
        answer.hasFile = true;
        answer.file = path;
        host.QueueDialogAnswer(answer);
    }
    // Looks at the dialog that the next Answer answers, before it does.
    void Inspect(std::function<void(HWND)> look) {
        // Call this before the Answer it belongs to. The callback is copied, but whatever it
        // captured by reference is not, so those variables must live until the dialog has been
        // answered. The counter lets a test prove that its looks really ran.
        look_ = [this, look](HWND dialog) {
            look(dialog);
            ++inspected;
        };
    }
    // An answer that cannot be carried out leaves a report, for example a click on a disabled
    // choice. Tests whose answers should all succeed therefore end by expecting an empty list.
    std::vector<host::DialogReport> Reports() { return host.TakeDialogReports(); }

    // Gives 0 when the dialog is closed with OK and -1 when it is cancelled.
    intptr_t Create(GlimmetEditStructure& record) {
        return plugin.Call(host::OrdCreateObject, {Context(), 0, Address(&record)});
    }
    // Command 2020 opens the setup dialog. The result is 4 after OK, even if no field changed, and
    // 0 after Cancel or for the other commands tried here.
    intptr_t Popup(GlimmetEditStructure& record, intptr_t command = 2020) {
        return plugin.Call(host::OrdSelectPopup, {Context(), command, 0, 0, Address(&record), 0, 0});
    }
    // The size travels as four unsigned 16-bit words with width and height in the last two. Kind 0
    // is a new size; the resize test shows that kind 1 leaves the record alone.
    void Modify(GlimmetEditStructure& record, intptr_t kind, uint16_t width, uint16_t height) {
        const uint16_t size[4] = {0, 0, width, height};
        plugin.Call(host::OrdModifyObject, {Context(), Address(&record), 0, 0, kind, Address(size)});
    }
    // The record is an untyped pointer so that a test can pass null. The rectangle is a copy, so
    // the caller's own cannot be changed by the call.
    void Preview(const void* record, RECT rect) {
        plugin.Call(host::OrdEditorDisplay, {Context(), 0, 0, Address(record), Address(&rect)});
    }
    intptr_t UsesFile(const char* name) { return plugin.Call(host::OrdUsesFile, {Address(name)}); }
    void FromFile(const char* name, GlimmetEditStructure& record) {
        plugin.Call(host::OrdCreateFromFile, {Address(name), Address(&record)});
    }
    // Same shape as the fixture's Row, which reads the run-time frame, so the two results can be
    // compared directly.
    std::vector<Colour> EditorRow(int x, int y, int w) {
        std::vector<Colour> row;
        for (int i = 0; i < w; ++i) row.push_back(host.EditorPixel(x + i, y));
        return row;
    }

    int inspected = 0;

private:
    std::function<void(HWND)> look_;
};

// --- the setup dialog -------------------------------------------------------------

TEST_F(GlimmetEditorTest, CreateObjectTakesThePicturesSizeAndRebuildsTheFlags) {
    // Black is the selected colour choice in a new object, so its flag is stored even when
    // transparency is off: resize with resampling gives 0x01 + 0x80 + 0x08 = 0x89. Choosing the
    // first pixel replaces it, giving 0x04 + 0x10 = 0x14.
    const std::string picture = WriteBmp("big.bmp", 120, 80, Cornered);
    const struct {
        std::vector<std::pair<int, std::string>> controls;
        uint32_t flags;
    } cases[] = {
        {{{IDC_PICTURE_RESIZE, "on"}}, kFlagResize | kFlagBlackKey},
        {{}, kFlagBlackKey},
        {{{IDC_PICTURE_RESIZE, "on"}, {IDC_RESAMPLE, "on"}}, kFlagResize | kFlagResample | kFlagBlackKey},
        {{{IDC_TRANSPARENT, "on"}, {IDC_FIRST_PIXEL_KEY, "on"}}, kFlagTransparent | kFlagFirstPixelKey},
        {{{IDC_TRANSPARENT, "on"}, {IDC_BLACK_KEY, "on"}}, kFlagTransparent | kFlagBlackKey},
    };
    for (const auto& c : cases) {
        GlimmetEditStructure record = NewRecord();
        auto controls = c.controls;
        // The file name goes in first, ahead of the case's own controls. The list is a copy
        // because the table is const.
        controls.insert(controls.begin(), {IDC_FILE_NAME, picture});
        Answer(controls);
        EXPECT_EQ(Create(record), 0);
        EXPECT_EQ(record.Flags, c.flags);
        EXPECT_EQ(record.Width, 120);  // a new object starts at its picture's size
        EXPECT_EQ(record.Height, 80);
        EXPECT_EQ(std::string(record.FileName), picture);
        EXPECT_EQ(record.Header.Size, picture.size() + 29);
        EXPECT_EQ(memcmp(record.Header.HostBytes, "\x11\x22\x33\x44", 4), 0);
        EXPECT_EQ(record.Reserved, 0u);
    }
    EXPECT_TRUE(Reports().empty());
}

// Cancel differs by entry point: CreateObject still leaves default settings in a new record, while
// the popup must leave an existing record identical byte for byte.
TEST_F(GlimmetEditorTest, CancelWritesNothingAndHelpDoesNothing) {
    GlimmetEditStructure record = NewRecord();
    Answer({{IDC_FILE_NAME, "typed.bmp"}, {IDC_PICTURE_RESIZE, "on"}}, IDCANCEL);
    EXPECT_EQ(Create(record), -1);
    EXPECT_EQ(record.Width, 32);  // the defaults only
    EXPECT_EQ(record.Height, 32);
    // The defaults carry Size 30, not the 29 that OK stores for an empty name, so name length + 29
    // does not describe this record. Flags are 0 as well; the black choice is written by OK, not
    // by the defaults.
    EXPECT_EQ(record.Header.Size, 30);
    EXPECT_EQ(record.Flags, 0u);
    EXPECT_EQ(record.FileName[0], '\0');

    GlimmetEditStructure stored = Stored("kept.bmp", kFlagResize | kFlagTransparent | kFlagBlackKey, 70, 50);
    const GlimmetEditStructure before = stored;
    Answer({{IDC_FILE_NAME, "other.bmp"}, {IDC_TRANSPARENT, "off"}}, IDCANCEL);
    EXPECT_EQ(Popup(stored), 0);
    EXPECT_EQ(memcmp(&stored, &before, sizeof stored), 0);

    // "&Help" leaves the dialog open: the next answer still finds it.
    Answer({}, IDC_HELP_BUTTON);
    // One Popup call uses up both answers: the first presses Help, the second fills in the name
    // and presses OK in the same dialog.
    Answer({{IDC_FILE_NAME, "after-help.bmp"}});
    EXPECT_EQ(Popup(stored), 4);
    EXPECT_EQ(std::string(stored.FileName), "after-help.bmp");
    EXPECT_TRUE(Reports().empty());

    // Other popup commands show nothing.
    for (intptr_t command : {2004, 2019, 0}) EXPECT_EQ(Popup(stored, command), 0);
}

TEST_F(GlimmetEditorTest, TheDialogOpensOnTheRecordAndEnablesTheChoicesWithTheirBoxes) {
    // A snapshot of the dialog, needed because its window no longer exists when Popup returns and
    // the expectations run.
    struct Shown {
        std::string name;
        bool resize, fast, resample, transparent, blackKey, firstPixel;
        bool resizeChoicesOn, keyChoicesOn;
    };
    auto inspect = [&](Shown& shown) {
        Inspect([&shown](HWND dialog) {
            char name[300] = {};
            GetDlgItemTextA(dialog, IDC_FILE_NAME, name, sizeof name);
            auto checked = [&](int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; };
            auto enabled = [&](int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; };
            // Each pair of choices is folded into one value with &&, which reads false even if
            // just one of them is disabled. The two comparisons that follow make sure both members
            // of a pair agree.
            shown = {name,
                     checked(IDC_PICTURE_RESIZE),
                     checked(IDC_FAST),
                     checked(IDC_RESAMPLE),
                     checked(IDC_TRANSPARENT),
                     checked(IDC_BLACK_KEY),
                     checked(IDC_FIRST_PIXEL_KEY),
                     enabled(IDC_FAST) && enabled(IDC_RESAMPLE),
                     enabled(IDC_BLACK_KEY) && enabled(IDC_FIRST_PIXEL_KEY)};
            EXPECT_EQ(enabled(IDC_FAST), enabled(IDC_RESAMPLE));
            EXPECT_EQ(enabled(IDC_BLACK_KEY), enabled(IDC_FIRST_PIXEL_KEY));
        });
    };

    // Without the transparent flag both colour choices are disabled, one selected.
    GlimmetEditStructure plain = Stored("a.bmp", kFlagFirstPixelKey);
    // Reused for both dialogs. The look assigns the whole structure, so nothing from the first
    // dialog can remain in the second result.
    Shown shown{};
    inspect(shown);
    Answer({}, IDCANCEL);
    Popup(plain);
    EXPECT_EQ(shown.name, "a.bmp");
    EXPECT_FALSE(shown.transparent);
    EXPECT_FALSE(shown.keyChoicesOn);
    EXPECT_TRUE(shown.firstPixel);
    EXPECT_FALSE(shown.blackKey);
    EXPECT_FALSE(shown.resize);
    EXPECT_FALSE(shown.resizeChoicesOn);
    EXPECT_TRUE(shown.fast);

    GlimmetEditStructure all = Stored("b.bmp", kFlagResize | kFlagResample | kFlagTransparent | kFlagBlackKey);
    inspect(shown);
    Answer({}, IDCANCEL);
    Popup(all);
    EXPECT_TRUE(shown.resize && shown.resizeChoicesOn && shown.resample && !shown.fast);
    EXPECT_TRUE(shown.transparent && shown.keyChoicesOn && shown.blackKey && !shown.firstPixel);

    // A disabled choice cannot be clicked; ticking its box enables it. The
    // selection of disabled choices still goes into the flags.
    Answer({{IDC_FIRST_PIXEL_KEY, "on"}});
    // The click on the disabled choice fails and is reported, and the record keeps its flags. In
    // the next answer order does the work: ticking the box enables the choices, black is selected,
    // then unticking disables them again. Black stays selected, so the flags become 0x08 without
    // the transparent bit.
    Popup(plain);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(plain.Flags, uint32_t(kFlagFirstPixelKey));  // cancelled: unchanged
    Answer({{IDC_TRANSPARENT, "on"}, {IDC_BLACK_KEY, "on"}, {IDC_TRANSPARENT, "off"}});
    EXPECT_EQ(Popup(plain), 4);
    EXPECT_EQ(plain.Flags, uint32_t(kFlagBlackKey));
    // Two looks were requested and two ran. The later answers carried none, which confirms that a
    // look is used once.
    EXPECT_EQ(inspected, 2);
}

TEST_F(GlimmetEditorTest, AResizeInTheEditorTurnsPictureResizeOn) {
    const std::string picture = WriteBmp("p.bmp", 20, 10, Cornered);
    GlimmetEditStructure record = Stored(picture, kFlagTransparent | kFlagBlackKey, 20, 10);
    Modify(record, 1, 99, 99);  // not a new size
    EXPECT_EQ(record.Flags, uint32_t(kFlagTransparent | kFlagBlackKey));
    // 0xFFFF must come back as 65535; read as a signed word it would be -1. The new size also adds
    // kFlagResize and keeps the other flags.
    Modify(record, 0, 200, 0xFFFF);  // read unsigned
    EXPECT_EQ(record.Flags, uint32_t(kFlagResize | kFlagTransparent | kFlagBlackKey));
    EXPECT_EQ(record.Width, 200);
    EXPECT_EQ(record.Height, 65535);

    bool resizeShown = false;
    Inspect([&](HWND dialog) { resizeShown = IsDlgButtonChecked(dialog, IDC_PICTURE_RESIZE) == BST_CHECKED; });
    Answer({});
    EXPECT_EQ(Popup(record), 4);
    EXPECT_TRUE(resizeShown);
    EXPECT_EQ(record.Width, 200);  // resize on: the size stays

    // Turned off again, OK takes the picture's own size; an unreadable file
    // leaves the size as it was.
    Answer({{IDC_PICTURE_RESIZE, "off"}});
    EXPECT_EQ(Popup(record), 4);
    EXPECT_EQ(record.Width, 20);
    EXPECT_EQ(record.Height, 10);
    // The missing file is stored with resize on, and then 44 x 33 is set. That size differs from
    // the earlier picture's 20 x 10, so finding it after resize is turned off shows that it was
    // kept and not read from a file.
    Answer({{IDC_FILE_NAME, files.Path("missing.bmp")}, {IDC_PICTURE_RESIZE, "on"}});
    Popup(record);
    Modify(record, 0, 44, 33);
    Answer({{IDC_PICTURE_RESIZE, "off"}});
    Popup(record);
    EXPECT_EQ(record.Width, 44);
    EXPECT_EQ(record.Flags & kFlagResize, 0u);

    // The rectangle is position plus stored size: 10 + 44 = 54 and 20 + 33 = 53. This also checks
    // the height, which was not compared above.
    RECT rect = {10, 20, 0, 0};
    plugin.Call(host::OrdGetObjectRect, {Context(), Address(&rect), 0, Address(&record)});
    EXPECT_EQ(rect.right, 54);
    EXPECT_EQ(rect.bottom, 53);
}

TEST_F(GlimmetEditorTest, BrowseFillsTheFieldFromTheFileDialog) {
    const std::string picture = WriteBmp("chosen.bmp", 9, 7, Cornered);
    GlimmetEditStructure record = NewRecord();
    // Three answers serve one call: type a name and press Browse, choose a file in the file
    // dialog, then press OK in the setup dialog, which is still open. The path is compared without
    // regard to case because it comes back through the file dialog.
    Answer({{IDC_FILE_NAME, "typed.bmp"}}, IDC_BROWSE);
    AnswerFile(picture);
    Answer({});
    EXPECT_EQ(Create(record), 0);
    EXPECT_EQ(_stricmp(record.FileName, picture.c_str()), 0) << record.FileName;
    EXPECT_EQ(record.Width, 9);

    // Cancelling the file dialog keeps what the field held.
    Answer({{IDC_FILE_NAME, "typed.bmp"}}, IDC_BROWSE);
    // This Cancel goes to the file dialog, not to the setup dialog, which stays open for the OK
    // that follows.
    Answer({}, IDCANCEL);
    Answer({});
    EXPECT_EQ(Popup(record), 4);
    EXPECT_EQ(std::string(record.FileName), "typed.bmp");
    EXPECT_TRUE(Reports().empty());
}

// The limit from both sides: 259 characters fill the record exactly, 259 + 29 = 288. With 300
// characters OK still succeeds, but the name is stored empty with Size 29, because a shortened
// path could name a different file.
TEST_F(GlimmetEditorTest, ANameTooLongForTheRecordIsNeverCut) {
    GlimmetEditStructure record = Stored("kept.bmp");
    Answer({{IDC_FILE_NAME, std::string(259, 'a')}});
    EXPECT_EQ(Popup(record), 4);
    EXPECT_EQ(strlen(record.FileName), 259u);
    EXPECT_EQ(record.Header.Size, 288);
    Answer({{IDC_FILE_NAME, std::string(300, 'b')}});
    EXPECT_EQ(Popup(record), 4);
    EXPECT_EQ(record.FileName[0], '\0');
    EXPECT_EQ(record.Header.Size, 29);
}

// --- the preview -----------------------------------------------------------------

TEST_F(GlimmetEditorTest, ThePreviewDrawsWhatTheRunTimeDraws) {
    WriteBmp("quarters.bmp", 8, 6, Quarters);
    WriteBmp("cornered.bmp", 8, 6, Cornered);
    const struct {
        const char* file;
        uint32_t flags;
        int32_t width, height;
    } cases[] = {
        {"quarters.bmp", 0, 8, 6},                                      // plain
        {"quarters.bmp", kFlagResize, 21, 13},                          // stretched fast
        {"quarters.bmp", kFlagResize | kFlagResample, 21, 13},          // resampled
        {"quarters.bmp", kFlagResize | kFlagResample, 5, 4},            // resampled down
        {"cornered.bmp", kFlagTransparent | kFlagFirstPixelKey, 8, 6},  // keyed
        {"cornered.bmp", kFlagTransparent | kFlagBlackKey, 8, 6},       // black transparent
        {"cornered.bmp", kFlagResize | kFlagTransparent | kFlagFirstPixelKey, 16, 12},
    };
    // Each case creates its own run-time object under a new number.
    int id = 1;
    for (const auto& c : cases) {
        host.Clear();
        host.ClearEditor();
        // Both surfaces get the same background, otherwise transparent pixels would differ between
        // editor and run time even when both draw correctly.
        Morvane::FillSurface(host.FrameSurface(), kBackground);
        Morvane::FillSurface(host.EditorSurface(), kBackground);
        const GlimmetEditStructure record = Stored(files.Path(c.file), c.flags, c.width, c.height);
        Preview(&record, RECT{7, 5, 7 + c.width, 5 + c.height});
        const std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(&record),
                                         reinterpret_cast<const uint8_t*>(&record) + sizeof record);
        ASSERT_EQ(host.Create(id, plugin, 7, 5, bytes), 0);
        host.Display(id++);
        // The comparison takes in a border one pixel wide to catch drawing outside the rectangle.
        // For an 8 x 6 picture it covers columns 6 to 15 and rows 4 to 11, while the picture fills
        // columns 7 to 14 and rows 5 to 10.
        for (int y = 4; y < 5 + c.height + 1; ++y)
            ASSERT_EQ(EditorRow(6, y, c.width + 2), Row(6, y, c.width + 2))
                << c.file << " flags " << c.flags << " row " << y;
    }
    // The keyed picture (doubled): its white corner shows the background,
    // its own black stays visible as black.
    EXPECT_EQ(host.EditorPixel(7, 5), kBackground);
    // The surfaces still hold the last case, drawn at twice its size. Source pixel (1, 1) starts
    // at (7 + 2, 5 + 2) = (9, 7). Colour 0 is the one not drawn, so the picture's own black has to
    // appear as the near-black 0x000008 to stay visible.
    EXPECT_EQ(host.EditorPixel(9, 7), 0x000008u);
}

TEST_F(GlimmetEditorTest, WithoutAPictureThePreviewIsAGreyCrossedBox) {
    // The extension promises a bitmap but the content is plain text, so the preview has to judge
    // by the content.
    const std::string notPicture = WriteFile("notes.bmp", {'h', 'e', 'l', 'l', 'o'});
    std::vector<uint8_t> cutJpeg = TwoBandJpeg(16, 16, 8, {255, 0, 0}, {0, 0, 255});
    cutJpeg.resize(30);  // cut inside its header
    const std::string cut = WriteFile("cut.jpg", cutJpeg);
    GlimmetEditStructure unterminated = Stored("x.bmp");
    memset(unterminated.FileName, 'x', sizeof unterminated.FileName);  // no NUL anywhere

    // Five ways to have no picture: a missing file, no name, a file in no picture format, a JPEG
    // cut short, and a name without its NUL. They must all end in the same box.
    const std::vector<GlimmetEditStructure> records = {Stored(files.Path("missing.bmp")), Stored(""),
                                                       Stored(notPicture), Stored(cut), unterminated};
    for (const GlimmetEditStructure& record : records) {
        host.ClearEditor();
        Preview(&record, RECT{10, 10, 30, 20});
        // At row 12 the diagonals of this 20 x 10 box pass near x = 14 and x = 26, so (20, 12)
        // shows the plain fill. (20, 15) is the centre, where they cross.
        EXPECT_EQ(host.EditorPixel(20, 12), kGrey) << record.FileName;
        EXPECT_EQ(host.EditorPixel(10, 10), kBlack);  // the X from corner to corner
        EXPECT_EQ(host.EditorPixel(20, 15), kBlack);
        EXPECT_EQ(host.EditorPixel(31, 15), kWhite);  // nothing outside
    }
    host.ClearEditor();
    Preview(nullptr, RECT{10, 10, 30, 20});
    EXPECT_EQ(host.EditorPixel(20, 12), kGrey);
}

TEST_F(GlimmetEditorTest, AJpegIsPreviewedThroughTheObjectsOwnReader) {
    const std::string photo = WriteFile("photo.jpg", TwoBandJpeg(16, 12, 6, {250, 0, 0}, {0, 0, 250}));
    const GlimmetEditStructure record = Stored(photo);
    Preview(&record, RECT{0, 0, 16, 12});
    // The red band covers rows 0 to 5 and the blue one rows 6 to 11, so rows 2 and 10 lie well
    // inside each. JPEG is lossy, so the channels are checked against limits and not for exact
    // values.
    const Colour top = host.EditorPixel(4, 2), bottom = host.EditorPixel(4, 10);
    EXPECT_GT(top & 0xFF, 240u);
    EXPECT_LT((top >> 16) & 0xFF, 10u);
    EXPECT_GT((bottom >> 16) & 0xFF, 240u);
    EXPECT_EQ(host.EditorPixel(16, 2), kWhite);
}

// --- dropped files, names, the popup menu -------------------------------------------

TEST_F(GlimmetEditorTest, DroppedFiles) {
    const std::string picture = WriteBmp("dropped.bmp", 40, 30, Cornered);
    const std::string photo = WriteFile("photo.jpg", TwoBandJpeg(16, 12, 6, {250, 0, 0}, {0, 0, 250}));
    std::vector<uint8_t> cutJpeg = TwoBandJpeg(16, 16, 8, {255, 0, 0}, {0, 0, 255});
    cutJpeg.resize(30);
    const std::string cut = WriteFile("cut.jpg", cutJpeg);
    const std::string text = WriteFile("notes.txt", {'h', 'i'});
    EXPECT_EQ(UsesFile(picture.c_str()), 1);
    EXPECT_EQ(UsesFile(photo.c_str()), 1);
    EXPECT_EQ(UsesFile(cut.c_str()), 0);
    EXPECT_EQ(UsesFile(text.c_str()), 0);
    EXPECT_EQ(UsesFile(files.Path("missing.bmp").c_str()), 0);
    EXPECT_EQ(UsesFile(""), 0);
    EXPECT_EQ(UsesFile(nullptr), 0);

    GlimmetEditStructure record = NewRecord();
    // Set to a wrong value first, so that the 0 found afterwards must have been written by the
    // call. Unlike the setup dialog, a dropped file does not get the black-key flag.
    record.Flags = 0xFFFF;
    FromFile(picture.c_str(), record);
    EXPECT_EQ(record.Width, 40);
    EXPECT_EQ(record.Height, 30);
    EXPECT_EQ(record.Flags, 0u);
    EXPECT_EQ(std::string(record.FileName), picture);
    EXPECT_EQ(record.Header.Size, picture.size() + 29);

    // Files that are no picture: 32 x 32, the name kept.
    for (const std::string& file : {text, cut}) {
        record = NewRecord();
        FromFile(file.c_str(), record);
        EXPECT_EQ(record.Width, 32);
        EXPECT_EQ(record.Height, 32);
        EXPECT_EQ(std::string(record.FileName), file);
    }

    // A name no record can hold: never cut into another file's name, never
    // written past the record.
    const std::string longName = files.Path(std::string(300, 'n') + ".bmp");
    EXPECT_EQ(UsesFile(longName.c_str()), 0);
    // The record is followed by 16 guard bytes. Its own bytes also start as 0xEE and not as 0, so
    // the empty name, the Size of 29 and the width of 32 must all come from the call.
    std::vector<uint8_t> guarded(sizeof(GlimmetEditStructure) + 16, 0xEE);
    GlimmetEditStructure* guardedRecord = reinterpret_cast<GlimmetEditStructure*>(guarded.data());
    FromFile(longName.c_str(), *guardedRecord);
    EXPECT_EQ(guardedRecord->FileName[0], '\0');
    EXPECT_EQ(guardedRecord->Header.Size, 29);
    EXPECT_EQ(guardedRecord->Width, 32);
    for (size_t i = sizeof(GlimmetEditStructure); i < guarded.size(); ++i) EXPECT_EQ(guarded[i], 0xEE) << i;
}

// The host's name buffer takes at most 23 bytes: a shorter title ends with
// its NUL, a longer one fills the 23 bytes and has none. The byte after them
// is a guard that must stay.
TEST_F(GlimmetEditorTest, MakeIconGivesTheFileTitleAsTheName) {
    // The title starts after the last backslash, slash or colon and ends before the last dot
    // behind it. So a.b.bmp gives a.b, and the dot in dotted.dir is not taken for an extension.
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"C:\\pictures\\sunset.jpg", "sunset"},
        {"C:/pictures/a.b.bmp", "a.b"},
        {"D:noext", "noext"},
        {"C:\\dotted.dir\\plain", "plain"},
        {"C:\\x\\abcdefghijklmnopqrstuv.bmp", "abcdefghijklmnopqrstuv"},    // 22 characters and the NUL
        {"C:\\x\\abcdefghijklmnopqrstuvw.bmp", "abcdefghijklmnopqrstuvw"},  // 23 characters, no NUL
        {"C:\\x\\abcdefghijklmnopqrstuvwxyz.bmp", "abcdefghijklmnopqrstuvw"},
    };
    constexpr size_t kNameBytes = 23;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        GlimmetEditStructure record = Stored(c.file);
        char name[kNameBytes + 1];
        memset(name, '#', sizeof name);
        std::vector<uint8_t> icon(700, 0xEE);
        EXPECT_EQ(plugin.Call(host::OrdMakeIcon, {Context(), Address(icon.data()), Address(name), 0, Address(&record)}),
                  0);
        // Builds the expected bytes of the whole buffer. "sunset" is 6 characters and a NUL,
        // followed by 16 untouched '#'; a title of 23 characters leaves no room for the NUL and
        // none is expected.
        std::string expected = c.name;
        if (expected.size() < kNameBytes) expected += '\0';
        expected.resize(kNameBytes, '#');  // nothing written after the NUL
        // Compared by length and not as a C string, since the buffer may have no NUL and the bytes
        // after one matter too.
        EXPECT_EQ(std::string(name, kNameBytes), expected);
        EXPECT_EQ(name[kNameBytes], '#');
        // The icon may use the first 616 bytes of its buffer; the 84 after them must keep their
        // fill.
        EXPECT_EQ(std::count(icon.begin() + 616, icon.end(), 0xEE), 700 - 616);
    }
    // No name, or one without its NUL: the name buffer is left alone.
    GlimmetEditStructure unterminated = Stored("x.bmp");
    memset(unterminated.FileName, 'x', sizeof unterminated.FileName);
    for (GlimmetEditStructure record : {Stored(""), unterminated}) {
        char name[8] = "before";
        std::vector<uint8_t> icon(700, 0);
        plugin.Call(host::OrdMakeIcon, {Context(), Address(icon.data()), Address(name), 0, Address(&record)});
        EXPECT_STREQ(name, "before");
    }
}

TEST_F(GlimmetEditorTest, ThePopupMenuLosesTheHostsCommands2004And2006) {
    HMENU menu = CreatePopupMenu();
    // The two commands to be removed are not neighbours, so removal has to go by command number
    // and not by a position that shifts after the first deletion. 2020, which opens the setup
    // dialog, must remain.
    for (UINT id : {2003u, 2004u, 2005u, 2006u, 2020u}) AppendMenuA(menu, MF_STRING, id, "command");
    plugin.Call(host::OrdAppendPopup, {Context(), Address(menu), 0, 0, 0});
    std::vector<UINT> left;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) left.push_back(GetMenuItemID(menu, i));
    DestroyMenu(menu);
    EXPECT_EQ(left, (std::vector<UINT>{2003, 2005, 2020}));
}

// --- relocation and conversion ------------------------------------------------------

struct RenameCalls {
    // The callback is a plain function pointer with no object behind it, so what it records has to
    // be static. It outlives a test, which is why the test clears it before use.
    static inline std::vector<std::pair<intptr_t, std::string>> calls;
    static inline std::string newPath;
    static intptr_t __stdcall Rename(intptr_t param, char* name) {
        calls.push_back({param, name});
        // Writes over the name in the caller's buffer, which therefore needs room for a path
        // longer than the one it held. An empty newPath leaves the name as it was.
        if (!newPath.empty()) strcpy(name, newPath.c_str());
        return 0;
    }
};

TEST_F(GlimmetEditorTest, UpdateFileNamesHandsTheNameToTheHost) {
    auto update = [&](GlimmetEditStructure& record) {
        // 77 is an arbitrary value that the plug-in must hand back to the callback unchanged as
        // its first argument.
        plugin.Call(host::OrdUpdateFileNames, {Context(), 77, Address(&record), Address((void*)&RenameCalls::Rename)});
    };
    RenameCalls::calls.clear();
    RenameCalls::newPath = "D:\\moved\\to\\a\\longer\\place\\p.bmp";
    GlimmetEditStructure record = Stored("C:\\p.bmp");
    update(record);
    ASSERT_EQ(RenameCalls::calls.size(), 1u);
    EXPECT_EQ(RenameCalls::calls[0], (std::pair<intptr_t, std::string>{77, "C:\\p.bmp"}));
    EXPECT_EQ(std::string(record.FileName), RenameCalls::newPath);
    // The name grows from 8 to 32 characters, so Size has to be computed again, from 37 to 61.
    // With the old Size the new name's NUL would lie outside the record.
    EXPECT_EQ(record.Header.Size, RenameCalls::newPath.size() + 29);  // the longer name is stored whole

    // No name, or a name whose NUL lies beyond the record's Size: no call.
    GlimmetEditStructure empty = Stored("");
    GlimmetEditStructure lying = Stored("C:\\q.bmp");
    // A Size of 26 leaves 26 - 24 = 2 bytes for the name, while its NUL is at offset 24 + 8 = 32.
    // The bytes are present in memory, but the record does not claim them.
    lying.Header.Size = 26;
    update(empty);
    update(lying);
    EXPECT_EQ(RenameCalls::calls.size(), 1u);
}

using glimmet_test::Version1;

struct Converted {
    GlimmetEditStructure record;
    size_t blockSize;
};

// Converts and takes the block over, as the host does.
bool Convert(const void* old, GlobalAllocator allocate, Converted* out) {
    // A null result means no new block was made. Otherwise the caller owns the block and frees it,
    // so the record is copied out first. The copy reads 288 bytes, which the block has to hold
    // even for a short name.
    HGLOBAL block = ConvertEditStructure(old, allocate);
    if (!block) return false;
    out->blockSize = GlobalSize(block);
    memcpy(&out->record, GlobalLock(block), sizeof out->record);
    GlobalUnlock(block);
    GlobalFree(block);
    return true;
}

TEST_F(GlimmetEditorTest, Version1RecordsBecomeVersion2) {
    // Through the export: Size 25 (an empty name) becomes 29.
    std::vector<uint8_t> empty = Version1("", 32, 32, 0);
    // The export returns the new block's handle as an integer, or 0 when there is nothing to
    // convert. The test frees the block, as the host would.
    HGLOBAL block =
        reinterpret_cast<HGLOBAL>(plugin.Call(host::OrdUpdateEditStructure, {Context(), Address(empty.data())}));
    ASSERT_NE(block, nullptr);
    const GlimmetEditStructure* emptyConverted = static_cast<const GlimmetEditStructure*>(GlobalLock(block));
    EXPECT_EQ(emptyConverted->Header.Size, 29);
    EXPECT_EQ(emptyConverted->Header.Version, 2);
    EXPECT_EQ(emptyConverted->FileName[0], '\0');
    // The block is larger than the converted record: the old Size of 25 plus 1004 bytes.
    EXPECT_EQ(GlobalSize(block), 25u + 1004u);
    GlobalUnlock(block);
    GlobalFree(block);

    // Any other Version is kept as it is.
    for (uint16_t version : {0, 2, 3}) {
        // The record is a valid version 1 record apart from the Version field overwritten here, so
        // that field alone decides the outcome.
        std::vector<uint8_t> other = Version1("a.bmp", 1, 1, 0);
        reinterpret_cast<EditStructureHeader*>(other.data())->Version = version;
        EXPECT_EQ(plugin.Call(host::OrdUpdateEditStructure, {Context(), Address(other.data())}), 0) << version;
    }
}

// Has the signature of GlobalAlloc, so it can take its place in the conversion and make the
// allocation fail.
HGLOBAL WINAPI NoMemory(UINT, SIZE_T) { return nullptr; }

TEST_F(GlimmetEditorTest, AConversionWithoutMemoryLeavesTheRecordAsItWas) {
    const std::vector<uint8_t> old = Version1("C:\\pic.bmp", 48, 36, kFlagResize);
    const std::vector<uint8_t> before = old;
    Converted converted;
    EXPECT_FALSE(Convert(old.data(), NoMemory, &converted));
    EXPECT_EQ(old, before);
}

TEST_F(GlimmetEditorTest, ARecordWhoseNameHasNoNulOpensWithAnEmptyField) {
    GlimmetEditStructure record = Stored("x.bmp", kFlagResize, 50, 40);
    memset(record.FileName, 'q', sizeof record.FileName);
    // Starts as a value the dialog would not show, so an empty result proves that the look ran and
    // found an empty field.
    std::string shown = "unset";
    Inspect([&](HWND dialog) {
        char name[300] = {};
        GetDlgItemTextA(dialog, IDC_FILE_NAME, name, sizeof name);
        shown = name;
    });
    Answer({});
    EXPECT_EQ(Popup(record), 4);
    EXPECT_EQ(shown, "");
    EXPECT_EQ(record.FileName[0], '\0');
    EXPECT_EQ(record.Header.Size, 29);
    // Resize is on, so OK keeps the stored width even though no picture can be read.
    EXPECT_EQ(record.Width, 50);
}

// The same dialog played through the player, as an author would meet it.
TEST(GlimmetEditorPlayed, ColourChoicesAreDisabledWithoutTransparencyButOneIsSelected) {
    // Written by field offset: the name at 24, width at 8 and height at 12. No flags are given, so
    // the object starts with transparency off.
    const std::string load = "edit load 1 g str@24=a.bmp i32@8=32 i32@12=32";
    // A disabled choice cannot be clicked: the play stops there.
    EXPECT_THROW(player::PlayLines({"load g Vistane", load, "dialog 20106=on", "edit popup 1 2020"}), std::exception);
    // OK as it opened stores the selected choice (black); with the box ticked
    // the other choice can be made.
    EXPECT_EQ(
        player::PlayLines({"load g Vistane", load, "dialog", "edit popup 1 2020", "record 1 u32@16",
                           "dialog 20107=on 20106=on", "edit popup 1 2020", "record 1 u32@16", "edit modify 1 0 64 40",
                           "dialog", "edit popup 1 2020", "record 1 u32@16", "record 1 i32@8"}),
        (std::vector<std::string>{"4", "8", "4", "20", "4", "21", "64"}));
}

}  // namespace
}  // namespace glimmet_test
