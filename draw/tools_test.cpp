// The drawing tools on a paper without a window: what each step draws into
// the paper and which rectangle it invalidates.
#include <gtest/gtest.h>

#include "draw_test_support.h"

namespace {

// The members are built in the order they are declared: the context belongs to `test`, so `test`
// comes before the reference to it and before the paper that uses it.
class ToolsTest : public ::testing::Test {
protected:
    ToolsTest() : context(test.context), paper(context, 100, 80) {}
    void Select(int32_t tool) { SelectTool(context, tool); }
    Tool& Current() { return CurrentTool(context); }
    // With nothing recorded it gives a rectangle of -1s, which matches no expected rectangle, so a
    // missing invalidation fails the comparison instead of reading past an empty list.
    RECT LastInvalidated() { return paper.invalidated.empty() ? RECT{-1, -1, -1, -1} : paper.invalidated.back(); }

    TestContext test;
    DrawContext& context;
    TestPaper paper;
};

// One drag from press to release. When `invalidates` is false, `invalidated` is not looked at.
struct DragCase {
    const char* name;
    int32_t tool;
    int32_t thickness;
    bool shift;
    POINT from, to;
    bool invalidates;
    RECT invalidated;  // before clipping
};

class ToolDragRectangles : public ToolsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ToolDragRectangles, ReleaseInvalidatesTheFigure) {
    const DragCase& c = GetParam();
    Select(c.tool);
    // All three figure tools get the thickness, so a case needs to name only the tool it selects.
    context.line.thickness = context.rectangle.thickness = context.ellipse.thickness = c.thickness;
    // DispatchMouse normally sets the keys around each tool call. The tools are called directly
    // here, so the test sets them, and they hold for the whole drag.
    context.mouseKeys = c.shift ? MK_SHIFT : 0;
    Current().OnLeftDown(c.from, paper);
    EXPECT_TRUE(paper.HasCapture());
    Current().OnMouseMove(c.to, paper);
    Current().OnLeftUp(c.to, paper);
    EXPECT_FALSE(paper.HasCapture());
    if (!c.invalidates) {
        // A drag that ends where it began draws no figure, yet it must still have given back the
        // capture.
        EXPECT_TRUE(paper.invalidated.empty());
    } else {
        // Exactly one rectangle for the whole drag: the move may not invalidate anything, only the
        // release does.
        ASSERT_EQ(paper.invalidated.size(), 1u);
        EXPECT_TRUE(SameRect(paper.invalidated[0], c.invalidated)) << RectText(paper.invalidated[0]);
    }
}

// A line's box grows by half its thickness, rounded down, plus 1: thickness 3 gives 2, so (10, 10)
// to (50, 10) becomes 8, 8, 52, 12, and thickness 4 gives 3. Boxes get no margin. With Shift the
// longer side counts and each direction is kept: from (20, 20) to (10, 60) the sides are 10 and
// 40, so the corner goes to (-20, 60). A flat ellipse still invalidates, since its two points
// differ.
INSTANTIATE_TEST_SUITE_P(
    Figures, ToolDragRectangles,
    ::testing::Values(
        DragCase{"LineThickness3", ToolLine, 3, false, {10, 10}, {50, 10}, true, {8, 8, 52, 12}},
        DragCase{"LineThickness4Reversed", ToolLine, 4, false, {50, 40}, {10, 10}, true, {7, 7, 53, 43}},
        DragCase{"LineOfOnePoint", ToolLine, 1, false, {10, 10}, {10, 10}, false, {}},
        DragCase{"RectangleSquareDownRight", ToolRectangle, 1, true, {20, 20}, {30, 60}, true, {20, 20, 60, 60}},
        DragCase{"RectangleSquareLeft", ToolRectangle, 1, true, {20, 20}, {10, 60}, true, {-20, 20, 20, 60}},
        DragCase{"RectangleWithoutShift", ToolRectangle, 1, false, {20, 20}, {30, 60}, true, {20, 20, 30, 60}},
        DragCase{"EllipseFlat", ToolEllipse, 2, false, {5, 30}, {45, 30}, true, {5, 30, 45, 30}},
        DragCase{"EllipseOfOnePoint", ToolEllipse, 1, true, {5, 5}, {5, 5}, false, {}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// Interior, edge and surroundings are probed on one row, y = 25. The pixel five to the left of the
// edge stays blank, so the 4-pixel outline does not reach it, and the rectangle is expected
// without a margin.
TEST_F(ToolsTest, RectangleOutlinedAndFilledIsOneFigure) {
    context.rectangle.style = FigureStyle::OutlinedFilled;
    context.rectangle.thickness = 4;
    SetFillColor(context, 0xFF0000);
    SetOutlineColor(context, 0x00FF00);
    context.rectangle.DrawTo({10, 10}, {50, 40}, paper);
    EXPECT_EQ(paper.Pixel(30, 25), 0xFF0000u);
    EXPECT_EQ(paper.Pixel(10, 25), 0x00FF00u);
    EXPECT_EQ(paper.Pixel(5, 25), 0u);
    ASSERT_EQ(paper.invalidated.size(), 1u);
    EXPECT_TRUE(SameRect(paper.invalidated[0], {10, 10, 50, 40}));
}

// A line to a point far past the paper marks what it crosses: its margin is
// held at the end of the 32-bit range instead of wrapping past it into an
// empty rectangle (the paper then showed nothing of the line).
TEST_F(ToolsTest, LinesToFarPointsInvalidateWithoutWrapping) {
    // With thickness 3 the margin is 2. Only the side at the end of the range is held there; the
    // opposite side still gets its margin, as 10 - 2 = 8 in the first case.
    const struct {
        POINT to;
        RECT invalidated;
    } cases[] = {
        {{INT32_MAX, 10}, {8, 8, INT32_MAX, 12}},
        {{INT32_MIN, 10}, {INT32_MIN, 8, 12, 12}},
        {{10, INT32_MIN}, {8, INT32_MIN, 12, 12}},
    };
    context.line.thickness = 3;
    SetOutlineColor(context, 0x0000FF);
    for (const auto& c : cases) {
        // The paper keeps adding to its list, so it is emptied for each case to let the count of 1
        // hold.
        paper.invalidated.clear();
        context.line.DrawTo({10, 10}, c.to, paper);
        ASSERT_EQ(paper.invalidated.size(), 1u);
        EXPECT_TRUE(SameRect(paper.invalidated[0], c.invalidated)) << RectText(paper.invalidated[0]);
    }
    // Of the three lines, which all start at (10, 10), only the one running right crosses this
    // pixel. It shows that the far end did not stop the drawing.
    EXPECT_EQ(paper.Pixel(50, 10), 0x0000FFu);
}

TEST_F(ToolsTest, FilledEllipseHasNoOutline) {
    context.ellipse.style = FigureStyle::Filled;
    context.ellipse.thickness = 5;
    SetFillColor(context, 0x0000FF);
    SetOutlineColor(context, 0x00FF00);
    context.ellipse.DrawTo({10, 10}, {70, 50}, paper);
    EXPECT_EQ(paper.Pixel(40, 30), 0x0000FFu);
    EXPECT_EQ(paper.Pixel(40, 13), 0x0000FFu);
    // Every pixel is checked, so a stray outline anywhere fails. ASSERT leaves the test at the
    // first one, where EXPECT could report up to 8000.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_NE(paper.Pixel(x, y), 0x00FF00u);
}

// Unlike a line of one point, a single press still makes a figure: the release empties the list
// and invalidates (30, 30) with a margin of 1 on each side.
TEST_F(ToolsTest, ShapeOfOnePressIsOnePoint) {
    Select(ToolShape);
    Current().OnLeftDown({30, 30}, paper);
    EXPECT_EQ(context.shape.PointCount(), 1);
    Current().OnLeftUp({30, 30}, paper);
    EXPECT_EQ(context.shape.PointCount(), 0);
    ASSERT_EQ(paper.invalidated.size(), 1u);
    EXPECT_TRUE(SameRect(paper.invalidated[0], {29, 29, 31, 31}));
}

// The four points span x 20 to 50 and y 20 to 45, and thickness 3 adds 2 on each side, which gives
// 18, 18, 52, 47. Had the release at (99, 99) counted, the right side would be 101.
TEST_F(ToolsTest, ShapeWorkRectangleGrowsFromItsTopLeft) {
    Select(ToolShape);
    context.shape.thickness = 3;
    Current().OnLeftDown({30, 30}, paper);
    for (POINT p : {POINT{40, 20}, POINT{50, 45}, POINT{20, 35}}) Current().OnMouseMove(p, paper);
    Current().OnLeftUp({99, 99}, paper);  // the release point is not part of the shape
    ASSERT_EQ(paper.invalidated.size(), 1u);
    EXPECT_TRUE(SameRect(paper.invalidated[0], {18, 18, 52, 47})) << RectText(paper.invalidated[0]);
    EXPECT_NE(paper.Pixel(40, 20), 0u);
}

TEST_F(ToolsTest, PolygonTriangleEndsWithTheRightButton) {
    Select(ToolPolygon);
    for (POINT p : {POINT{10, 10}, POINT{50, 20}, POINT{30, 50}}) {
        Current().OnMouseMove(p, paper);
        Current().OnLeftDown(p, paper);
    }
    // A polygon spans several clicks, so the capture stays held between them until the figure is
    // finished.
    EXPECT_TRUE(paper.HasCapture());
    EXPECT_EQ(context.polygon.PointCount(), 3);
    Current().OnRightDown({90, 70}, paper);
    EXPECT_FALSE(paper.HasCapture());
    EXPECT_EQ(context.polygon.PointCount(), 0);
    ASSERT_EQ(paper.invalidated.size(), 1u);
    EXPECT_TRUE(SameRect(paper.invalidated[0], {9, 9, 51, 51})) << RectText(paper.invalidated[0]);
    // The edge from (10, 10) to (50, 20) is at y = 15 halfway, at x = 30. The closing edge from
    // (30, 50) is at x = 20 halfway, at y = 30.
    EXPECT_EQ(paper.Pixel(30, 15), 255u);  // first edge
    EXPECT_EQ(paper.Pixel(20, 30), 255u);  // the closing edge back to (10, 10)
    EXPECT_EQ(paper.Pixel(80, 60), 0u);    // the right-click point is no vertex
}

// A free shape or polygon filled, or filled and outlined, is one figure of
// the fill colour inside, the outline colour on its edges only when outlined.
TEST_F(ToolsTest, PolygonsAreFilledByStyle) {
    SetFillColor(context, 0x0000FF);
    SetOutlineColor(context, 0x00FF00);
    // Both passes draw the same triangle on the same paper, so the second has to lay its outline
    // over the fill colour the first left on the top edge.
    for (const FigureStyle style : {FigureStyle::Filled, FigureStyle::OutlinedFilled}) {
        SCOPED_TRACE(int(style));
        context.polygon.style = style;
        context.polygon.thickness = 3;
        Select(ToolPolygon);
        for (POINT p : {POINT{10, 10}, POINT{70, 10}, POINT{40, 60}}) {
            Current().OnMouseMove(p, paper);
            Current().OnLeftDown(p, paper);
        }
        Current().OnRightDown({90, 70}, paper);
        EXPECT_EQ(paper.Pixel(40, 25), 0x0000FFu);                                             // inside
        EXPECT_EQ(paper.Pixel(40, 10), style == FigureStyle::Filled ? 0x0000FFu : 0x00FF00u);  // the top edge
        EXPECT_EQ(paper.Pixel(80, 60), 0u);                                                    // outside
    }
}

// One vertex makes no figure: the right button empties the list without drawing or invalidating.
TEST_F(ToolsTest, PolygonOfOneVertexIsDroppedByTheRightButton) {
    Select(ToolPolygon);
    Current().OnLeftDown({10, 10}, paper);
    Current().OnRightDown({20, 20}, paper);
    EXPECT_EQ(context.polygon.PointCount(), 0);
    EXPECT_TRUE(paper.invalidated.empty());
    EXPECT_EQ(paper.Pixel(10, 10), 0u);
}

TEST_F(ToolsTest, ClickOutsideThePaperFinishesWhatThePolygonHas) {
    Select(ToolPolygon);
    Current().OnLeftDown({10, 10}, paper);
    // The paper is 100 wide, so x = 150 lies outside. Such a press ends the polygon at once, and
    // here one rectangle is invalidated even though only one vertex was placed inside.
    Current().OnLeftDown({150, 10}, paper);  // outside: the capture brought it here
    EXPECT_FALSE(paper.HasCapture());
    EXPECT_EQ(context.polygon.PointCount(), 0);
    EXPECT_EQ(paper.invalidated.size(), 1u);
}

TEST_F(ToolsTest, PolygonListGrowsByHundredsWithoutLosingVertices) {
    Select(ToolPolygon);
    // The first 100 entries are there before any click. 250 vertices then need two more steps of
    // 100, which gives 300.
    EXPECT_EQ(context.polygon.Capacity(), 100);
    // The points run along rows of 80, from (10, 10) to (89, 10), then (10, 11) and so on. All
    // stay inside the paper, because a press outside would finish the polygon and empty the list.
    for (int i = 0; i < 250; ++i) Current().OnLeftDown({10 + i % 80, 10 + i / 80}, paper);
    EXPECT_EQ(context.polygon.PointCount(), 250);
    EXPECT_EQ(context.polygon.Capacity(), 300);
    for (int i = 0; i < 250; ++i) {
        ASSERT_EQ(context.polygon.Points()[i].x, 10 + i % 80);
        ASSERT_EQ(context.polygon.Points()[i].y, 10 + i / 80);
    }
    Current().OnRightDown({0, 0}, paper);
    EXPECT_EQ(context.polygon.Capacity(), 300);  // the list never shrinks
}

// The brush's stamps along a drag, in paper coordinates.
class BrushToolTest : public ToolsTest {
protected:
    BrushToolTest() { context.brush.stamp.stampLog = &stamps; }
    // Returns the stamps laid since the last call and empties the log. A bare call therefore
    // discards what came before the step under test. The points become pairs because POINT has no
    // comparison of its own.
    std::vector<std::pair<int, int>> Stamps() {
        std::vector<std::pair<int, int>> positions;
        for (const POINT& p : stamps) positions.push_back({p.x, p.y});
        stamps.clear();
        return positions;
    }
    std::vector<POINT> stamps;
};

TEST_F(BrushToolTest, PressStampsAtOnceAndTheDragEveryTwoPixels) {
    context.brush.OnLeftDown({1, 50}, paper);
    EXPECT_EQ(Stamps(), (std::vector<std::pair<int, int>>{{1, 50}}));
    context.brush.OnLeftUp({1, 50}, paper);
    // The release forgets the last stamp, so the next press starts its spacing afresh instead of
    // measuring from (1, 50).
    EXPECT_FALSE(context.brush.stamp.HasLastStamp());

    context.brush.OnLeftDown({10, 50}, paper);
    Stamps();
    for (int x = 11; x <= 20; ++x) context.brush.OnMouseMove({x, 50}, paper);
    EXPECT_EQ(Stamps(), (std::vector<std::pair<int, int>>{{12, 50}, {14, 50}, {16, 50}, {18, 50}, {20, 50}}));
    context.brush.OnLeftUp({20, 50}, paper);
    // Stamps lie at 14 and 16; the pixel between them is inked too, so the stroke has no gap.
    EXPECT_EQ(paper.Pixel(15, 50), 255u);
}

TEST_F(BrushToolTest, LeavingAndReenteringStampsAtTheBorderPoints) {
    context.brush.OnLeftDown({95, 40}, paper);
    Stamps();
    // From the press at 95 the two-pixel spacing gives 97 and 99; the path is cut at the last
    // column, 99, and nothing is laid beyond it.
    context.brush.OnMouseMove({105, 40}, paper);  // out through the right edge, x = 99
    EXPECT_EQ(Stamps(), (std::vector<std::pair<int, int>>{{97, 40}, {99, 40}}));
    context.brush.OnMouseMove({120, 40}, paper);  // still out: nothing
    EXPECT_TRUE(Stamps().empty());
    context.brush.OnMouseMove({120, 30}, paper);
    // Coming back, the border point itself is stamped, then 97. The end at 96 is only one pixel
    // further, too near for another stamp.
    context.brush.OnMouseMove({96, 30}, paper);  // back in from the border point (99, 30)
    EXPECT_EQ(Stamps(), (std::vector<std::pair<int, int>>{{99, 30}, {97, 30}}));
    // The rectangle takes in both the row where the stroke left, 40, and the row where it came
    // back, 30, and stops at the paper's width, 100.
    EXPECT_TRUE(SameRect(LastInvalidated(), {93, 28, 100, 44})) << RectText(LastInvalidated());
}

TEST_F(BrushToolTest, DiscontinuousStampsEverySecondOnePixelMove) {
    context.brush.style = BrushStyle::Discontinuous;
    context.brush.OnLeftDown({10, 10}, paper);
    Stamps();
    std::vector<std::pair<int, int>> expected;
    for (int x = 11; x <= 16; ++x) {
        context.brush.OnMouseMove({x, 10}, paper);
        if (x % 2 == 0) expected.push_back({x, 10});
    }
    EXPECT_EQ(Stamps(), expected);
}

// The 20 pixels of drag lay nothing; only the press does.
TEST_F(BrushToolTest, OneTouchStampsOncePerPress) {
    context.brush.style = BrushStyle::OneTouch;
    context.brush.OnLeftDown({10, 10}, paper);
    for (int x = 11; x <= 30; ++x) context.brush.OnMouseMove({x, 10}, paper);
    context.brush.OnLeftUp({30, 10}, paper);
    EXPECT_EQ(Stamps(), (std::vector<std::pair<int, int>>{{10, 10}}));
}

TEST_F(BrushToolTest, PressOutsideThePaperStartsNothing) {
    // Columns run from 0 to 99, so x = 100 is the first one outside.
    context.brush.OnLeftDown({100, 10}, paper);
    EXPECT_FALSE(paper.HasCapture());
    EXPECT_TRUE(Stamps().empty());
    EXPECT_TRUE(paper.invalidated.empty());
}

TEST_F(BrushToolTest, NewOutlineColourTakesEffectMidStroke) {
    context.brush.OnLeftDown({10, 10}, paper);
    SetOutlineColor(context, 0x00FF00);
    for (int x = 11; x <= 30; ++x) context.brush.OnMouseMove({x, 10}, paper);
    // Ink already laid keeps the colour it was laid in, here the default outline colour; only
    // later stamps take the new one.
    EXPECT_EQ(paper.Pixel(10, 8), 255u);
    EXPECT_EQ(paper.Pixel(30, 10), 0x00FF00u);
}

TEST_F(BrushToolTest, EraserLeavesBlankPaper) {
    // Blank paper is 0, so the paper is first filled with another colour to make the erased part
    // visible.
    Morvane::FillSurface(paper.GetSurface(), 0x123456);
    context.eraser.OnLeftDown({50, 40}, paper);
    context.eraser.OnMouseMove({60, 40}, paper);
    context.eraser.OnLeftUp({60, 40}, paper);
    EXPECT_EQ(paper.Pixel(50, 40), 0u);
    EXPECT_EQ(paper.Pixel(66, 40), 0u);  // the last stamp, at 58, reaches 58 + 8
    // No stamp is laid at 60, neither by the move nor by the release: it would reach 68 and clear
    // this pixel.
    EXPECT_EQ(paper.Pixel(67, 40), 0x123456u);
}

// The brush's moves serve only strokes it began: a drag another tool began
// ends when the brush becomes current, whichever way it does.
TEST_F(BrushToolTest, ADragOfAnotherToolEndsWhenTheBrushBecomesCurrent) {
    for (int32_t former : {ToolLine, ToolShape, ToolEraser}) {
        for (bool restored : {false, true}) {
            SCOPED_TRACE(testing::Message() << "tool " << former << (restored ? ", restored" : ", changed"));
            // The brush is saved before the other tool is selected, so that restoring brings the
            // brush back, just as changing to it does in the other round.
            Select(ToolBrush);
            SaveCurrentTool(context);
            Select(former);
            Current().OnLeftDown({10, 10}, paper);
            ASSERT_TRUE(paper.HasCapture());
            if (restored)
                RestoreSavedTool(context);
            else
                ChangeTool(context, ToolBrush);
            EXPECT_FALSE(paper.HasCapture());
            Stamps();
            // Current() is now the brush, and it has seen no press of its own, so these moves must
            // lay nothing.
            for (int x = 11; x <= 20; ++x) Current().OnMouseMove({x, 10}, paper);
            EXPECT_TRUE(Stamps().empty());
        }
    }
}

// A paper removed while the brush strokes on it only gives the capture
// back (the button's release never comes): the next stroke, on another
// paper, lays its ink as a fresh stroke would, and keeps no stamp spacing
// or coverage of the stroke that lost its paper.
TEST_F(BrushToolTest, AStrokeWhosePaperWentAwayLeavesNothingToTheNext) {
    TestPaper gone(context, 100, 80);
    ASSERT_TRUE(GrowStrokeCoverage(context.coverage, 100, 80, context.prototype));  // as a paper in the table has
    SetOutlineColor(context, 0x0000FF);
    context.brush.OnLeftDown({10, 10}, gone);
    for (int x = 11; x <= 30; ++x) context.brush.OnMouseMove({x, 10}, gone);
    // The brush gets no OnLeftUp here, so its stroke state is still set when the next press
    // arrives; that press has to clear it.
    gone.ReleaseMouse();  // what removing the paper does to the stroke
    Stamps();

    SetOutlineColor(context, 0x00FF00);
    context.brush.OnLeftDown({10, 10}, paper);
    for (int x = 11; x <= 30; ++x) context.brush.OnMouseMove({x, 10}, paper);
    context.brush.OnLeftUp({30, 10}, paper);
    std::vector<std::pair<int, int>> expected{{10, 10}};
    for (int x = 12; x <= 30; x += 2) expected.push_back({x, 10});
    // The press must stamp at once and the spacing must count from it. A last stamp left at (30,
    // 10) would shift these positions.
    EXPECT_EQ(Stamps(), expected);
    // Coverage belongs to the context, not to a paper. The second stroke follows the same row in
    // another colour, so coverage left over would show as pixels that are not fully green.
    for (int x = 10; x <= 30; ++x) EXPECT_EQ(paper.Pixel(x, 10), 0x00FF00u) << x;
}

TEST_F(BrushToolTest, DrawAtStampsOnceWithinThePaper) {
    context.brush.DrawAt({0, 0}, paper);
    EXPECT_EQ(Stamps(), (std::vector<std::pair<int, int>>{{0, 0}}));
    // The stamp's box is cut at the paper's corner: it starts at 0 instead of at negative
    // coordinates.
    EXPECT_TRUE(SameRect(LastInvalidated(), {0, 0, 4, 4}));
    context.brush.DrawAt({100, 0}, paper);
    EXPECT_TRUE(Stamps().empty());
    // The count is still 1 from the first call: a point outside neither stamps nor invalidates.
    EXPECT_EQ(paper.invalidated.size(), 1u);
}

}  // namespace
