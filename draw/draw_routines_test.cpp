// The conditions, actions and expressions as the run-time engine calls them,
// and the catalogue the editor reads, on the real plug-in.
#include <gtest/gtest.h>

#include "run_object_infos_check.h"
#include "draw_host_fixture.h"

namespace draw_test {
namespace {

// Two papers of 100 by 80 stand side by side on a 320 by 200 frame, at (10, 10) and (150, 10). Two
// instances are needed to tell what the thread shares from what each paper keeps.
class EventsTest : public DrawHostTest {
protected:
    EventsTest() : DrawHostTest(320, 200) {
        Create(1, 10, 10, 100, 80);
        Create(2, 150, 10, 100, 80);
        // Calls() hands over the recorded host calls and empties the list, so what creation caused
        // does not show up in a test's own expectations.
        Calls();
    }
    // Takes frame coordinates, while the drawing actions take paper coordinates. Tests on instance
    // 1 therefore add its position: paper point (30, 10) is read at (40, 20).
    Colour Shown(int x, int y) {
        host.DisplayAll();
        return host.Pixel(x, y);
    }
    std::string CatalogueText(int ordinal, int code) {
        char buffer[256] = {};
        plugin.Call(ordinal, {0, code, reinterpret_cast<intptr_t>(buffer), sizeof buffer});
        return buffer;
    }
};

TEST_F(EventsTest, RunObjectInfosDescribeTheDrawObject) {
    // The first three numbers are the lengths of the condition, action and expression tables, and
    // 18 is the size of DrawEditStructure. Adding a routine or a stored field means changing them
    // here too.
    test_support::ExpectRunObjectInfos(plugin, {2, 47, 15, 18, 0x0082, 100, 0, 0x44524157u /* "DRAW" */, 1});
    EXPECT_EQ(plugin.RunObjectDataSize(), 152);
    EXPECT_EQ(plugin.InterfaceVersion(), 0x0200u);
    // Both conditions run Confirm, which answers true whenever it is called; the decision to raise
    // them was taken before.
    EXPECT_EQ(Condition(1, DrawCondition::MouseEnter), 1);
    EXPECT_EQ(Condition(1, DrawCondition::MouseExit), 1);
}

TEST_F(EventsTest, CatalogueRowsMenusAndStrings) {
    // The result is cut to 16 bits before comparing, so that an unknown menu identifier reads as
    // -1. Code 44 is the entry of SetAllThicknesses in the action table.
    EXPECT_EQ(int16_t(plugin.Call(host::OrdGetActionCodeFromMenu, {0, 25408})), 44);
    EXPECT_EQ(int16_t(plugin.Call(host::OrdGetActionCodeFromMenu, {0, 25999})), -1);
    EXPECT_EQ(int16_t(plugin.Call(host::OrdGetConditionCodeFromMenu, {0, 26001})), 1);
    EXPECT_EQ(int16_t(plugin.Call(host::OrdGetExpressionCodeFromMenu, {0, 27014})), 14);
    EXPECT_EQ(CatalogueText(host::OrdGetConditionString, 0), "10Mouse enter in %s");
    EXPECT_EQ(CatalogueText(host::OrdGetActionString, 18), "01Move tool to point(%s, %s)");
    EXPECT_EQ(CatalogueText(host::OrdGetExpressionString, 1), "Current tool of $(");
    const int16_t* row = reinterpret_cast<const int16_t*>(plugin.Call(host::OrdGetActionInfos, {0, 18}));
    ASSERT_NE(row, nullptr);
    // The row holds 16-bit signed values, so 40044 reads back as -25492; the expected numbers need
    // the same cast to match.
    EXPECT_EQ(std::vector<int>(row, row + 6), (std::vector<int>{18, 0, 22, 22, int16_t(40044), int16_t(40045)}));
    char title[128] = {};
    plugin.Call(host::OrdGetActionTitle, {0, 44, 0, reinterpret_cast<intptr_t>(title), sizeof title});
    EXPECT_STREQ(title, "All tools : new thickness");
    plugin.Call(host::OrdGetActionTitle, {0, 12, 0, reinterpret_cast<intptr_t>(title), sizeof title});
    EXPECT_STREQ(title, "Color : Outline");
}

TEST_F(EventsTest, SettingsStartAsDocumented) {
    EXPECT_EQ(Text(1, DrawExpression::Mode), "interactive");
    EXPECT_EQ(Text(1, DrawExpression::Tool), "brush");
    EXPECT_EQ(Text(1, DrawExpression::BrushStyle), "continuous");
    EXPECT_EQ(Text(1, DrawExpression::RectangleStyle), "outlined");
    EXPECT_EQ(Text(1, DrawExpression::PolygonStyle), "outlined");
    EXPECT_EQ(Expression(1, DrawExpression::LineThickness), 1);
    // Colours keep red in the lowest byte, so 255 is pure red and 0xFF0000 is blue.
    EXPECT_EQ(Expression(1, DrawExpression::FillColour), 255);
    EXPECT_EQ(Expression(1, DrawExpression::OutlineColour), 255);
    EXPECT_EQ(Expression(1, DrawExpression::PaperColour), 0xFFFFFF);
}

// Setting through one instance and reading through the other shows where a value lives: tool and
// fill colour are in the thread's context, paper colour and mode in the paper.
TEST_F(EventsTest, ToolsAndColoursAreSharedPaperColourIsNot) {
    Action(1, DrawAction::ToolEllipse);
    EXPECT_EQ(Text(2, DrawExpression::Tool), "ellipse");
    Action(2, DrawAction::FillColour, 0x00FF00);
    EXPECT_EQ(Expression(1, DrawExpression::FillColour), 0x00FF00);
    Action(1, DrawAction::PaperColour, 0xFF0000);
    EXPECT_EQ(Expression(1, DrawExpression::PaperColour), 0xFF0000);
    EXPECT_EQ(Expression(2, DrawExpression::PaperColour), 0xFFFFFF);
    Action(1, DrawAction::Passive);
    EXPECT_EQ(Text(1, DrawExpression::Mode), "passive");
    EXPECT_EQ(Text(2, DrawExpression::Mode), "interactive");
}

TEST_F(EventsTest, ToolNamesFollowTheTable) {
    const char* names[9] = {"brush",   "line", "rectangle",   "ellipse", "shape",
                            "polygon", "fill", "colorpicker", "eraser"};
    for (int tool = 0; tool < 9; ++tool) {
        // Relies on the nine tool actions having consecutive codes in the order of the names:
        // brush is 2 and eraser, at index 8, is 10.
        Action(1, int(DrawAction::ToolBrush) + tool);
        EXPECT_EQ(Text(1, DrawExpression::Tool), names[tool]);
    }
}

TEST_F(EventsTest, ThicknessesNeverGoBelowOne) {
    for (auto [given, stored] : {std::pair<int, int>{0, 1}, {-5, 1}, {7, 7}, {1, 1}}) {
        Action(1, DrawAction::LineThickness, given);
        EXPECT_EQ(Expression(1, DrawExpression::LineThickness), stored) << given;
    }
    // A tool other than the default is made current first, so the last check can tell that setting
    // all thicknesses does not switch tools.
    Action(1, DrawAction::ToolShape);
    Action(1, DrawAction::AllThicknesses, 3);
    for (DrawExpression code :
         {DrawExpression::LineThickness, DrawExpression::RectangleThickness, DrawExpression::EllipseThickness,
          DrawExpression::ShapeThickness, DrawExpression::PolygonThickness})
        EXPECT_EQ(Expression(1, code), 3) << int(code);
    EXPECT_EQ(Text(1, DrawExpression::Tool), "shape");
}

// Changing the style of a tool that is not current must neither select that tool nor touch the
// style of another one. The second round repeats this with the rectangle's style already changed.
TEST_F(EventsTest, StylesAreKeptPerTool) {
    Action(1, DrawAction::ToolLine);
    Action(1, DrawAction::RectangleOutlinedFilled);
    Action(1, DrawAction::BrushOneTouch);
    EXPECT_EQ(Text(1, DrawExpression::RectangleStyle), "outlined-filled");
    EXPECT_EQ(Text(1, DrawExpression::BrushStyle), "one-touch");
    EXPECT_EQ(Text(1, DrawExpression::PolygonStyle), "outlined");
    EXPECT_EQ(Text(1, DrawExpression::Tool), "line");
    Action(1, DrawAction::EllipseFilled);
    Action(1, DrawAction::BrushDiscontinuous);
    EXPECT_EQ(Text(1, DrawExpression::EllipseStyle), "filled");
    EXPECT_EQ(Text(1, DrawExpression::BrushStyle), "discontinuous");
    EXPECT_EQ(Text(1, DrawExpression::RectangleStyle), "outlined-filled");
}

TEST_F(EventsTest, SaveAndRestoreTheTool) {
    Action(1, DrawAction::ToolLine);
    Action(1, DrawAction::RestoreTool);  // nothing saved: the tool stays
    EXPECT_EQ(Text(1, DrawExpression::Tool), "line");
    Action(1, DrawAction::SaveTool);
    Action(1, DrawAction::ToolEllipse);
    // Restored through the other instance on purpose: the saved tool belongs to the thread, so
    // instance 2 gets back what instance 1 saved.
    Action(2, DrawAction::RestoreTool);
    EXPECT_EQ(Text(1, DrawExpression::Tool), "line");
}

TEST_F(EventsTest, PickerReturnsToTheToolBeforeItAfterOnePick) {
    Action(1, DrawAction::ToolLine);
    Action(1, DrawAction::ToolPicker);
    // Choosing the picker a second time must not make the picker its own predecessor; otherwise
    // the pick below would return to the picker instead of the line tool.
    Action(1, DrawAction::ToolPicker);
    EXPECT_EQ(Text(1, DrawExpression::Tool), "colorpicker");
    // The point (300, 150) is outside both papers, so the pick reads the white frame. The left
    // button sets the outline colour, the right one the fill colour.
    Mouse(WM_LBUTTONDOWN, 300, 150);
    host.PumpMessages();
    EXPECT_EQ(Text(1, DrawExpression::Tool), "line");
    EXPECT_EQ(Expression(1, DrawExpression::OutlineColour), 0xFFFFFF);
}

// A saved picker comes back without a tool to return to. The first pick goes back to the brush,
// but after the restore the picker stays current, and its pick still takes the colour.
TEST_F(EventsTest, PickAfterRestoringThePickerKeepsThePicker) {
    Action(1, DrawAction::ToolPicker);
    Action(1, DrawAction::SaveTool);
    Mouse(WM_LBUTTONDOWN, 300, 150);
    host.PumpMessages();
    EXPECT_EQ(Text(1, DrawExpression::Tool), "brush");
    Action(1, DrawAction::RestoreTool);
    Mouse(WM_RBUTTONDOWN, 300, 150);
    host.PumpMessages();
    EXPECT_EQ(Text(1, DrawExpression::Tool), "colorpicker");
    EXPECT_EQ(Expression(1, DrawExpression::FillColour), 0xFFFFFF);
}

TEST_F(EventsTest, LinesFromThePenLeaveThePenWhereItWas) {
    Action(1, DrawAction::MoveTool, 10, 10);
    EXPECT_EQ(Action(1, DrawAction::DrawLine, 50, 10), 0);
    // Moving the pen and drawing a line together leave a single redraw request, so the move asks
    // for none. The same line drawn again must ask for exactly the same.
    const std::vector<std::string> first = Calls();
    Action(1, DrawAction::DrawLine, 50, 10);
    EXPECT_EQ(Calls(), first);
    EXPECT_EQ(first, (std::vector<std::string>{"redraw 1"}));
    EXPECT_EQ(Shown(10 + 30, 10 + 10), 255u);
    Action(1, DrawAction::DrawLine, 10, 40);  // from (10, 10) again
    // Tells the two possible starts apart: a line from (10, 10) to (10, 40) covers (10, 30), while
    // one from (50, 10), had the pen moved, would reach x = 10 only at y = 40.
    EXPECT_EQ(Shown(10 + 10, 10 + 30), 255u);
    EXPECT_EQ(Text(1, DrawExpression::Tool), "brush");
}

TEST_F(EventsTest, FilledRectangleHasNoOutline) {
    Action(1, DrawAction::RectangleFilled);
    Action(1, DrawAction::FillColour, 0xFF0000);
    Action(1, DrawAction::MoveTool, 20, 20);
    Action(1, DrawAction::DrawRectangle, 60, 50);
    EXPECT_EQ(Shown(10 + 40, 10 + 35), 0xFF0000u);
    // This point is on the rectangle's left edge, where an outline would show the default red,
    // 255, instead of the blue fill.
    EXPECT_EQ(Shown(10 + 20, 10 + 35), 0xFF0000u);
}

TEST_F(EventsTest, PointStampsWithTheBrushWhateverToolIsCurrent) {
    Action(1, DrawAction::ToolLine);
    Action(1, DrawAction::MoveTool, 30, 30);
    Action(1, DrawAction::DrawPoint);
    EXPECT_EQ(Shown(10 + 30, 10 + 30), 255u);
    EXPECT_EQ(Text(1, DrawExpression::Tool), "line");
    // Drops the redraw of the point just drawn, so that the empty list below speaks only for the
    // actions outside the paper.
    Calls();
    // The paper is 100 wide, so its last column is 99 and x = 100 is the first position outside.
    // Neither the brush nor the fill may ask for a redraw from there.
    Action(1, DrawAction::MoveTool, 100, 30);  // outside the paper
    Action(1, DrawAction::DrawPoint);
    Action(1, DrawAction::Fill);
    EXPECT_TRUE(Calls().empty());
}

// The two colours are made different to show which one floods: the fill tool uses the outline
// colour, and the fill colour serves figures. Starting at (5, 5), it must reach (50, 40) across
// the blank paper.
TEST_F(EventsTest, FillFloodsWithTheOutlineColour) {
    Action(1, DrawAction::OutlineColour, 0x0000FF);
    Action(1, DrawAction::FillColour, 0xFF0000);
    Action(1, DrawAction::MoveTool, 5, 5);
    Action(1, DrawAction::Fill);
    EXPECT_EQ(Shown(10 + 50, 10 + 40), 0x0000FFu);
    EXPECT_EQ(Text(1, DrawExpression::Tool), "brush");
}

TEST_F(EventsTest, PaperColourShowsThroughBlankPixels) {
    Action(1, DrawAction::MoveTool, 20, 20);
    Action(1, DrawAction::DrawLine, 80, 20);
    // Set after the line is drawn: blank pixels follow the paper colour even later, while drawn
    // ones keep their own.
    Action(1, DrawAction::PaperColour, 0xFF0000);
    EXPECT_EQ(Shown(10 + 50, 10 + 50), 0xFF0000u);
    EXPECT_EQ(Shown(10 + 50, 10 + 20), 255u);
    Action(1, DrawAction::PaperColour, 0);  // transparent: the frame behind shows
    // Without clearing, the blue from the previous display would still be in the frame, and a
    // transparent paper would let it show.
    host.Clear();
    EXPECT_EQ(Shown(10 + 50, 10 + 50), 0xFFFFFFu);
    EXPECT_EQ(Shown(10 + 50, 10 + 20), 255u);
}

TEST_F(EventsTest, InstanceWithoutPaperReportsFailure) {
    // A width of 0 makes no paper, but the instance remains in the host, so events can still be
    // sent to it.
    ASSERT_EQ(Create(3, 0, 0, 0, 10), -1);  // kept by the host, without a paper
    host.Destroy(2);
    EXPECT_EQ(Action(3, DrawAction::Clear), 0xFFFF);
    EXPECT_EQ(Action(3, DrawAction::MoveTool, 1, 1), 0xFFFF);
    EXPECT_EQ(Action(3, DrawAction::PaperColour, 5), 0xFFFF);
    EXPECT_EQ(Action(3, DrawAction::DrawPoint), 0xFFFF);
    // A query without a paper has to fail before its dialog opens; the empty call list at the end
    // also rules out a modal begin.
    EXPECT_EQ(Action(3, DrawAction::QueryFill), 0xFFFF);
    EXPECT_EQ(Action(3, DrawAction::Passive), 0xFFFF);
    EXPECT_EQ(Expression(3, DrawExpression::PaperColour), -1);
    EXPECT_EQ(Expression(3, DrawExpression::FillColour), -1);
    EXPECT_EQ(Text(3, DrawExpression::Mode), "(none)");
    EXPECT_EQ(Text(3, DrawExpression::Tool), "(none)");
    EXPECT_TRUE(Calls().empty());
    // What belongs to the thread still answers.
    EXPECT_EQ(Action(3, DrawAction::ToolLine), 0);
    EXPECT_EQ(Expression(3, DrawExpression::LineThickness), 1);
    EXPECT_EQ(Text(3, DrawExpression::BrushStyle), "continuous");
    EXPECT_EQ(Text(1, DrawExpression::Tool), "line");
}

TEST_F(EventsTest, NoStringBufferGivesNoText) {
    // A text expression needs a buffer from the host for its result; when it gets none it must
    // answer no text, even though the setting itself is readable.
    host.giveStringBuffers = false;
    EXPECT_EQ(Text(1, DrawExpression::BrushStyle), "(none)");
    EXPECT_EQ(Text(1, DrawExpression::Mode), "(none)");
}

TEST_F(EventsTest, PaperLimitIsTwoHundredFiftySix) {
    // Instances 1 and 2 already hold papers, so ids 3 to 256 fill the table to exactly 256.
    for (int id = 3; id <= 256; ++id) ASSERT_EQ(Create(id, 0, 0, 2, 2), 0) << id;
    EXPECT_EQ(Create(257, 0, 0, 2, 2), -1);
    EXPECT_EQ(Action(257, DrawAction::Clear), 0xFFFF);
    EXPECT_EQ(host.Destroy(257), -1);
    // Destroying any one paper frees its place, and the next creation succeeds although 257 was
    // refused just before.
    EXPECT_EQ(host.Destroy(100), 0);
    EXPECT_EQ(Create(258, 0, 0, 2, 2), 0);
}

// The colour dialogs, driven as a user would: set the red, green and blue
// boxes, then OK or Cancel.
void ChooseInDialog(host::Host& host, int red, int green, int blue, int button) {
    // Has to be set up before the action that opens the dialog, because that action returns only
    // once the dialog is closed. The values are captured by copy, as the handler runs after this
    // function has returned.
    host.OnNextDialog([=](HWND dialog) {
        SetDlgItemInt(dialog, 706, red, FALSE);
        SetDlgItemInt(dialog, 707, green, FALSE);
        SetDlgItemInt(dialog, 708, blue, FALSE);
        host::PressDialogButton(dialog, button);
    });
}

TEST_F(EventsTest, QueryPaperColourConfirmedOrCancelled) {
    ChooseInDialog(host, 0, 0, 255, IDOK);
    EXPECT_EQ(Action(1, DrawAction::QueryPaper), 0);
    // Blue 255 lands in the third byte, giving 0xFF0000.
    EXPECT_EQ(Expression(1, DrawExpression::PaperColour), 0xFF0000);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"modal 1 begin", "modal 1 end", "redraw 1"}));

    ChooseInDialog(host, 10, 20, 30, IDCANCEL);
    // Cancelling is not a failure: the action still returns 0 and the host still sees the modal
    // pair, but the colour stays and no redraw follows.
    EXPECT_EQ(Action(1, DrawAction::QueryPaper), 0);
    EXPECT_EQ(Expression(1, DrawExpression::PaperColour), 0xFF0000);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"modal 1 begin", "modal 1 end"}));
}

TEST_F(EventsTest, QueryOutlineColourRecoloursTheBrush) {
    ChooseInDialog(host, 0, 255, 0, IDOK);
    // Asked through instance 2 and read through instance 1, since the outline colour is shared.
    // The point drawn afterwards shows that the brush paints with that colour.
    EXPECT_EQ(Action(2, DrawAction::QueryOutline), 0);
    EXPECT_EQ(Expression(1, DrawExpression::OutlineColour), 0x00FF00);
    EXPECT_EQ(Expression(1, DrawExpression::FillColour), 255);
    Action(1, DrawAction::MoveTool, 30, 30);
    Action(1, DrawAction::DrawPoint);
    EXPECT_EQ(Shown(10 + 30, 10 + 30), 0x00FF00u);
}

TEST_F(EventsTest, QueryPaperColourBlackMakesThePaperTransparent) {
    ChooseInDialog(host, 0, 0, 0, IDOK);
    Action(1, DrawAction::QueryPaper);
    host.Clear();
    // A patch is painted on the frame under paper 1. Black is colour 0, which means transparent,
    // so frame point (50, 50), at (40, 40) on the paper, must show the patch and not black.
    Morvane::FillRectangle(host.FrameSurface(), 40, 40, 60, 60, 0x00FFFF, 0, 0, 1);
    EXPECT_EQ(Shown(50, 50), 0x00FFFFu);
}

}  // namespace
}  // namespace draw_test
