// The conditions, actions and expressions as the run-time engine calls them,
// and the catalogue the editor reads, on the real plug-in.
#include <gtest/gtest.h>

#include "draw_test_support.h"

namespace {

// Two 100 by 80 papers stand on a 320 by 200 frame, at (10, 10) and (150, 10), so that a test can
// tell shared state from state of one paper. The frame point (300, 150) lies outside both.
class EventsTest : public ::testing::Test {
protected:
    EventsTest() {
        frame.Create(1, 10, 10, 100, 80);
        frame.Create(2, 150, 10, 100, 80);
        // Reading the recorded calls also empties the record, so each test starts without those
        // made by creation.
        frame.Calls();
    }
    // Results are compared as 16 bits, which keeps ActionFailed at 0xFFFF.
    uint16_t Act(int id, int code, intptr_t p1 = 0, intptr_t p2 = 0) { return frame.host.Action(id, code, p1, p2); }
    intptr_t Number(int id, int code) { return frame.host.Expression(id, code); }
    // Takes frame coordinates, so a point on paper 1 needs 10 added to both x and y. Everything is
    // displayed first, since drawing on a paper does not by itself update the frame's pixels.
    Colour Shown(int x, int y) {
        frame.host.DisplayAll();
        return frame.host.Pixel(x, y);
    }
    std::string CatalogueText(int ordinal, int code) {
        char buffer[256] = {};
        frame.draw->Call(ordinal, {0, code, reinterpret_cast<intptr_t>(buffer), sizeof buffer});
        return buffer;
    }
    // As a member it is built before the constructor's body runs, so the papers can be created
    // there.
    DrawFrame frame{320, 200};
};

TEST_F(EventsTest, RunObjectInfosDescribeTheDrawObject) {
    const RunObjectInfos& infos = frame.draw->Infos();
    EXPECT_EQ(infos.ConditionCount, 2);
    EXPECT_EQ(infos.ActionCount, 47);
    EXPECT_EQ(infos.ExpressionCount, 15);
    EXPECT_EQ(infos.EditStructureSize, 18);
    EXPECT_EQ(infos.CapabilityFlags, 0x0082);
    EXPECT_EQ(infos.PriorityByte, 100);
    EXPECT_EQ(infos.OptionFlags, 0);
    // The letters D, R, A, W are 0x44, 0x52, 0x41, 0x57, with the first in the highest byte.
    EXPECT_EQ(infos.Identifier, 0x44524157u);
    EXPECT_EQ(infos.EditStructureVersion, 1);
    EXPECT_EQ(frame.draw->RunObjectDataSize(), 152);
    EXPECT_EQ(frame.draw->InterfaceVersion(), 0x0200u);
    EXPECT_EQ(frame.host.Condition(1, 0), 1);
    EXPECT_EQ(frame.host.Condition(1, 1), 1);
}

TEST_F(EventsTest, CatalogueRowsMenusAndStrings) {
    // Menu id 25408 maps to action 44; the unknown id 25999 gives -1. The cast keeps the 16 bits
    // in which the code is returned, so that -1 compares as such.
    EXPECT_EQ(int16_t(frame.draw->Call(host::OrdGetActionCodeFromMenu, {0, 25408})), 44);
    EXPECT_EQ(int16_t(frame.draw->Call(host::OrdGetActionCodeFromMenu, {0, 25999})), -1);
    EXPECT_EQ(int16_t(frame.draw->Call(host::OrdGetConditionCodeFromMenu, {0, 26001})), 1);
    EXPECT_EQ(int16_t(frame.draw->Call(host::OrdGetExpressionCodeFromMenu, {0, 27014})), 14);
    EXPECT_EQ(CatalogueText(host::OrdGetConditionString, 0), "10Mouse enter in %s");
    EXPECT_EQ(CatalogueText(host::OrdGetActionString, 18), "01Move tool to point(%s, %s)");
    EXPECT_EQ(CatalogueText(host::OrdGetExpressionString, 1), "Current tool of $(");
    const int16_t* row = reinterpret_cast<const int16_t*>(frame.draw->Call(host::OrdGetActionInfos, {0, 18}));
    ASSERT_NE(row, nullptr);
    // The row holds signed 16-bit values, so an id above 32767 reads as negative: 40044 becomes
    // -25492. The expected values are cast in the same way.
    EXPECT_EQ(std::vector<int>(row, row + 6), (std::vector<int>{18, 0, 22, 22, int16_t(40044), int16_t(40045)}));
    char title[128] = {};
    frame.draw->Call(host::OrdGetActionTitle, {0, 44, 0, reinterpret_cast<intptr_t>(title), sizeof title});
    EXPECT_STREQ(title, "All tools : new thickness");
    frame.draw->Call(host::OrdGetActionTitle, {0, 12, 0, reinterpret_cast<intptr_t>(title), sizeof title});
    EXPECT_STREQ(title, "Color : Outline");
}

TEST_F(EventsTest, SettingsStartAsDocumented) {
    EXPECT_EQ(frame.Text(1, ExpMode), "interactive");
    EXPECT_EQ(frame.Text(1, ExpTool), "brush");
    EXPECT_EQ(frame.Text(1, ExpBrushStyle), "continuous");
    EXPECT_EQ(frame.Text(1, ExpRectangleStyle), "outlined");
    EXPECT_EQ(frame.Text(1, ExpPolygonStyle), "outlined");
    EXPECT_EQ(Number(1, ExpLineThickness), 1);
    // Red is the low byte of a colour, so 255 is pure red and 0xFF0000 is blue.
    EXPECT_EQ(Number(1, ExpFillColour), 255);
    EXPECT_EQ(Number(1, ExpOutlineColour), 255);
    EXPECT_EQ(Number(1, ExpPaperColour), 0xFFFFFF);
}

// Each change is made through one object and read through the other: tool and fill colour carry
// over, paper colour and mode do not.
TEST_F(EventsTest, ToolsAndColoursAreSharedPaperColourIsNot) {
    Act(1, ActToolEllipse);
    EXPECT_EQ(frame.Text(2, ExpTool), "ellipse");
    Act(2, ActFillColour, 0x00FF00);
    EXPECT_EQ(Number(1, ExpFillColour), 0x00FF00);
    Act(1, ActPaperColour, 0xFF0000);
    EXPECT_EQ(Number(1, ExpPaperColour), 0xFF0000);
    EXPECT_EQ(Number(2, ExpPaperColour), 0xFFFFFF);
    Act(1, ActPassive);
    EXPECT_EQ(frame.Text(1, ExpMode), "passive");
    EXPECT_EQ(frame.Text(2, ExpMode), "interactive");
}

TEST_F(EventsTest, ToolNamesFollowTheTable) {
    // The names are in tool order, matching the consecutive action codes from ActToolBrush, so one
    // index serves both.
    const char* names[9] = {"brush",   "line", "rectangle",   "ellipse", "shape",
                            "polygon", "fill", "colorpicker", "eraser"};
    for (int tool = 0; tool < 9; ++tool) {
        Act(1, ActToolBrush + tool);
        EXPECT_EQ(frame.Text(1, ExpTool), names[tool]);
    }
}

TEST_F(EventsTest, ThicknessesNeverGoBelowOne) {
    for (auto [given, stored] : {std::pair<int, int>{0, 1}, {-5, 1}, {7, 7}, {1, 1}}) {
        Act(1, ActLineThickness, given);
        EXPECT_EQ(Number(1, ExpLineThickness), stored) << given;
    }
    // Shape is made current first, so that the last check proves the tool survived the five
    // temporary selections.
    Act(1, ActToolShape);
    Act(1, ActAllThicknesses, 3);
    for (int code :
         {ExpLineThickness, ExpRectangleThickness, ExpEllipseThickness, ExpShapeThickness, ExpPolygonThickness})
        EXPECT_EQ(Number(1, code), 3) << code;
    EXPECT_EQ(frame.Text(1, ExpTool), "shape");
}

TEST_F(EventsTest, StylesAreKeptPerTool) {
    // The line is current, so neither style action addresses the current tool. The polygon's style
    // is read as a control: it must not follow the rectangle's.
    Act(1, ActToolLine);
    Act(1, ActRectangleOutlinedFilled);
    Act(1, ActBrushOneTouch);
    EXPECT_EQ(frame.Text(1, ExpRectangleStyle), "outlined-filled");
    EXPECT_EQ(frame.Text(1, ExpBrushStyle), "one-touch");
    EXPECT_EQ(frame.Text(1, ExpPolygonStyle), "outlined");
    EXPECT_EQ(frame.Text(1, ExpTool), "line");
}

TEST_F(EventsTest, SaveAndRestoreTheTool) {
    Act(1, ActToolLine);
    Act(1, ActRestoreTool);  // nothing saved: the tool stays
    EXPECT_EQ(frame.Text(1, ExpTool), "line");
    Act(1, ActSaveTool);
    Act(1, ActToolEllipse);
    // Restored through object 2 although object 1 saved it, because the saved tool is shared.
    Act(2, ActRestoreTool);
    EXPECT_EQ(frame.Text(1, ExpTool), "line");
}

TEST_F(EventsTest, PickerReturnsToTheToolBeforeItAfterOnePick) {
    Act(1, ActToolLine);
    Act(1, ActToolPicker);
    // Choosing the picker twice must not make the picker its own predecessor; the pick below still
    // has to return to the line.
    Act(1, ActToolPicker);
    EXPECT_EQ(frame.Text(1, ExpTool), "colorpicker");
    // A click on the bare frame picks its white background. The left button sets the outline
    // colour, the right one the fill colour.
    frame.Mouse(WM_LBUTTONDOWN, 300, 150);
    frame.host.PumpMessages();
    EXPECT_EQ(frame.Text(1, ExpTool), "line");
    EXPECT_EQ(Number(1, ExpOutlineColour), 0xFFFFFF);
}

// A pick uses up the remembered earlier tool. The first pick returns to the brush; the restore
// then brings the picker back without a tool to return to, so the second pick leaves it current.
TEST_F(EventsTest, PickAfterRestoringThePickerKeepsThePicker) {
    Act(1, ActToolPicker);
    Act(1, ActSaveTool);
    frame.Mouse(WM_LBUTTONDOWN, 300, 150);
    frame.host.PumpMessages();
    EXPECT_EQ(frame.Text(1, ExpTool), "brush");
    Act(1, ActRestoreTool);
    frame.Mouse(WM_RBUTTONDOWN, 300, 150);
    frame.host.PumpMessages();
    EXPECT_EQ(frame.Text(1, ExpTool), "colorpicker");
    EXPECT_EQ(Number(1, ExpFillColour), 0xFFFFFF);
}

TEST_F(EventsTest, LinesFromThePenLeaveThePenWhereItWas) {
    Act(1, ActMoveTool, 10, 10);
    EXPECT_EQ(Act(1, ActDrawLine, 50, 10), 0);
    // Kept for comparison: the same line drawn again must cause the same host calls, which it
    // would not if the pen had moved to the end point.
    const std::vector<std::string> first = frame.Calls();
    Act(1, ActDrawLine, 50, 10);
    EXPECT_EQ(frame.Calls(), first);
    EXPECT_EQ(first, (std::vector<std::string>{"redraw 1"}));
    // Paper point (30, 10) is midway along the line from (10, 10) to (50, 10).
    EXPECT_EQ(Shown(10 + 30, 10 + 10), 255u);
    Act(1, ActDrawLine, 10, 40);  // from (10, 10) again
    EXPECT_EQ(Shown(10 + 10, 10 + 30), 255u);
    EXPECT_EQ(frame.Text(1, ExpTool), "brush");
}

TEST_F(EventsTest, FilledRectangleHasNoOutline) {
    Act(1, ActRectangleFilled);
    Act(1, ActFillColour, 0xFF0000);
    Act(1, ActMoveTool, 20, 20);
    Act(1, ActDrawRectangle, 60, 50);
    EXPECT_EQ(Shown(10 + 40, 10 + 35), 0xFF0000u);
    // Column 20 is the rectangle's left edge. An outline would show there as 255, the outline
    // colour still in force.
    EXPECT_EQ(Shown(10 + 20, 10 + 35), 0xFF0000u);
}

TEST_F(EventsTest, PointStampsWithTheBrushWhateverToolIsCurrent) {
    Act(1, ActToolLine);
    Act(1, ActMoveTool, 30, 30);
    Act(1, ActDrawPoint);
    EXPECT_EQ(Shown(10 + 30, 10 + 30), 255u);
    EXPECT_EQ(frame.Text(1, ExpTool), "line");
    frame.Calls();
    // The paper's columns run from 0 to 99, so x = 100 is the first one outside. Neither the stamp
    // nor the fill may then ask for a redraw.
    Act(1, ActMoveTool, 100, 30);  // outside the paper
    Act(1, ActDrawPoint);
    Act(1, ActFill);
    EXPECT_TRUE(frame.Calls().empty());
}

TEST_F(EventsTest, FillFloodsWithTheOutlineColour) {
    Act(1, ActOutlineColour, 0x0000FF);
    Act(1, ActFillColour, 0xFF0000);
    Act(1, ActMoveTool, 5, 5);
    Act(1, ActFill);
    // The flood starts at (5, 5) and must cross the blank paper to (50, 40). The two colours
    // differ so that using the wrong one would show.
    EXPECT_EQ(Shown(10 + 50, 10 + 40), 0x0000FFu);
    EXPECT_EQ(frame.Text(1, ExpTool), "brush");
}

TEST_F(EventsTest, PaperColourShowsThroughBlankPixels) {
    Act(1, ActMoveTool, 20, 20);
    Act(1, ActDrawLine, 80, 20);
    // The line is drawn before the colour changes, so its pixels must keep 255 while the blank
    // ones take the new colour.
    Act(1, ActPaperColour, 0xFF0000);
    EXPECT_EQ(Shown(10 + 50, 10 + 50), 0xFF0000u);
    EXPECT_EQ(Shown(10 + 50, 10 + 20), 255u);
    Act(1, ActPaperColour, 0);  // transparent: the frame behind shows
    // Repaints the frame white, removing the blue left by the earlier display; otherwise a
    // transparent paper would still appear blue.
    frame.host.Clear();
    EXPECT_EQ(Shown(10 + 50, 10 + 50), 0xFFFFFFu);
    EXPECT_EQ(Shown(10 + 50, 10 + 20), 255u);
}

TEST_F(EventsTest, InstanceWithoutPaperReportsFailure) {
    // A width of 0 makes creation fail, which leaves object 3 known to the host but with no paper
    // to find.
    ASSERT_EQ(frame.Create(3, 0, 0, 0, 10), -1);  // kept by the host, without a paper
    frame.host.Destroy(2);
    EXPECT_EQ(Act(3, ActClear), 0xFFFF);
    EXPECT_EQ(Act(3, ActMoveTool, 1, 1), 0xFFFF);
    EXPECT_EQ(Act(3, ActPaperColour, 5), 0xFFFF);
    EXPECT_EQ(Act(3, ActDrawPoint), 0xFFFF);
    EXPECT_EQ(Act(3, ActQueryFill), 0xFFFF);
    EXPECT_EQ(Act(3, ActPassive), 0xFFFF);
    EXPECT_EQ(Number(3, ExpPaperColour), -1);
    EXPECT_EQ(Number(3, ExpFillColour), -1);
    EXPECT_EQ(frame.Text(3, ExpMode), "(none)");
    EXPECT_EQ(frame.Text(3, ExpTool), "(none)");
    // An empty record also shows that the fill colour query opened no dialog, since that would
    // have been recorded as modal calls.
    EXPECT_TRUE(frame.Calls().empty());
    // What belongs to the thread still answers.
    EXPECT_EQ(Act(3, ActToolLine), 0);
    EXPECT_EQ(Number(3, ExpLineThickness), 1);
    EXPECT_EQ(frame.Text(3, ExpBrushStyle), "continuous");
    EXPECT_EQ(frame.Text(1, ExpTool), "line");
}

TEST_F(EventsTest, NoStringBufferGivesNoText) {
    // One expression needs only the context and the other a paper; without a buffer both end with
    // no text.
    frame.host.GiveStringBuffers = false;
    EXPECT_EQ(frame.Text(1, ExpBrushStyle), "(none)");
    EXPECT_EQ(frame.Text(1, ExpMode), "(none)");
}

TEST_F(EventsTest, PaperLimitIsTwoHundredFiftySix) {
    // The fixture already holds two papers, so ids 3 to 256 add 254 and reach the limit of 256.
    for (int id = 3; id <= 256; ++id) ASSERT_EQ(frame.Create(id, 0, 0, 2, 2), 0) << id;
    EXPECT_EQ(frame.Create(257, 0, 0, 2, 2), -1);
    EXPECT_EQ(Act(257, ActClear), 0xFFFF);
    EXPECT_EQ(frame.host.Destroy(257), -1);
    // Destroying any one paper frees a place, so the next creation succeeds again.
    EXPECT_EQ(frame.host.Destroy(100), 0);
    EXPECT_EQ(frame.Create(258, 0, 0, 2, 2), 0);
}

// The colour dialogs, driven as a user would: set the red, green and blue
// boxes, then OK or Cancel.
void ChooseInDialog(host::Host& host, int red, int green, int blue, int button) {
    // Must be called before the action that opens the dialog, because that action does not return
    // until the dialog is closed.
    host.OnNextDialog([=](HWND dialog) {
        SetDlgItemInt(dialog, 706, red, FALSE);
        SetDlgItemInt(dialog, 707, green, FALSE);
        SetDlgItemInt(dialog, 708, blue, FALSE);
        host::PressDialogButton(dialog, button);
    });
}

TEST_F(EventsTest, QueryPaperColourConfirmedOrCancelled) {
    ChooseInDialog(frame.host, 0, 0, 255, IDOK);
    EXPECT_EQ(Act(1, ActQueryPaper), 0);
    EXPECT_EQ(Number(1, ExpPaperColour), 0xFF0000);
    // The redraw comes after the dialog has ended, and the cancelled run below has none.
    EXPECT_EQ(frame.Calls(), (std::vector<std::string>{"modal 1 begin", "modal 1 end", "redraw 1"}));

    ChooseInDialog(frame.host, 10, 20, 30, IDCANCEL);
    EXPECT_EQ(Act(1, ActQueryPaper), 0);
    EXPECT_EQ(Number(1, ExpPaperColour), 0xFF0000);
    EXPECT_EQ(frame.Calls(), (std::vector<std::string>{"modal 1 begin", "modal 1 end"}));
}

TEST_F(EventsTest, QueryOutlineColourRecoloursTheBrush) {
    ChooseInDialog(frame.host, 0, 255, 0, IDOK);
    // Asked through object 2 and read through object 1, as the outline colour is shared. The fill
    // colour must stay 255.
    EXPECT_EQ(Act(2, ActQueryOutline), 0);
    EXPECT_EQ(Number(1, ExpOutlineColour), 0x00FF00);
    EXPECT_EQ(Number(1, ExpFillColour), 255);
    Act(1, ActMoveTool, 30, 30);
    Act(1, ActDrawPoint);
    EXPECT_EQ(Shown(10 + 30, 10 + 30), 0x00FF00u);
}

TEST_F(EventsTest, QueryPaperColourBlackMakesThePaperTransparent) {
    ChooseInDialog(frame.host, 0, 0, 0, IDOK);
    Act(1, ActQueryPaper);
    frame.host.Clear();
    // Puts yellow on the frame under paper 1. Black is colour 0, which a paper treats as
    // transparent, so the yellow must show through at (50, 50).
    Morvane::FillRectangle(frame.host.FrameSurface(), 40, 40, 60, 60, 0x00FFFF, 0, 0, 1);
    EXPECT_EQ(Shown(50, 50), 0x00FFFFu);
}

}  // namespace
