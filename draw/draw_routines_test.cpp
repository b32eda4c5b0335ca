// The conditions, actions and expressions as the run-time engine calls them,
// and the catalogue the editor reads, on the real plug-in.
#include <gtest/gtest.h>

#include "draw_test_support.h"

namespace {

class EventsTest : public ::testing::Test {
protected:
    EventsTest() {
        frame.Create(1, 10, 10, 100, 80);
        frame.Create(2, 150, 10, 100, 80);
        frame.Calls();
    }
    Colour Shown(int x, int y) {
        frame.host.DisplayAll();
        return frame.host.Pixel(x, y);
    }
    std::string CatalogueText(int ordinal, int code) {
        char buffer[256] = {};
        frame.plugin.Call(ordinal, {0, code, reinterpret_cast<intptr_t>(buffer), sizeof buffer});
        return buffer;
    }
    DrawFrame frame{320, 200};
};

TEST_F(EventsTest, RunObjectInfosDescribeTheDrawObject) {
    const RunObjectInfos& infos = frame.plugin.Infos();
    EXPECT_EQ(infos.ConditionCount, 2);
    EXPECT_EQ(infos.ActionCount, 47);
    EXPECT_EQ(infos.ExpressionCount, 15);
    EXPECT_EQ(infos.EditStructureSize, 18);
    EXPECT_EQ(infos.CapabilityFlags, 0x0082);
    EXPECT_EQ(infos.PriorityByte, 100);
    EXPECT_EQ(infos.OptionFlags, 0);
    EXPECT_EQ(infos.Identifier, 0x44524157u);
    EXPECT_EQ(infos.EditStructureVersion, 1);
    EXPECT_EQ(frame.plugin.RunObjectDataSize(), 152);
    EXPECT_EQ(frame.plugin.InterfaceVersion(), 0x0200u);
    EXPECT_EQ(frame.Condition(1, DrawCondition::MouseEnter), 1);
    EXPECT_EQ(frame.Condition(1, DrawCondition::MouseExit), 1);
}

TEST_F(EventsTest, CatalogueRowsMenusAndStrings) {
    EXPECT_EQ(int16_t(frame.plugin.Call(host::OrdGetActionCodeFromMenu, {0, 25408})), 44);
    EXPECT_EQ(int16_t(frame.plugin.Call(host::OrdGetActionCodeFromMenu, {0, 25999})), -1);
    EXPECT_EQ(int16_t(frame.plugin.Call(host::OrdGetConditionCodeFromMenu, {0, 26001})), 1);
    EXPECT_EQ(int16_t(frame.plugin.Call(host::OrdGetExpressionCodeFromMenu, {0, 27014})), 14);
    EXPECT_EQ(CatalogueText(host::OrdGetConditionString, 0), "10Mouse enter in %s");
    EXPECT_EQ(CatalogueText(host::OrdGetActionString, 18), "01Move tool to point(%s, %s)");
    EXPECT_EQ(CatalogueText(host::OrdGetExpressionString, 1), "Current tool of $(");
    const int16_t* row = reinterpret_cast<const int16_t*>(frame.plugin.Call(host::OrdGetActionInfos, {0, 18}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::vector<int>(row, row + 6), (std::vector<int>{18, 0, 22, 22, int16_t(40044), int16_t(40045)}));
    char title[128] = {};
    frame.plugin.Call(host::OrdGetActionTitle, {0, 44, 0, reinterpret_cast<intptr_t>(title), sizeof title});
    EXPECT_STREQ(title, "All tools : new thickness");
    frame.plugin.Call(host::OrdGetActionTitle, {0, 12, 0, reinterpret_cast<intptr_t>(title), sizeof title});
    EXPECT_STREQ(title, "Color : Outline");
}

TEST_F(EventsTest, SettingsStartAsDocumented) {
    EXPECT_EQ(frame.Text(1, DrawExpression::Mode), "interactive");
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "brush");
    EXPECT_EQ(frame.Text(1, DrawExpression::BrushStyle), "continuous");
    EXPECT_EQ(frame.Text(1, DrawExpression::RectangleStyle), "outlined");
    EXPECT_EQ(frame.Text(1, DrawExpression::PolygonStyle), "outlined");
    EXPECT_EQ(frame.Expression(1, DrawExpression::LineThickness), 1);
    EXPECT_EQ(frame.Expression(1, DrawExpression::FillColour), 255);
    EXPECT_EQ(frame.Expression(1, DrawExpression::OutlineColour), 255);
    EXPECT_EQ(frame.Expression(1, DrawExpression::PaperColour), 0xFFFFFF);
}

TEST_F(EventsTest, ToolsAndColoursAreSharedPaperColourIsNot) {
    frame.Action(1, DrawAction::ToolEllipse);
    EXPECT_EQ(frame.Text(2, DrawExpression::Tool), "ellipse");
    frame.Action(2, DrawAction::FillColour, 0x00FF00);
    EXPECT_EQ(frame.Expression(1, DrawExpression::FillColour), 0x00FF00);
    frame.Action(1, DrawAction::PaperColour, 0xFF0000);
    EXPECT_EQ(frame.Expression(1, DrawExpression::PaperColour), 0xFF0000);
    EXPECT_EQ(frame.Expression(2, DrawExpression::PaperColour), 0xFFFFFF);
    frame.Action(1, DrawAction::Passive);
    EXPECT_EQ(frame.Text(1, DrawExpression::Mode), "passive");
    EXPECT_EQ(frame.Text(2, DrawExpression::Mode), "interactive");
}

TEST_F(EventsTest, ToolNamesFollowTheTable) {
    const char* names[9] = {"brush",   "line", "rectangle",   "ellipse", "shape",
                            "polygon", "fill", "colorpicker", "eraser"};
    for (int tool = 0; tool < 9; ++tool) {
        frame.Action(1, int(DrawAction::ToolBrush) + tool);
        EXPECT_EQ(frame.Text(1, DrawExpression::Tool), names[tool]);
    }
}

TEST_F(EventsTest, ThicknessesNeverGoBelowOne) {
    for (auto [given, stored] : {std::pair<int, int>{0, 1}, {-5, 1}, {7, 7}, {1, 1}}) {
        frame.Action(1, DrawAction::LineThickness, given);
        EXPECT_EQ(frame.Expression(1, DrawExpression::LineThickness), stored) << given;
    }
    frame.Action(1, DrawAction::ToolShape);
    frame.Action(1, DrawAction::AllThicknesses, 3);
    for (DrawExpression code :
         {DrawExpression::LineThickness, DrawExpression::RectangleThickness, DrawExpression::EllipseThickness,
          DrawExpression::ShapeThickness, DrawExpression::PolygonThickness})
        EXPECT_EQ(frame.Expression(1, code), 3) << int(code);
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "shape");
}

TEST_F(EventsTest, StylesAreKeptPerTool) {
    frame.Action(1, DrawAction::ToolLine);
    frame.Action(1, DrawAction::RectangleOutlinedFilled);
    frame.Action(1, DrawAction::BrushOneTouch);
    EXPECT_EQ(frame.Text(1, DrawExpression::RectangleStyle), "outlined-filled");
    EXPECT_EQ(frame.Text(1, DrawExpression::BrushStyle), "one-touch");
    EXPECT_EQ(frame.Text(1, DrawExpression::PolygonStyle), "outlined");
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "line");
}

TEST_F(EventsTest, SaveAndRestoreTheTool) {
    frame.Action(1, DrawAction::ToolLine);
    frame.Action(1, DrawAction::RestoreTool);  // nothing saved: the tool stays
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "line");
    frame.Action(1, DrawAction::SaveTool);
    frame.Action(1, DrawAction::ToolEllipse);
    frame.Action(2, DrawAction::RestoreTool);
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "line");
}

TEST_F(EventsTest, PickerReturnsToTheToolBeforeItAfterOnePick) {
    frame.Action(1, DrawAction::ToolLine);
    frame.Action(1, DrawAction::ToolPicker);
    frame.Action(1, DrawAction::ToolPicker);
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "colorpicker");
    frame.Mouse(WM_LBUTTONDOWN, 300, 150);
    frame.host.PumpMessages();
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "line");
    EXPECT_EQ(frame.Expression(1, DrawExpression::OutlineColour), 0xFFFFFF);
}

TEST_F(EventsTest, PickAfterRestoringThePickerKeepsThePicker) {
    frame.Action(1, DrawAction::ToolPicker);
    frame.Action(1, DrawAction::SaveTool);
    frame.Mouse(WM_LBUTTONDOWN, 300, 150);
    frame.host.PumpMessages();
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "brush");
    frame.Action(1, DrawAction::RestoreTool);
    frame.Mouse(WM_RBUTTONDOWN, 300, 150);
    frame.host.PumpMessages();
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "colorpicker");
    EXPECT_EQ(frame.Expression(1, DrawExpression::FillColour), 0xFFFFFF);
}

TEST_F(EventsTest, LinesFromThePenLeaveThePenWhereItWas) {
    frame.Action(1, DrawAction::MoveTool, 10, 10);
    EXPECT_EQ(frame.Action(1, DrawAction::DrawLine, 50, 10), 0);
    const std::vector<std::string> first = frame.Calls();
    frame.Action(1, DrawAction::DrawLine, 50, 10);
    EXPECT_EQ(frame.Calls(), first);
    EXPECT_EQ(first, (std::vector<std::string>{"redraw 1"}));
    EXPECT_EQ(Shown(10 + 30, 10 + 10), 255u);
    frame.Action(1, DrawAction::DrawLine, 10, 40);  // from (10, 10) again
    EXPECT_EQ(Shown(10 + 10, 10 + 30), 255u);
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "brush");
}

TEST_F(EventsTest, FilledRectangleHasNoOutline) {
    frame.Action(1, DrawAction::RectangleFilled);
    frame.Action(1, DrawAction::FillColour, 0xFF0000);
    frame.Action(1, DrawAction::MoveTool, 20, 20);
    frame.Action(1, DrawAction::DrawRectangle, 60, 50);
    EXPECT_EQ(Shown(10 + 40, 10 + 35), 0xFF0000u);
    EXPECT_EQ(Shown(10 + 20, 10 + 35), 0xFF0000u);
}

TEST_F(EventsTest, PointStampsWithTheBrushWhateverToolIsCurrent) {
    frame.Action(1, DrawAction::ToolLine);
    frame.Action(1, DrawAction::MoveTool, 30, 30);
    frame.Action(1, DrawAction::DrawPoint);
    EXPECT_EQ(Shown(10 + 30, 10 + 30), 255u);
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "line");
    frame.Calls();
    frame.Action(1, DrawAction::MoveTool, 100, 30);  // outside the paper
    frame.Action(1, DrawAction::DrawPoint);
    frame.Action(1, DrawAction::Fill);
    EXPECT_TRUE(frame.Calls().empty());
}

TEST_F(EventsTest, FillFloodsWithTheOutlineColour) {
    frame.Action(1, DrawAction::OutlineColour, 0x0000FF);
    frame.Action(1, DrawAction::FillColour, 0xFF0000);
    frame.Action(1, DrawAction::MoveTool, 5, 5);
    frame.Action(1, DrawAction::Fill);
    EXPECT_EQ(Shown(10 + 50, 10 + 40), 0x0000FFu);
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "brush");
}

TEST_F(EventsTest, PaperColourShowsThroughBlankPixels) {
    frame.Action(1, DrawAction::MoveTool, 20, 20);
    frame.Action(1, DrawAction::DrawLine, 80, 20);
    frame.Action(1, DrawAction::PaperColour, 0xFF0000);
    EXPECT_EQ(Shown(10 + 50, 10 + 50), 0xFF0000u);
    EXPECT_EQ(Shown(10 + 50, 10 + 20), 255u);
    frame.Action(1, DrawAction::PaperColour, 0);  // transparent: the frame behind shows
    frame.host.Clear();
    EXPECT_EQ(Shown(10 + 50, 10 + 50), 0xFFFFFFu);
    EXPECT_EQ(Shown(10 + 50, 10 + 20), 255u);
}

TEST_F(EventsTest, InstanceWithoutPaperReportsFailure) {
    ASSERT_EQ(frame.Create(3, 0, 0, 0, 10), -1);  // kept by the host, without a paper
    frame.host.Destroy(2);
    EXPECT_EQ(frame.Action(3, DrawAction::Clear), 0xFFFF);
    EXPECT_EQ(frame.Action(3, DrawAction::MoveTool, 1, 1), 0xFFFF);
    EXPECT_EQ(frame.Action(3, DrawAction::PaperColour, 5), 0xFFFF);
    EXPECT_EQ(frame.Action(3, DrawAction::DrawPoint), 0xFFFF);
    EXPECT_EQ(frame.Action(3, DrawAction::QueryFill), 0xFFFF);
    EXPECT_EQ(frame.Action(3, DrawAction::Passive), 0xFFFF);
    EXPECT_EQ(frame.Expression(3, DrawExpression::PaperColour), -1);
    EXPECT_EQ(frame.Expression(3, DrawExpression::FillColour), -1);
    EXPECT_EQ(frame.Text(3, DrawExpression::Mode), "(none)");
    EXPECT_EQ(frame.Text(3, DrawExpression::Tool), "(none)");
    EXPECT_TRUE(frame.Calls().empty());
    // What belongs to the thread still answers.
    EXPECT_EQ(frame.Action(3, DrawAction::ToolLine), 0);
    EXPECT_EQ(frame.Expression(3, DrawExpression::LineThickness), 1);
    EXPECT_EQ(frame.Text(3, DrawExpression::BrushStyle), "continuous");
    EXPECT_EQ(frame.Text(1, DrawExpression::Tool), "line");
}

TEST_F(EventsTest, NoStringBufferGivesNoText) {
    frame.host.giveStringBuffers = false;
    EXPECT_EQ(frame.Text(1, DrawExpression::BrushStyle), "(none)");
    EXPECT_EQ(frame.Text(1, DrawExpression::Mode), "(none)");
}

TEST_F(EventsTest, PaperLimitIsTwoHundredFiftySix) {
    for (int id = 3; id <= 256; ++id) ASSERT_EQ(frame.Create(id, 0, 0, 2, 2), 0) << id;
    EXPECT_EQ(frame.Create(257, 0, 0, 2, 2), -1);
    EXPECT_EQ(frame.Action(257, DrawAction::Clear), 0xFFFF);
    EXPECT_EQ(frame.host.Destroy(257), -1);
    EXPECT_EQ(frame.host.Destroy(100), 0);
    EXPECT_EQ(frame.Create(258, 0, 0, 2, 2), 0);
}

// The colour dialogs, driven as a user would: set the red, green and blue
// boxes, then OK or Cancel.
void ChooseInDialog(host::Host& host, int red, int green, int blue, int button) {
    host.OnNextDialog([=](HWND dialog) {
        SetDlgItemInt(dialog, 706, red, FALSE);
        SetDlgItemInt(dialog, 707, green, FALSE);
        SetDlgItemInt(dialog, 708, blue, FALSE);
        host::PressDialogButton(dialog, button);
    });
}

TEST_F(EventsTest, QueryPaperColourConfirmedOrCancelled) {
    ChooseInDialog(frame.host, 0, 0, 255, IDOK);
    EXPECT_EQ(frame.Action(1, DrawAction::QueryPaper), 0);
    EXPECT_EQ(frame.Expression(1, DrawExpression::PaperColour), 0xFF0000);
    EXPECT_EQ(frame.Calls(), (std::vector<std::string>{"modal 1 begin", "modal 1 end", "redraw 1"}));

    ChooseInDialog(frame.host, 10, 20, 30, IDCANCEL);
    EXPECT_EQ(frame.Action(1, DrawAction::QueryPaper), 0);
    EXPECT_EQ(frame.Expression(1, DrawExpression::PaperColour), 0xFF0000);
    EXPECT_EQ(frame.Calls(), (std::vector<std::string>{"modal 1 begin", "modal 1 end"}));
}

TEST_F(EventsTest, QueryOutlineColourRecoloursTheBrush) {
    ChooseInDialog(frame.host, 0, 255, 0, IDOK);
    EXPECT_EQ(frame.Action(2, DrawAction::QueryOutline), 0);
    EXPECT_EQ(frame.Expression(1, DrawExpression::OutlineColour), 0x00FF00);
    EXPECT_EQ(frame.Expression(1, DrawExpression::FillColour), 255);
    frame.Action(1, DrawAction::MoveTool, 30, 30);
    frame.Action(1, DrawAction::DrawPoint);
    EXPECT_EQ(Shown(10 + 30, 10 + 30), 0x00FF00u);
}

TEST_F(EventsTest, QueryPaperColourBlackMakesThePaperTransparent) {
    ChooseInDialog(frame.host, 0, 0, 0, IDOK);
    frame.Action(1, DrawAction::QueryPaper);
    frame.host.Clear();
    Morvane::FillRectangle(frame.host.FrameSurface(), 40, 40, 60, 60, 0x00FFFF, 0, 0, 1);
    EXPECT_EQ(Shown(50, 50), 0x00FFFFu);
}

}  // namespace
