// What the host learns of the object and what the author's events do: the
// run-time information, the catalogue's texts and rows, the actions'
// changes and which of them ask for a redraw.
#include <string.h>

#include "run_object_infos_check.h"
#include "glimmet_host_fixture.h"
#include "picture_operations.h"

namespace glimmet_test {
namespace {

// Each pixel's colour records where it was written: x in the low byte, y in the next, so Plain(4,
// 2) is 0x200204. A test that reads one pixel after a flip can tell which source pixel landed
// there. The fixed 0x20 byte keeps pixel (0, 0) from being zero. Coordinates must stay below 256,
// or x would run into y.
Colour Plain(int32_t x, int32_t y) { return Colour(0x200000 | (y << 8) | x); }

class EventsTest : public GlimmetHostTest {
protected:
    // The two call shapes differ by one argument: a title needs the parameter's index before the
    // buffer, the other texts do not, and a negative index selects the shorter call. The buffer is
    // zeroed first, so a routine that writes nothing yields an empty string.
    std::string CatalogueText(int ordinal, intptr_t code, intptr_t paramIndex = -1) {
        char buffer[256];
        memset(buffer, 0, sizeof buffer);
        if (paramIndex < 0)
            plugin.Call(ordinal, {0, code, reinterpret_cast<intptr_t>(buffer), sizeof buffer});
        else
            plugin.Call(ordinal, {0, code, paramIndex, reinterpret_cast<intptr_t>(buffer), sizeof buffer});
        return buffer;
    }
};

TEST_F(EventsTest, RunTimeInformationForTheHost) {
    // The priority byte is left as the host set it.
    test_support::ExpectRunObjectInfos(plugin, {4, 26, 13, 288, 0x0714, -1, 0x0043, 0x474C494Du /* "GLIM" */, 2});
    // Only the low 16 bits of the result are compared, here and for the codes and parameter calls
    // below.
    EXPECT_EQ(plugin.Call(host::OrdGetRunObjectDataSize, {0, 0}) & 0xFFFF, intptr_t(sizeof(GlimmetRunData)));
    EXPECT_EQ(plugin.Call(host::OrdGetInfos, {0}), 0x0300);
}

TEST_F(EventsTest, CatalogueTextsAndRows) {
    EXPECT_EQ(CatalogueText(host::OrdGetConditionString, 3), "Wrap mode is ON");
    EXPECT_EQ(CatalogueText(host::OrdGetActionString, 2), "Set Hot Spot to (%0, %1)");
    EXPECT_EQ(CatalogueText(host::OrdGetActionString, 4), "Set Angle to %0\xB0");
    EXPECT_EQ(CatalogueText(host::OrdGetActionString, 24), "Wrap mode ON");
    EXPECT_EQ(CatalogueText(host::OrdGetExpressionString, 0), "picture name$(");
    EXPECT_EQ(CatalogueText(host::OrdGetExpressionString, 11), "X Offset of(");
    EXPECT_EQ(CatalogueText(host::OrdGetActionTitle, 3, 1), "Height");
    EXPECT_EQ(CatalogueText(host::OrdGetActionTitle, 5, 0), "Semi-transparency ratio (0 to 100)");
    EXPECT_EQ(CatalogueText(host::OrdGetActionTitle, 0, 0), "&New picture");  // no title: the menu text
    // Menu identifiers are a base plus the code: 25000 for actions, 26000 for conditions, 27000
    // for expressions. The 13 expressions have codes 0 to 12, so 27013 is one past the end and
    // gives 0xFFFF, the answer for no code.
    EXPECT_EQ(plugin.Call(host::OrdGetActionCodeFromMenu, {0, 25025}) & 0xFFFF, 25);
    EXPECT_EQ(plugin.Call(host::OrdGetConditionCodeFromMenu, {0, 26003}) & 0xFFFF, 3);
    EXPECT_EQ(plugin.Call(host::OrdGetExpressionCodeFromMenu, {0, 27013}) & 0xFFFF, 0xFFFF);

    // A row holds the code, a flag word and the parameter count, then one type per parameter and
    // one title identifier per parameter. One parameter makes 3 + 2 x 1 = 5 words, the two of
    // action 19 make 7, and its last two words are IDS_X_COORDINATE and IDS_Y_COORDINATE.
    const int16_t* newPicture = reinterpret_cast<const int16_t*>(plugin.Call(host::OrdGetActionInfos, {0, 0}));
    EXPECT_EQ(std::vector<int16_t>(newPicture, newPicture + 5), (std::vector<int16_t>{0, 0, 1, 40, 0}));
    const int16_t* lookAt = reinterpret_cast<const int16_t*>(plugin.Call(host::OrdGetActionInfos, {0, 19}));
    EXPECT_EQ(std::vector<int16_t>(lookAt, lookAt + 7), (std::vector<int16_t>{19, 0, 2, 22, 22, 20107, 20108}));
    const int16_t* name = reinterpret_cast<const int16_t*>(plugin.Call(host::OrdGetExpressionInfos, {0, 0}));
    EXPECT_EQ(std::vector<int16_t>(name, name + 3), (std::vector<int16_t>{0, 1, 0}));
    const int16_t* loaded = reinterpret_cast<const int16_t*>(plugin.Call(host::OrdGetConditionInfos, {0, 0}));
    EXPECT_EQ(std::vector<int16_t>(loaded, loaded + 3), (std::vector<int16_t>{0, 0x0220, 0}));
    for (int ordinal : {host::OrdInitParameter, host::OrdEditParameter})
        EXPECT_EQ(plugin.Call(ordinal, {0, 0, 0}) & 0xFFFF, 0);
    EXPECT_EQ(plugin.Call(host::OrdGetParameterString, {0, 0, 0, 0}) & 0xFFFF, 0);
}

// The identifiers are 27000 plus the expression's code and the zeros are separators. The order is
// not that of the codes: 27011 and 27012 stand before 27009 and 27010, so a menu generated by
// counting up would fail here.
TEST_F(EventsTest, ExpressionMenuOrder) {
    HMENU menu = reinterpret_cast<HMENU>(plugin.Call(host::OrdGetExpressionMenu, {0, 0, 0}));
    ASSERT_NE(menu, nullptr);
    std::vector<int> ids;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) ids.push_back(int(GetMenuItemID(menu, i)));
    DestroyMenu(menu);
    EXPECT_EQ(ids, (std::vector<int>{27000, 0, 27007, 27008, 0, 27001, 27002, 0, 27003, 27004, 0, 27005, 27006, 0,
                                     27011, 27012, 0, 27009, 27010}));
}

// The fraction of ratio x 128 / 100 is dropped, not rounded: 3 gives 3.84 and so 3, 99 gives
// 126.72 and so 126.
TEST(SemiCoefficient, ScalesTheRatioTo128) {
    const int32_t cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {50, 64}, {99, 126}, {100, 128}};
    for (const auto& c : cases) EXPECT_EQ(SemiCoefficientOf(c[0]), c[1]) << c[0];
}

TEST_F(EventsTest, SemiRatioIsClampedAndRedrawsOnlyWhenTheCoefficientChanges) {
    WriteBmp("p.bmp", 5, 5, Plain);
    CreateObject(1, 0, 0, "p.bmp");
    // Redraws() counts the requests since its previous call, so this one discards what creation
    // caused and each step below sees only its own.
    Redraws();
    // The steps build on each other: 150 is stored as 100, so the 100 after it changes nothing and
    // asks for no redraw, while -7 becomes 0 and does.
    struct Step {
        int32_t ratio, stored, redraws;
    } const steps[] = {{0, 0, 0}, {1, 1, 1}, {150, 100, 1}, {100, 100, 0}, {-7, 0, 1}};
    for (const Step& s : steps) {
        Action(1, GlimmetAction::SetSemiRatio, s.ratio);
        EXPECT_EQ(Expression(1, GlimmetExpression::SemiRatio), s.stored) << s.ratio;
        EXPECT_EQ(Redraws(), s.redraws) << s.ratio;
    }
}

TEST_F(EventsTest, HotSpotIsCutTo16Bits) {
    WriteBmp("p.bmp", 5, 5, Plain);
    CreateObject(1, 0, 0, "p.bmp");
    // 65636 is 65536 + 100, so its low 16 bits are 100. In the same way 65536 below becomes 0,
    // which makes that second spot equal to the first.
    Action(1, GlimmetAction::SetHotSpot, 65636, 0);
    EXPECT_EQ(Expression(1, GlimmetExpression::HotSpotX), 100);
    Redraws();
    Action(1, GlimmetAction::SetHotSpot, 100, 65536);  // the same spot again
    EXPECT_EQ(Redraws(), 0);
}

TEST_F(EventsTest, HotSpotPresetsUseTheOriginalSize) {
    WriteBmp("p.bmp", 101, 51, Plain);
    CreateObject(1, 0, 0, "p.bmp");
    // The resize comes before the presets on purpose: the expressions must still answer in the 101
    // x 51 picture's own pixels, with the right edge at 100 and not at 199.
    Action(1, GlimmetAction::SetSize, 200, 100);
    const struct {
        GlimmetAction code;
        int32_t x, y;
    } presets[] = {
        {GlimmetAction::HotSpotTopLeft, 0, 0},        {GlimmetAction::HotSpotTopCentre, 50, 0},
        {GlimmetAction::HotSpotTopRight, 100, 0},     {GlimmetAction::HotSpotLeftCentre, 0, 25},
        {GlimmetAction::HotSpotCentre, 50, 25},       {GlimmetAction::HotSpotRightCentre, 100, 25},
        {GlimmetAction::HotSpotBottomLeft, 0, 50},    {GlimmetAction::HotSpotBottomCentre, 50, 50},
        {GlimmetAction::HotSpotBottomRight, 100, 50},
    };
    for (const auto& p : presets) {
        Action(1, p.code);
        EXPECT_EQ(Expression(1, GlimmetExpression::HotSpotX), p.x) << int(p.code);
        EXPECT_EQ(Expression(1, GlimmetExpression::HotSpotY), p.y) << int(p.code);
    }
    // The header, unlike the expressions, holds the spot in the picture as drawn, scaled by
    // ComputeHotSpot and truncated.
    Action(1, GlimmetAction::HotSpotCentre);
    EXPECT_EQ(Header(1).HotSpotX, 99);  // 200 x 50 / 101
    EXPECT_EQ(Header(1).HotSpotY, 49);  // 100 x 25 / 51
}

// The resized size is what the author set and stays 60 x 25; the screen size is that of the turned
// copy, 25 x 60.
TEST_F(EventsTest, ScreenSizeOfAQuarterTurnSwapsTheResizedSize) {
    WriteBmp("p.bmp", 30, 20, Plain);
    CreateObject(1, 0, 0, "p.bmp");
    Action(1, GlimmetAction::SetSize, 60, 25);
    Action(1, GlimmetAction::SetAngle, 90);
    EXPECT_EQ(Expression(1, GlimmetExpression::ScreenWidth), 25);
    EXPECT_EQ(Expression(1, GlimmetExpression::ScreenHeight), 60);
    EXPECT_EQ(Expression(1, GlimmetExpression::ResizedWidth), 60);
}

TEST_F(EventsTest, WhichChangesRebuildAndRedraw) {
    WriteBmp("p.bmp", 5, 5, Plain);
    CreateObject(1, 0, 0, "p.bmp");
    Redraws();
    // The order matters, since each step starts from the state the last one left. Size 5 x 5 asks
    // for nothing because the picture already has it. Offsets and size are compared with the
    // stored value first, whereas the wrap and resize modes redraw even when set again.
    struct Step {
        GlimmetAction code;
        intptr_t p1, p2;
        int redraws;
    } const steps[] = {
        {GlimmetAction::SetOffsetX, 3, 0, 1},
        {GlimmetAction::SetOffsetX, 3, 0, 0},  // the same offset: once
        {GlimmetAction::SetOffsetY, -2, 0, 1},
        {GlimmetAction::WrapOff, 0, 0, 1},
        {GlimmetAction::WrapOff, 0, 0, 1},  // the same mode: twice
        {GlimmetAction::WrapOn, 0, 0, 1},
        {GlimmetAction::ResampleResize, 0, 0, 1},
        {GlimmetAction::ResampleResize, 0, 0, 1},
        {GlimmetAction::FastResize, 0, 0, 1},
        {GlimmetAction::SetSize, 5, 5, 0},
        {GlimmetAction::SetSize, 6, 5, 1},
        {GlimmetAction::UnlinkFromDirection, 0, 0, 0},
    };
    for (const Step& s : steps) {
        Action(1, s.code, s.p1, s.p2);
        EXPECT_EQ(Redraws(), s.redraws) << "action " << int(s.code);
    }
    EXPECT_EQ(Expression(1, GlimmetExpression::OffsetX), 3);
    EXPECT_EQ(Expression(1, GlimmetExpression::OffsetY), -2);
    EXPECT_TRUE(Condition(1, GlimmetCondition::WrapModeOn));
}

TEST_F(EventsTest, FlipsToggleTheirFlagAndTwiceRestoreThePicture) {
    CreateObject(1, 0, 0, "");
    Action(1, GlimmetAction::FlipHorizontally);
    EXPECT_FALSE(Condition(1, GlimmetCondition::FlippedHorizontally));  // no picture: nothing to flip

    WriteBmp("p.bmp", 5, 3, Plain);
    CreateObject(2, 0, 0, "p.bmp");
    Action(2, GlimmetAction::FlipHorizontally);
    EXPECT_TRUE(Condition(2, GlimmetCondition::FlippedHorizontally));
    host.Display(2);
    // Column 4 of 5 now comes first; the vertical flip below adds to this one and brings up row 2
    // of 3. The picture is displayed again before each pixel is read.
    EXPECT_EQ(host.Pixel(0, 0), Plain(4, 0));
    Action(2, GlimmetAction::FlipVertically);
    host.Display(2);
    EXPECT_EQ(host.Pixel(0, 0), Plain(4, 2));
    Action(2, GlimmetAction::FlipHorizontally);
    Action(2, GlimmetAction::FlipVertically);
    EXPECT_FALSE(Condition(2, GlimmetCondition::FlippedHorizontally));
    EXPECT_FALSE(Condition(2, GlimmetCondition::FlippedVertically));
    host.Display(2);
    EXPECT_EQ(host.Pixel(0, 0), Plain(0, 0));
}

TEST_F(EventsTest, LookTowardsAPointTurnsThePicture) {
    WriteBmp("p.bmp", 20, 10, Plain);
    CreateObject(1, 50, 50, "p.bmp");  // centre (60, 55)
    // Angles run counterclockwise from the right, so a point straight above gives 90. The centre
    // itself gives 270. The point (1060, 64) lies 1000 right and 9 below, about -0.52 degrees, and
    // the fraction is dropped towards zero: 0, not 359.
    const int32_t cases[][3] = {{60, 0, 90}, {60, 100, 270}, {60, 55, 270}, {1060, 64, 0}, {0, 55, 180}};
    for (const auto& c : cases) {
        Action(1, GlimmetAction::LookTowards, c[0], c[1]);
        EXPECT_EQ(Expression(1, GlimmetExpression::Angle), c[2]) << c[0] << "," << c[1];
        // Turning back makes every case start from the unturned picture.
        Action(1, GlimmetAction::SetAngle, 0);
    }
}

}  // namespace
}  // namespace glimmet_test
