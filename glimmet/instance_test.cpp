// An instance through the host: creation from stored settings, the display
// picture's sizes, the hot spot through resizing and turning, the angle and
// the link to the object's direction, and records or sizes that are wrong.
#include <string.h>

#include "glimmet_host_fixture.h"

namespace glimmet_test {
namespace {

// Drives picture objects through the host fixture and checks what becomes visible outside them:
// size, hot spot, position, angle, redraw requests and whether a display copy exists. Most tests
// write a small BMP filled by Gradient, create an object from it, run actions and read back the
// header, expressions and conditions. Actions build on the state left by earlier ones, so their
// order within a test matters. Some tests near the end build the stored record themselves and
// alter it before creation.
Colour Gradient(int32_t x, int32_t y) { return Colour(0x400000 | ((y * 5) & 0xFF) << 8 | ((x * 3 + 1) & 0xFF)); }

class InstanceTest : public GlimmetHostTest {};

// With no picture to take a size from, the stored 50 x 40 stands. Row 35 crosses the object, which
// covers rows 30 to 69, so a stray drawing would show there as a colour other than white.
TEST_F(InstanceTest, WithoutAFileHasNoPictureAndKeepsTheStoredSize) {
    ASSERT_EQ(CreateObject(1, 20, 30, "", 0, 50, 40), 0);
    EXPECT_EQ(Header(1).X, 20);
    EXPECT_EQ(Header(1).Y, 30);
    EXPECT_EQ(Header(1).Width, 50);
    EXPECT_EQ(Header(1).Height, 40);
    EXPECT_FALSE(Condition(1, GlimmetCondition::PictureLoaded));
    EXPECT_EQ(Expression(1, GlimmetExpression::OriginalWidth), 0);
    EXPECT_EQ(Expression(1, GlimmetExpression::ResizedWidth), 50);
    host.Display(1);
    for (Colour c : Row(0, 35, 160)) ASSERT_EQ(c, 0xFFFFFFu);
}

// The stored 64 x 48 counts for object 2 alone, which has the resize flag; object 1 drops it for
// the picture's 30 x 20. The original size stays 30 x 20 even when resized.
TEST_F(InstanceTest, TakesThePictureSizeUnlessResizeIsOn) {
    WriteBmp("p.bmp", 30, 20, Gradient);
    CreateObject(1, 0, 0, "p.bmp", 0, 64, 48);
    EXPECT_EQ(Header(1).Width, 30);
    EXPECT_EQ(Header(1).Height, 20);
    EXPECT_EQ(Expression(1, GlimmetExpression::ResizedWidth), 30);
    EXPECT_EQ(Expression(1, GlimmetExpression::ResizedHeight), 20);

    CreateObject(2, 0, 0, "p.bmp", kFlagResize, 64, 48);
    EXPECT_EQ(Header(2).Width, 64);
    EXPECT_EQ(Header(2).Height, 48);
    EXPECT_EQ(Expression(2, GlimmetExpression::OriginalWidth), 30);
    EXPECT_EQ(Expression(2, GlimmetExpression::OriginalHeight), 20);
    EXPECT_EQ(Expression(2, GlimmetExpression::ScreenWidth), 64);
    EXPECT_EQ(Expression(2, GlimmetExpression::ScreenHeight), 48);
}

TEST_F(InstanceTest, LoadingANewPictureReplacesTheSizeOnlyWithResizeOff) {
    WriteBmp("small.bmp", 10, 8, Gradient);
    WriteBmp("large.bmp", 40, 30, Gradient);
    CreateObject(1, 0, 0, "small.bmp");
    CreateObject(2, 0, 0, "small.bmp", kFlagResize, 25, 15);
    // Gives object 1 a size that neither picture has, so the 40 found after loading can only come
    // from the new picture.
    Action(1, GlimmetAction::SetSize, 20, 20);  // the size action does not turn resize on
    NewPicture(1, files.Path("large.bmp"));
    NewPicture(2, files.Path("large.bmp"));
    EXPECT_EQ(Expression(1, GlimmetExpression::ResizedWidth), 40);
    EXPECT_EQ(Header(1).Width, 40);
    EXPECT_EQ(Expression(2, GlimmetExpression::ResizedWidth), 25);
    EXPECT_EQ(Header(2).Width, 25);
}

TEST_F(InstanceTest, HotSpotFollowsResizing) {
    WriteBmp("p.bmp", 100, 50, Gradient);
    CreateObject(1, 50, 60, "p.bmp");
    Action(1, GlimmetAction::SetSize, 200, 50);
    // Reads off the requests made so far, so the count at the end covers the hot spot action
    // alone.
    Redraws();
    // The hot spot is given in original picture pixels: 10 of 100 becomes 10 x 200 / 100 = 20 in
    // the copy. X grows by the same 20, from 50 to 70, while the expression still reports 10.
    Action(1, GlimmetAction::SetHotSpot, 10, 0);
    EXPECT_EQ(Header(1).HotSpotX, 20);
    EXPECT_EQ(Header(1).HotSpotY, 0);
    // The picture stays put: the position moves to the new hot spot.
    EXPECT_EQ(Header(1).X, 70);
    EXPECT_EQ(Header(1).Y, 60);
    EXPECT_EQ(Expression(1, GlimmetExpression::HotSpotX), 10);
    EXPECT_EQ(Redraws(), 1);
}

// A quarter turn swaps the sides, 100 x 50 to 50 x 100, and takes a point (x, y) to (y, 100 - x).
// The centre (50, 25) thus lands on (25, 50), and the corner (0, 0) on (0, 100), one past the last
// row.
TEST_F(InstanceTest, HotSpotTurnsWithThePicture) {
    WriteBmp("p.bmp", 100, 50, Gradient);
    CreateObject(1, 80, 60, "p.bmp");
    Action(1, GlimmetAction::SetHotSpot, 50, 25);
    Action(1, GlimmetAction::SetAngle, 90);
    EXPECT_EQ(Header(1).Width, 50);
    EXPECT_EQ(Header(1).Height, 100);
    EXPECT_EQ(Header(1).HotSpotX, 25);
    EXPECT_EQ(Header(1).HotSpotY, 50);
    // A corner hot spot: the top-left corner turns to the bottom-left.
    Action(1, GlimmetAction::SetHotSpot, 0, 0);
    EXPECT_EQ(Header(1).HotSpotX, 0);
    EXPECT_EQ(Header(1).HotSpotY, 100);
}

TEST_F(InstanceTest, AnglesAreNormalisedAndOnlyChangesRebuild) {
    WriteBmp("p.bmp", 8, 6, Gradient);
    CreateObject(1, 0, 0, "p.bmp");
    Redraws();
    // 360 comes down to 0, the angle already set, so nothing is rebuilt and no redraw is
    // requested.
    Action(1, GlimmetAction::SetAngle, 360);
    EXPECT_EQ(Expression(1, GlimmetExpression::Angle), 0);
    EXPECT_EQ(Redraws(), 0);
    // Negative angles need more than a remainder, since -1 % 360 is -1 in C++ and has to come out
    // as 359. 725 loses two full turns and leaves 5.
    const int32_t cases[][2] = {{-1, 359}, {-360, 0}, {725, 5}, {90, 90}};
    for (const auto& c : cases) {
        Action(1, GlimmetAction::SetAngle, c[0]);
        EXPECT_EQ(Expression(1, GlimmetExpression::Angle), c[1]) << c[0];
    }
}

TEST_F(InstanceTest, LinkedAngleFollowsTheDirectionEveryFrame) {
    WriteBmp("p.bmp", 8, 6, Gradient);
    CreateObject(1, 0, 0, "p.bmp");
    // The direction is written straight into the instance's header, in place of a movement
    // changing it.
    MovingObjectHeader& moving = Data(1).Header;
    moving.Direction = 31;
    // Linking takes over the current direction at once; no frame is handled before the angle is
    // read.
    Action(1, GlimmetAction::LinkToDirection);
    EXPECT_EQ(Expression(1, GlimmetExpression::Angle), 348);  // 31 x 11.25 = 348.75, truncated
    // One step is 11.25 degrees, truncated, so direction 1 gives 11. The row for 0 comes last on
    // purpose: the check after unlinking relies on the angle being 0 by then.
    const int32_t directions[][2] = {{1, 11}, {8, 90}, {16, 180}, {0, 0}};
    for (const auto& d : directions) {
        moving.Direction = uint16_t(d[0]);
        host.Handle(1);
        EXPECT_EQ(Expression(1, GlimmetExpression::Angle), d[1]) << d[0];
    }
    Action(1, GlimmetAction::UnlinkFromDirection);
    // Direction 8 would give 90 if the link were still in force.
    moving.Direction = 8;
    host.Handle(1);
    EXPECT_EQ(Expression(1, GlimmetExpression::Angle), 0);
}

// Neither loading a picture nor flipping may clear the link, so the next handled frame still turns
// direction 8 into 8 x 11.25 = 90.
TEST_F(InstanceTest, ALinkSurvivesANewPictureAndAFlip) {
    WriteBmp("a.bmp", 8, 6, Gradient);
    WriteBmp("b.bmp", 9, 7, Gradient);
    CreateObject(1, 0, 0, "a.bmp");
    Action(1, GlimmetAction::LinkToDirection);
    NewPicture(1, files.Path("b.bmp"));
    Action(1, GlimmetAction::FlipHorizontally);
    Data(1).Header.Direction = 8;
    host.Handle(1);
    EXPECT_EQ(Expression(1, GlimmetExpression::Angle), 90);
}

// The clamp to one pixel applies to the copy, not to the stored size, so -5 is still what the
// expression returns.
TEST_F(InstanceTest, SizesBelowOneGiveAOnePixelCopyButAreReportedAsSet) {
    WriteBmp("p.bmp", 8, 6, Gradient);
    CreateObject(1, 0, 0, "p.bmp");
    Action(1, GlimmetAction::SetSize, -5, 10);
    EXPECT_EQ(Expression(1, GlimmetExpression::ResizedWidth), -5);
    EXPECT_EQ(Expression(1, GlimmetExpression::ScreenWidth), 1);
    EXPECT_EQ(Expression(1, GlimmetExpression::ScreenHeight), 10);
    EXPECT_EQ(Header(1).Width, 1);
}

TEST_F(InstanceTest, LargeSizesAreStretchedAtDisplayInsteadOfCopied) {
    WriteBmp("p.bmp", 8, 6, Gradient);
    CreateObject(1, 0, 0, "p.bmp");
    struct Case {
        int32_t width, height;
        bool copied;
    } const cases[] = {
        {2048, 2047, true},                              // 2 x W x H just below 8 388 608
        {2048, 2048, false},                             // at the limit
        {65536, 65536, false},                           // 2 x W x H is 0 in 32-bit arithmetic
        {-65536, -65536, false}, {65536, -65536, true},  // a negative area counts as small: a copy one pixel high
    };
    // One object runs through the cases in turn, so a copy kept for one size must be gone at the
    // next: 2048 x 2048 has to drop the copy made for 2048 x 2047. Two negative sides multiply to
    // a positive 2^32 and count as large.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Action(1, GlimmetAction::SetSize, c.width, c.height);
        EXPECT_EQ(Data(1).DisplaySurface != nullptr, c.copied);
        host.Clear();
        host.Display(1);  // no crash whatever the size
    }
}

// 3000 x 1500 is 4 500 000 pixels, over the 4 194 304 limit, so no copy is kept while the angle is
// 0. A turned picture needs one regardless of the limit.
TEST_F(InstanceTest, ATurnedPictureIsResizedAtAnySize) {
    WriteBmp("p.bmp", 8, 6, Gradient);
    CreateObject(1, 0, 0, "p.bmp");
    Action(1, GlimmetAction::SetSize, 3000, 1500);
    EXPECT_EQ(Data(1).DisplaySurface, nullptr);
    Action(1, GlimmetAction::SetAngle, 90);
    EXPECT_EQ(Expression(1, GlimmetExpression::ScreenWidth), 1500);
    EXPECT_EQ(Expression(1, GlimmetExpression::ScreenHeight), 3000);
}

// --- stored records that are not what they should be ---------------------------

TEST_F(InstanceTest, ANameWithoutItsNulInTheRecordIsNoName) {
    WriteBmp("p.bmp", 8, 6, Gradient);
    // The stored 11 x 12 shows that the fields before the name are still used when the name is
    // refused.
    std::vector<uint8_t> record = EditStructureFor(files.Path("p.bmp"), 0, 11, 12);
    memset(record.data() + kEditStructureNameOffset, 'a', record.size() - kEditStructureNameOffset);
    // Size spans the whole record, so the name is refused for its missing NUL and not for lying
    // outside.
    reinterpret_cast<EditStructureHeader*>(record.data())->Size = uint16_t(record.size());
    ASSERT_EQ(host.Create(1, plugin, 0, 0, record), 0);
    EXPECT_EQ(Text(1, GlimmetExpression::PictureName), "");
    EXPECT_FALSE(Condition(1, GlimmetCondition::PictureLoaded));
    EXPECT_EQ(Header(1).Width, 11);
}

// No file of this name is written, yet PictureLoaded holds, so the condition does not prove that a
// file was read.
TEST_F(InstanceTest, TheLongestNameFitsWithItsNul) {
    const std::string name(kMaxFileNameLength, 'n');
    std::vector<uint8_t> record = EditStructureFor(name);
    ASSERT_EQ(host.Create(1, plugin, 0, 0, record), 0);
    EXPECT_EQ(Text(1, GlimmetExpression::PictureName), name);
    EXPECT_TRUE(Condition(1, GlimmetCondition::PictureLoaded));
}

TEST_F(InstanceTest, FieldsBeyondTheRecordSizeReadAsZero) {
    WriteBmp("p.bmp", 8, 6, Gradient);
    // The 99, the resize flag and the name are present in memory but must be ignored once Size is
    // cut.
    std::vector<uint8_t> record = EditStructureFor(files.Path("p.bmp"), kFlagResize, 77, 99);
    reinterpret_cast<EditStructureHeader*>(record.data())->Size = 12;  // only Width lies inside
    ASSERT_EQ(host.Create(1, plugin, 0, 0, record), 0);
    EXPECT_EQ(Header(1).Width, 77);
    EXPECT_EQ(Header(1).Height, 0);
    EXPECT_EQ(Text(1, GlimmetExpression::PictureName), "");
}

TEST_F(InstanceTest, DestroyReleasesThePictures) {
    WriteBmp("p.bmp", 8, 6, Gradient);
    CreateObject(1, 0, 0, "p.bmp");
    // Turning first makes sure there is a display picture to release.
    Action(1, GlimmetAction::SetAngle, 30);
    ASSERT_NE(Data(1).DisplaySurface, nullptr);
    EXPECT_EQ(host.Destroy(1), 0);
}

}  // namespace
}  // namespace glimmet_test
