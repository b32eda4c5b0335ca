// The Draw object's conditions, actions and expressions, in code order,
// through the frame's adapters. What a routine works on is the thread's
// drawing state or the instance's paper; an action without it returns
// 0xFFFF, a number expression -1 and a text expression no text.
#include "draw_routines.h"

#include "draw_context.h"
#include "draw_operations.h"
#include "routines.h"

namespace {

struct DrawResults : TargetResults {
    static constexpr intptr_t kActionWithout = 0xFFFF;
    static constexpr intptr_t kNumberWithout = -1;
};

// The drawing state the calling thread shares between its Draw objects.
struct Context : DrawResults {
    static DrawContext* Of(RunObjectData*) { return FindContext(); }
};

// The instance's paper, which knows its context.
struct OwnPaper : DrawResults {
    static Paper* Of(RunObjectData* instance) {
        DrawContext* context = FindContext();
        return context ? FindPaper(*context, instance) : nullptr;
    }
};

// The enter and exit conditions are raised by the window procedure itself
// (window_proc.cpp); their routine only confirms them.
struct Raised : TargetResults {
    static constexpr intptr_t kConditionWithout = 1;
    static RunObjectData* Of(RunObjectData* instance) { return instance; }
};

bool Confirm(RunObjectData*) { return true; }

}  // namespace

const ConditionRoutine ConditionRoutines[kDrawConditionCount] = {
    Condition<Raised, Confirm>,  // MouseEnter
    Condition<Raised, Confirm>,  // MouseExit
};

// clang-format off
const ActionRoutine ActionRoutines[kDrawActionCount] = {
    Action<OwnPaper, SetPassive, kInteractive>,
    Action<OwnPaper, SetPassive, kPassive>,
    Action<Context, ChangeTool, ToolBrush>,
    Action<Context, ChangeTool, ToolLine>,
    Action<Context, ChangeTool, ToolRectangle>,
    Action<Context, ChangeTool, ToolEllipse>,
    Action<Context, ChangeTool, ToolShape>,
    Action<Context, ChangeTool, ToolPolygon>,
    Action<Context, ChangeTool, ToolFill>,
    Action<Context, ChangeTool, ToolColourPicker>,
    Action<Context, ChangeTool, ToolEraser>,
    Action<Context, SetFillColor>,
    Action<Context, SetOutlineColor>,
    Action<OwnPaper, SetPaperColor>,
    Action<OwnPaper, QueryFillColour>,
    Action<OwnPaper, QueryOutlineColour>,
    Action<OwnPaper, QueryPaperColour>,
    Action<OwnPaper, ClearPaper>,
    Action<OwnPaper, MovePen>,
    Action<Context, SetBrushStyle, BrushStyle::Continuous>,
    Action<Context, SetBrushStyle, BrushStyle::Discontinuous>,
    Action<Context, SetBrushStyle, BrushStyle::OneTouch>,
    Action<Context, SetThickness, ToolLine>,
    Action<Context, SetFigureStyle, ToolRectangle, FigureStyle::Outlined>,
    Action<Context, SetFigureStyle, ToolRectangle, FigureStyle::Filled>,
    Action<Context, SetFigureStyle, ToolRectangle, FigureStyle::OutlinedFilled>,
    Action<Context, SetThickness, ToolRectangle>,
    Action<Context, SetFigureStyle, ToolEllipse, FigureStyle::Outlined>,
    Action<Context, SetFigureStyle, ToolEllipse, FigureStyle::Filled>,
    Action<Context, SetFigureStyle, ToolEllipse, FigureStyle::OutlinedFilled>,
    Action<Context, SetThickness, ToolEllipse>,
    Action<Context, SetFigureStyle, ToolShape, FigureStyle::Outlined>,
    Action<Context, SetFigureStyle, ToolShape, FigureStyle::Filled>,
    Action<Context, SetFigureStyle, ToolShape, FigureStyle::OutlinedFilled>,
    Action<Context, SetThickness, ToolShape>,
    Action<Context, SetFigureStyle, ToolPolygon, FigureStyle::Outlined>,
    Action<Context, SetFigureStyle, ToolPolygon, FigureStyle::Filled>,
    Action<Context, SetFigureStyle, ToolPolygon, FigureStyle::OutlinedFilled>,
    Action<Context, SetThickness, ToolPolygon>,
    Action<OwnPaper, DrawAtPenWith, ToolBrush>,
    Action<OwnPaper, DrawPenToWith, ToolLine>,
    Action<OwnPaper, DrawPenToWith, ToolRectangle>,
    Action<OwnPaper, DrawPenToWith, ToolEllipse>,
    Action<OwnPaper, DrawAtPenWith, ToolFill>,
    Action<Context, SetAllThicknesses>,
    Action<Context, SaveCurrentTool>,
    Action<Context, RestoreSavedTool>,
};

const ExpressionRoutine ExpressionRoutines[kDrawExpressionCount] = {
    StringExpression<OwnPaper, ModeText>,
    StringExpression<OwnPaper, ToolText>,
    Expression<OwnPaper, FillColourOf>,
    Expression<OwnPaper, OutlineColourOf>,
    Expression<OwnPaper, PaperColourOf>,
    StringExpression<Context, BrushStyleText>,
    Expression<Context, ThicknessOf, ToolLine>,
    StringExpression<Context, FigureStyleText, ToolRectangle>,
    Expression<Context, ThicknessOf, ToolRectangle>,
    StringExpression<Context, FigureStyleText, ToolEllipse>,
    Expression<Context, ThicknessOf, ToolEllipse>,
    StringExpression<Context, FigureStyleText, ToolShape>,
    Expression<Context, ThicknessOf, ToolShape>,
    StringExpression<Context, FigureStyleText, ToolPolygon>,
    Expression<Context, ThicknessOf, ToolPolygon>,
};
// clang-format on
