// The Draw object's events, in code order. Fixed-form rows: MenuId,
// DisplayStringId, Code, EventFlags, kind 1, kind 2, title 1, title 2
// (0: no such parameter, or the menu item's text).
#include "catalogue.h"
#include "draw_catalogue.h"
#include "draw_resources.h"

namespace {

// clang-format off
constexpr int16_t kConditionRows[] = {
    IDM_CONDITION_MOUSE_ENTER, Field(IDS_CONDITION_MOUSE_ENTER), Field(DrawCondition::MouseEnter), 0, 0, 0, 0, 0,
    IDM_CONDITION_MOUSE_EXIT, Field(IDS_CONDITION_MOUSE_EXIT), Field(DrawCondition::MouseExit), 0, 0, 0, 0, 0,
};

// Holds 47 rows of eight values in one flat array, so a line break means nothing to the reader of
// the table: one value too few or too many shifts each row after it. Rows without parameters end
// in five zeros, and a row with one parameter still needs a 0 for the second kind and second
// title. MoveTool, DrawLine, DrawRectangle and DrawEllipse take a point and share the same two
// titles, x before y. Each value must be a constant that fits int16_t, since narrowing a larger
// one inside the braces does not compile.
constexpr int16_t kActionRows[] = {
    IDM_ACTION_INTERACTIVE, Field(IDS_ACTION_INTERACTIVE), Field(DrawAction::Interactive), 0, 0, 0, 0, 0,
    IDM_ACTION_PASSIVE, Field(IDS_ACTION_PASSIVE), Field(DrawAction::Passive), 0, 0, 0, 0, 0,
    IDM_ACTION_TOOL_BRUSH, Field(IDS_ACTION_TOOL_BRUSH), Field(DrawAction::ToolBrush), 0, 0, 0, 0, 0,
    IDM_ACTION_TOOL_LINE, Field(IDS_ACTION_TOOL_LINE), Field(DrawAction::ToolLine), 0, 0, 0, 0, 0,
    IDM_ACTION_TOOL_RECTANGLE, Field(IDS_ACTION_TOOL_RECTANGLE), Field(DrawAction::ToolRectangle), 0, 0, 0, 0, 0,
    IDM_ACTION_TOOL_ELLIPSE, Field(IDS_ACTION_TOOL_ELLIPSE), Field(DrawAction::ToolEllipse), 0, 0, 0, 0, 0,
    IDM_ACTION_TOOL_SHAPE, Field(IDS_ACTION_TOOL_SHAPE), Field(DrawAction::ToolShape), 0, 0, 0, 0, 0,
    IDM_ACTION_TOOL_POLYGON, Field(IDS_ACTION_TOOL_POLYGON), Field(DrawAction::ToolPolygon), 0, 0, 0, 0, 0,
    IDM_ACTION_TOOL_FILL, Field(IDS_ACTION_TOOL_FILL), Field(DrawAction::ToolFill), 0, 0, 0, 0, 0,
    IDM_ACTION_TOOL_PICKER, Field(IDS_ACTION_TOOL_PICKER), Field(DrawAction::ToolPicker), 0, 0, 0, 0, 0,
    IDM_ACTION_TOOL_ERASER, Field(IDS_ACTION_TOOL_ERASER), Field(DrawAction::ToolEraser), 0, 0, 0, 0, 0,
    IDM_ACTION_FILL_COLOUR, Field(IDS_ACTION_FILL_COLOUR), Field(DrawAction::FillColour), 0,
        ParamColour, 0, Field(IDS_FILL_COLOUR_TITLE), 0,
    IDM_ACTION_OUTLINE_COLOUR, Field(IDS_ACTION_OUTLINE_COLOUR), Field(DrawAction::OutlineColour), 0,
        ParamColour, 0, Field(IDS_OUTLINE_COLOUR_TITLE), 0,
    IDM_ACTION_PAPER_COLOUR, Field(IDS_ACTION_PAPER_COLOUR), Field(DrawAction::PaperColour), 0,
        ParamColour, 0, Field(IDS_PAPER_COLOUR_TITLE), 0,
    IDM_ACTION_QUERY_FILL, Field(IDS_ACTION_QUERY_FILL), Field(DrawAction::QueryFill), 0, 0, 0, 0, 0,
    IDM_ACTION_QUERY_OUTLINE, Field(IDS_ACTION_QUERY_OUTLINE), Field(DrawAction::QueryOutline), 0, 0, 0, 0, 0,
    IDM_ACTION_QUERY_PAPER, Field(IDS_ACTION_QUERY_PAPER), Field(DrawAction::QueryPaper), 0, 0, 0, 0, 0,
    IDM_ACTION_CLEAR, Field(IDS_ACTION_CLEAR), Field(DrawAction::Clear), 0, 0, 0, 0, 0,
    IDM_ACTION_MOVE_TOOL, Field(IDS_ACTION_MOVE_TOOL), Field(DrawAction::MoveTool), 0,
        ParamInteger, ParamInteger, Field(IDS_POINT_X_TITLE), Field(IDS_POINT_Y_TITLE),
    IDM_ACTION_BRUSH_CONTINUOUS, Field(IDS_ACTION_BRUSH_CONTINUOUS), Field(DrawAction::BrushContinuous), 0, 0, 0, 0, 0,
    IDM_ACTION_BRUSH_DISCONTINUOUS, Field(IDS_ACTION_BRUSH_DISCONTINUOUS), Field(DrawAction::BrushDiscontinuous), 0,
        0, 0, 0, 0,
    IDM_ACTION_BRUSH_ONE_TOUCH, Field(IDS_ACTION_BRUSH_ONE_TOUCH), Field(DrawAction::BrushOneTouch), 0, 0, 0, 0, 0,
    IDM_ACTION_LINE_THICKNESS, Field(IDS_ACTION_LINE_THICKNESS), Field(DrawAction::LineThickness), 0,
        ParamInteger, 0, Field(IDS_LINE_THICKNESS_TITLE), 0,
    IDM_ACTION_RECTANGLE_OUTLINED, Field(IDS_ACTION_RECTANGLE_OUTLINED), Field(DrawAction::RectangleOutlined), 0,
        0, 0, 0, 0,
    IDM_ACTION_RECTANGLE_FILLED, Field(IDS_ACTION_RECTANGLE_FILLED), Field(DrawAction::RectangleFilled), 0, 0, 0, 0, 0,
    IDM_ACTION_RECTANGLE_OUTLINED_FILLED, Field(IDS_ACTION_RECTANGLE_OUTLINED_FILLED), Field(DrawAction::RectangleOutlinedFilled), 0,
        0, 0, 0, 0,
    IDM_ACTION_RECTANGLE_THICKNESS, Field(IDS_ACTION_RECTANGLE_THICKNESS), Field(DrawAction::RectangleThickness), 0,
        ParamInteger, 0, Field(IDS_RECTANGLE_THICKNESS_TITLE), 0,
    IDM_ACTION_ELLIPSE_OUTLINED, Field(IDS_ACTION_ELLIPSE_OUTLINED), Field(DrawAction::EllipseOutlined), 0, 0, 0, 0, 0,
    IDM_ACTION_ELLIPSE_FILLED, Field(IDS_ACTION_ELLIPSE_FILLED), Field(DrawAction::EllipseFilled), 0, 0, 0, 0, 0,
    IDM_ACTION_ELLIPSE_OUTLINED_FILLED, Field(IDS_ACTION_ELLIPSE_OUTLINED_FILLED), Field(DrawAction::EllipseOutlinedFilled), 0,
        0, 0, 0, 0,
    IDM_ACTION_ELLIPSE_THICKNESS, Field(IDS_ACTION_ELLIPSE_THICKNESS), Field(DrawAction::EllipseThickness), 0,
        ParamInteger, 0, Field(IDS_ELLIPSE_THICKNESS_TITLE), 0,
    IDM_ACTION_SHAPE_OUTLINED, Field(IDS_ACTION_SHAPE_OUTLINED), Field(DrawAction::ShapeOutlined), 0, 0, 0, 0, 0,
    IDM_ACTION_SHAPE_FILLED, Field(IDS_ACTION_SHAPE_FILLED), Field(DrawAction::ShapeFilled), 0, 0, 0, 0, 0,
    IDM_ACTION_SHAPE_OUTLINED_FILLED, Field(IDS_ACTION_SHAPE_OUTLINED_FILLED), Field(DrawAction::ShapeOutlinedFilled), 0,
        0, 0, 0, 0,
    IDM_ACTION_SHAPE_THICKNESS, Field(IDS_ACTION_SHAPE_THICKNESS), Field(DrawAction::ShapeThickness), 0,
        ParamInteger, 0, Field(IDS_SHAPE_THICKNESS_TITLE), 0,
    IDM_ACTION_POLYGON_OUTLINED, Field(IDS_ACTION_POLYGON_OUTLINED), Field(DrawAction::PolygonOutlined), 0, 0, 0, 0, 0,
    IDM_ACTION_POLYGON_FILLED, Field(IDS_ACTION_POLYGON_FILLED), Field(DrawAction::PolygonFilled), 0, 0, 0, 0, 0,
    IDM_ACTION_POLYGON_OUTLINED_FILLED, Field(IDS_ACTION_POLYGON_OUTLINED_FILLED), Field(DrawAction::PolygonOutlinedFilled), 0,
        0, 0, 0, 0,
    IDM_ACTION_POLYGON_THICKNESS, Field(IDS_ACTION_POLYGON_THICKNESS), Field(DrawAction::PolygonThickness), 0,
        ParamInteger, 0, Field(IDS_POLYGON_THICKNESS_TITLE), 0,
    IDM_ACTION_DRAW_POINT, Field(IDS_ACTION_DRAW_POINT), Field(DrawAction::DrawPoint), 0, 0, 0, 0, 0,
    IDM_ACTION_DRAW_LINE, Field(IDS_ACTION_DRAW_LINE), Field(DrawAction::DrawLine), 0,
        ParamInteger, ParamInteger, Field(IDS_POINT_X_TITLE), Field(IDS_POINT_Y_TITLE),
    IDM_ACTION_DRAW_RECTANGLE, Field(IDS_ACTION_DRAW_RECTANGLE), Field(DrawAction::DrawRectangle), 0,
        ParamInteger, ParamInteger, Field(IDS_POINT_X_TITLE), Field(IDS_POINT_Y_TITLE),
    IDM_ACTION_DRAW_ELLIPSE, Field(IDS_ACTION_DRAW_ELLIPSE), Field(DrawAction::DrawEllipse), 0,
        ParamInteger, ParamInteger, Field(IDS_POINT_X_TITLE), Field(IDS_POINT_Y_TITLE),
    IDM_ACTION_FILL, Field(IDS_ACTION_FILL), Field(DrawAction::Fill), 0, 0, 0, 0, 0,
    IDM_ACTION_ALL_THICKNESSES, Field(IDS_ACTION_ALL_THICKNESSES), Field(DrawAction::AllThicknesses), 0,
        ParamInteger, 0, Field(IDS_ALL_THICKNESSES_TITLE), 0,
    IDM_ACTION_SAVE_TOOL, Field(IDS_ACTION_SAVE_TOOL), Field(DrawAction::SaveTool), 0, 0, 0, 0, 0,
    IDM_ACTION_RESTORE_TOOL, Field(IDS_ACTION_RESTORE_TOOL), Field(DrawAction::RestoreTool), 0, 0, 0, 0, 0,
};

// Fifteen rows in the same eight-value form, 120 values in all. None of these expressions takes a
// parameter, so flags, kinds and titles are 0 throughout; the zeros still have to be written,
// because the next row begins right after the eighth value. Brush has a style but no thickness and
// line a thickness but no style, while rectangle, ellipse, shape and polygon have both, in that
// order. A new expression with a parameter would put its kind in the fifth value and its title in
// the seventh, as the action rows do.
constexpr int16_t kExpressionRows[] = {
    IDM_EXPRESSION_MODE, Field(IDS_EXPRESSION_MODE), Field(DrawExpression::Mode), 0, 0, 0, 0, 0,
    IDM_EXPRESSION_TOOL, Field(IDS_EXPRESSION_TOOL), Field(DrawExpression::Tool), 0, 0, 0, 0, 0,
    IDM_EXPRESSION_FILL_COLOUR, Field(IDS_EXPRESSION_FILL_COLOUR), Field(DrawExpression::FillColour), 0, 0, 0, 0, 0,
    IDM_EXPRESSION_OUTLINE_COLOUR, Field(IDS_EXPRESSION_OUTLINE_COLOUR), Field(DrawExpression::OutlineColour), 0,
        0, 0, 0, 0,
    IDM_EXPRESSION_PAPER_COLOUR, Field(IDS_EXPRESSION_PAPER_COLOUR), Field(DrawExpression::PaperColour), 0, 0, 0, 0, 0,
    IDM_EXPRESSION_BRUSH_STYLE, Field(IDS_EXPRESSION_BRUSH_STYLE), Field(DrawExpression::BrushStyle), 0, 0, 0, 0, 0,
    IDM_EXPRESSION_LINE_THICKNESS, Field(IDS_EXPRESSION_LINE_THICKNESS), Field(DrawExpression::LineThickness), 0,
        0, 0, 0, 0,
    IDM_EXPRESSION_RECTANGLE_STYLE, Field(IDS_EXPRESSION_RECTANGLE_STYLE), Field(DrawExpression::RectangleStyle), 0,
        0, 0, 0, 0,
    IDM_EXPRESSION_RECTANGLE_THICKNESS, Field(IDS_EXPRESSION_RECTANGLE_THICKNESS), Field(DrawExpression::RectangleThickness), 0,
        0, 0, 0, 0,
    IDM_EXPRESSION_ELLIPSE_STYLE, Field(IDS_EXPRESSION_ELLIPSE_STYLE), Field(DrawExpression::EllipseStyle), 0,
        0, 0, 0, 0,
    IDM_EXPRESSION_ELLIPSE_THICKNESS, Field(IDS_EXPRESSION_ELLIPSE_THICKNESS), Field(DrawExpression::EllipseThickness), 0,
        0, 0, 0, 0,
    IDM_EXPRESSION_SHAPE_STYLE, Field(IDS_EXPRESSION_SHAPE_STYLE), Field(DrawExpression::ShapeStyle), 0, 0, 0, 0, 0,
    IDM_EXPRESSION_SHAPE_THICKNESS, Field(IDS_EXPRESSION_SHAPE_THICKNESS), Field(DrawExpression::ShapeThickness), 0,
        0, 0, 0, 0,
    IDM_EXPRESSION_POLYGON_STYLE, Field(IDS_EXPRESSION_POLYGON_STYLE), Field(DrawExpression::PolygonStyle), 0,
        0, 0, 0, 0,
    IDM_EXPRESSION_POLYGON_THICKNESS, Field(IDS_EXPRESSION_POLYGON_THICKNESS), Field(DrawExpression::PolygonThickness), 0,
        0, 0, 0, 0,
};
// clang-format on

constexpr Catalogue kCatalogue = CatalogueOf(RowForm::Fixed, kConditionRows, kActionRows, kExpressionRows);
// Checks the table against the routine lists while compiling, so a row added or removed without
// its routine is meant to stop the build rather than show up when an event runs. The lists go in
// the same order as the rows in CatalogueOf: conditions, actions, expressions. The check needs
// kCatalogue, and through it the three row arrays, to stay constexpr; a value known only at run
// time in one row would make this line fail to compile. When adding an event, change its row and
// its routine together.
static_assert(RowForEachRoutine(kCatalogue, ConditionRoutines, ActionRoutines, ExpressionRoutines),
              "a catalogue row for each routine");

}  // namespace

// Stands outside the unnamed namespace because the tables and kCatalogue have internal linkage,
// which makes this the way in for other source files. It hands out a reference to the one constant
// object, not a copy: the object has static storage, so callers may keep the reference for as long
// as the module is loaded and must not free it. Being constexpr, the catalogue is complete before
// any dynamic initialisation runs, so a call from another file's static initialiser also finds it
// filled in. The arrays have the same lifetime.
const Catalogue& PluginCatalogue() { return kCatalogue; }
