// The Draw object's events by code. The catalogue's rows and the routine
// tables are in this order.
#pragma once

#include <stddef.h>

#include "records.h"

// Numbers the object's conditions, actions and expressions in three separate sequences from zero,
// so a code means something only with its kind: 2 is ToolBrush as an action but FillColour as an
// expression. No enumerator has an explicit value, so inserting or moving one renumbers those
// after it.
enum class DrawCondition : int16_t { MouseEnter, MouseExit };
enum class DrawAction : int16_t {
    Interactive,
    Passive,
    // The nine tool actions, 2 to 10, run in the order of DrawContext's tools array: ToolFill is 8
    // and fill is in slot 6.
    ToolBrush,
    ToolLine,
    ToolRectangle,
    ToolEllipse,
    ToolShape,
    ToolPolygon,
    ToolFill,
    ToolPicker,
    ToolEraser,
    FillColour,
    OutlineColour,
    PaperColour,
    QueryFill,
    QueryOutline,
    QueryPaper,
    Clear,
    MoveTool,
    BrushContinuous,
    BrushDiscontinuous,
    BrushOneTouch,
    LineThickness,
    RectangleOutlined,
    RectangleFilled,
    RectangleOutlinedFilled,
    RectangleThickness,
    EllipseOutlined,
    EllipseFilled,
    EllipseOutlinedFilled,
    EllipseThickness,
    ShapeOutlined,
    ShapeFilled,
    ShapeOutlinedFilled,
    ShapeThickness,
    PolygonOutlined,
    PolygonFilled,
    PolygonOutlinedFilled,
    PolygonThickness,
    DrawPoint,
    DrawLine,
    DrawRectangle,
    DrawEllipse,
    Fill,
    AllThicknesses,
    SaveTool,
    RestoreTool,
};
enum class DrawExpression : int16_t {
    Mode,
    Tool,
    FillColour,
    OutlineColour,
    PaperColour,
    BrushStyle,
    LineThickness,
    RectangleStyle,
    RectangleThickness,
    EllipseStyle,
    EllipseThickness,
    ShapeStyle,
    ShapeThickness,
    PolygonStyle,
    PolygonThickness,
};

constexpr size_t kDrawConditionCount = size_t(DrawCondition::MouseExit) + 1;
// Taken from the last enumerator, 46 + 1 = 47; an action appended after RestoreTool is not counted
// until it is named here instead.
constexpr size_t kDrawActionCount = size_t(DrawAction::RestoreTool) + 1;
constexpr size_t kDrawExpressionCount = size_t(DrawExpression::PolygonThickness) + 1;
