/*
 * Implements the routines behind the action, condition and expression codes, each reached through
 * its position in one of three tables at the end. A routine first looks up the thread's context
 * and, where it needs one, the instance's paper, and reports failure if either is absent. Tools,
 * their styles and thicknesses, and the fill and outline colours live in the context and so are
 * shared by the thread's papers; mode and paper colour belong to one paper. Routines aimed at a
 * given tool select it briefly, work through the current-tool helpers and put the former tool
 * back.
 */
#include "events.h"

#include <string.h>

#include "draw_context.h"
#include "draw_resources.h"
#include "plugin_module.h"

namespace {

// --- reaching the state ---------------------------------------------------------

template <typename Work>
intptr_t OnContext(Work work) {
    // For state that belongs to the thread: the instance is not consulted, so such an action
    // succeeds even for an object without a paper.
    DrawContext* context = FindContext();
    if (!context) return ActionFailed;
    work(*context);
    return ActionDone;
}

// For work on one paper. ActionDone means that the work was run, not that it changed anything: a
// cancelled colour dialog also gives ActionDone.
template <typename Work>
intptr_t OnPaper(RunObjectData* instance, Work work) {
    DrawContext* context = FindContext();
    Paper* paper = context ? FindPaper(*context, instance) : nullptr;
    if (!paper) return ActionFailed;
    work(*context, *paper);
    return ActionDone;
}

// A tool's settings are reached by making it current for the moment; the
// current tool (and the picker's bookkeeping) is as before afterwards.
template <typename Work>
void WithToolSelected(DrawContext& context, int32_t index, Work work) {
    // The old index is put back by plain assignment, not through SelectTool or ChangeTool, so the
    // return does not count as another tool change. The work must not rely on its own change of
    // currentTool lasting, because this assignment overwrites it.
    const int32_t remembered = context.currentTool;
    SelectTool(context, index);
    work();
    context.currentTool = remembered;
}

// Points into the context, so writing through the result changes the setting for the whole thread.
// Line, fill, picker and eraser have no style and give null, which callers must check.
int32_t* StyleOfCurrentTool(DrawContext& context) {
    switch (context.currentTool) {
        case ToolBrush: return &context.brush.style;
        case ToolRectangle: return &context.rectangle.style;
        case ToolEllipse: return &context.ellipse.style;
        case ToolShape: return &context.shape.style;
        case ToolPolygon: return &context.polygon.style;
        default: return nullptr;
    }
}

// The brush has no thickness here and gives null, as do fill, picker and eraser.
int32_t* ThicknessOfCurrentTool(DrawContext& context) {
    switch (context.currentTool) {
        case ToolLine: return &context.line.thickness;
        case ToolRectangle: return &context.rectangle.thickness;
        case ToolEllipse: return &context.ellipse.thickness;
        case ToolShape: return &context.shape.thickness;
        case ToolPolygon: return &context.polygon.thickness;
        default: return nullptr;
    }
}

// Narrows to 32 bits first, then raises anything below 1 to 1: 0 and -5 both become 1, while 7
// stays 7.
int32_t ThicknessFrom(intptr_t parameter) {
    const int32_t value = int32_t(parameter);
    return value > 1 ? value : 1;
}

// Expects a thickness already limited by ThicknessFrom. A tool without a thickness is left
// unchanged.
void SetThickness(DrawContext& context, int32_t tool, int32_t thickness) {
    WithToolSelected(context, tool, [&] {
        if (int32_t* setting = ThicknessOfCurrentTool(context)) *setting = thickness;
    });
}

// --- conditions ---------------------------------------------------------------------

// Raised by the window procedure itself; the routine only confirms.
intptr_t __stdcall ConfirmCondition(RunObjectData*, intptr_t, intptr_t) { return 1; }

// --- actions ----------------------------------------------------------------------------

template <int32_t Passive>
intptr_t __stdcall ChangeModeAction(RunObjectData* instance, intptr_t, intptr_t) {
    return OnPaper(instance, [](DrawContext&, Paper& paper) { SetPassive(paper, Passive); });
}

// Switches the tool for good, unlike WithToolSelected, and for the thread's other papers too.
template <int32_t Index>
intptr_t __stdcall ChangeToolAction(RunObjectData*, intptr_t, intptr_t) {
    return OnContext([](DrawContext& context) { ChangeTool(context, Index); });
}

intptr_t __stdcall SetFillColorAction(RunObjectData*, intptr_t colour, intptr_t) {
    return OnContext([&](DrawContext& context) { SetFillColor(context, Colour(colour)); });
}

intptr_t __stdcall SetOutlineColorAction(RunObjectData*, intptr_t colour, intptr_t) {
    return OnContext([&](DrawContext& context) { SetOutlineColor(context, Colour(colour)); });
}

intptr_t __stdcall SetPaperColorAction(RunObjectData* instance, intptr_t colour, intptr_t) {
    return OnPaper(instance, [&](DrawContext&, Paper& paper) { SetPaperColor(paper, Colour(colour)); });
}

// The fill colour is the thread's, but the dialog is asked for on behalf of an instance, so one
// without a paper fails before any dialog opens. The current colour is passed in as the starting
// value, and it is replaced only when AskColor reports a choice.
intptr_t __stdcall QueryFillColorAction(RunObjectData* instance, intptr_t, intptr_t) {
    return OnPaper(instance, [&](DrawContext& context, Paper&) {
        Colour colour = context.fillColour;
        if (AskColor(instance, colour)) SetFillColor(context, colour);
    });
}

intptr_t __stdcall QueryOutlineColorAction(RunObjectData* instance, intptr_t, intptr_t) {
    return OnPaper(instance, [&](DrawContext& context, Paper&) {
        Colour colour = context.outlineColour;
        if (AskColor(instance, colour)) SetOutlineColor(context, colour);
    });
}

intptr_t __stdcall QueryPaperColorAction(RunObjectData* instance, intptr_t, intptr_t) {
    // The paper reference is good only up to AskColor; after it, only the pointer found anew may
    // be used. Cancelling returns before the invalidation, so it causes no redraw. A confirmed
    // colour invalidates the whole paper because it can show in any blank pixel.
    return OnPaper(instance, [&](DrawContext& context, Paper& paper) {
        Colour colour = paper.paperColour;
        if (!AskColor(instance, colour)) return;
        // The dialog runs a message loop: the paper may be gone by now.
        if (Paper* still = FindPaper(context, instance)) {
            still->paperColour = colour;
            RECT whole = still->GetRect();
            still->Invalidate(whole);
        }
    });
}

intptr_t __stdcall ClearPaperAction(RunObjectData* instance, intptr_t, intptr_t) {
    return OnPaper(instance, [](DrawContext&, Paper& paper) { ClearPaper(paper); });
}

intptr_t __stdcall MoveToolAction(RunObjectData* instance, intptr_t x, intptr_t y) {
    return OnPaper(instance, [&](DrawContext&, Paper& paper) { MovePen(paper, int32_t(x), int32_t(y)); });
}

// Tool and Style are fixed in the table entry, so the action takes no parameters. With the line
// current, setting the rectangle's style changes that style and leaves the line current.
template <int32_t Tool, int32_t Style>
intptr_t __stdcall SetStyleAction(RunObjectData*, intptr_t, intptr_t) {
    return OnContext([](DrawContext& context) {
        WithToolSelected(context, Tool, [&] {
            if (int32_t* setting = StyleOfCurrentTool(context)) *setting = Style;
        });
    });
}

template <int32_t Tool>
intptr_t __stdcall SetThicknessAction(RunObjectData*, intptr_t thickness, intptr_t) {
    return OnContext([&](DrawContext& context) { SetThickness(context, Tool, ThicknessFrom(thickness)); });
}

// Draws at the pen's present position with the named tool, whatever tool the user has chosen: the
// brush stamps a point and the fill tool floods from there.
template <int32_t Tool>
intptr_t __stdcall DrawAtPenAction(RunObjectData* instance, intptr_t, intptr_t) {
    return OnPaper(instance, [](DrawContext& context, Paper& paper) {
        WithToolSelected(context, Tool, [&] { DrawAtPen(paper); });
    });
}

// The parameters are the end point; the start is the paper's pen, set by MoveToolAction. Drawing
// does not advance the pen, so lines to (50, 10) and then (10, 40) both start from the same place.
template <int32_t Tool>
intptr_t __stdcall DrawPenToAction(RunObjectData* instance, intptr_t x, intptr_t y) {
    return OnPaper(instance, [&](DrawContext& context, Paper& paper) {
        WithToolSelected(context, Tool, [&] { DrawPenTo(paper, {LONG(x), LONG(y)}); });
    });
}

// Covers the five tools that ThicknessOfCurrentTool knows. Each pass selects one tool and restores
// the former one, so the user's tool is unchanged after the loop. A parameter of 0 sets all five
// to 1.
intptr_t __stdcall SetAllThicknessesAction(RunObjectData*, intptr_t thickness, intptr_t) {
    return OnContext([&](DrawContext& context) {
        for (int32_t tool : {ToolPolygon, ToolShape, ToolEllipse, ToolRectangle, ToolLine})
            SetThickness(context, tool, ThicknessFrom(thickness));
    });
}

intptr_t __stdcall SaveToolAction(RunObjectData*, intptr_t, intptr_t) {
    return OnContext([](DrawContext& context) { SaveCurrentTool(context); });
}

// The saved tool is held in the context, so it can be restored through another instance than the
// one that saved it. With nothing saved the current tool stays.
intptr_t __stdcall RestoreToolAction(RunObjectData*, intptr_t, intptr_t) {
    return OnContext([](DrawContext& context) { RestoreSavedTool(context); });
}

// --- expressions ------------------------------------------------------------------

enum : int32_t {
    TextInteractive = IDS_TEXT_INTERACTIVE,
    TextPassive = IDS_TEXT_PASSIVE,
    TextBrush = IDS_TEXT_BRUSH,  // brush .. fill follow in tool order
    TextEraser = IDS_TEXT_ERASER,
    TextColorPicker = IDS_TEXT_COLOR_PICKER,
    TextContinuous = IDS_TEXT_CONTINUOUS,  // 3, 4, 5 follow
    TextOutlined = IDS_TEXT_OUTLINED,      // 0, 1, 2 follow
};

// The numeric expressions' answer when the context or a required paper is absent.
intptr_t NoNumber() { return -1; }

// A text result in the host's buffer: at most 511 characters and the NUL.
intptr_t TextResult(RunObjectData* instance, int32_t (*textOf)(DrawContext&, RunObjectData*)) {
    // The callback returns a string id and has three outcomes: negative means no result and gives
    // a null pointer, 0 gives an empty string, and a positive id loads that string. The buffer is
    // requested before the context is looked up, and without one there is no text either.
    RunHeader* run = reinterpret_cast<ObjectHeader*>(instance)->RunHeader;
    char* buffer =
        run && run->GetStringBuffer ? reinterpret_cast<char*>(run->GetStringBuffer(instance, 512, 0)) : nullptr;
    if (!buffer) return 0;
    DrawContext* context = FindContext();
    if (!context) return 0;
    const int32_t id = textOf(*context, instance);
    if (id < 0) return 0;
    // Terminated before loading, so that id 0 leaves a valid empty string.
    buffer[0] = 0;
    if (id > 0) LoadStringA(PluginModule(), UINT(id), buffer, 512);
    return reinterpret_cast<intptr_t>(buffer);
}

// A style outside the three figure styles gives 0, hence empty text rather than failure. Style 2
// gives TextOutlined + 2.
int32_t StyleText(int32_t style) {
    return style >= FigureOutlined && style <= FigureOutlinedFilled ? TextOutlined + style : 0;
}

intptr_t __stdcall ModeExpression(RunObjectData* instance, intptr_t) {
    return TextResult(instance, [](DrawContext& context, RunObjectData* object) -> int32_t {
        Paper* paper = FindPaper(context, object);
        if (!paper) return -1;
        return paper->passive ? TextPassive : TextInteractive;
    });
}

intptr_t __stdcall ToolExpression(RunObjectData* instance, intptr_t) {
    return TextResult(instance, [](DrawContext& context, RunObjectData* object) -> int32_t {
        // The tool is the thread's, but this expression still insists on a paper and otherwise
        // gives no text.
        if (!FindPaper(context, object)) return -1;
        switch (context.currentTool) {
            case ToolColorPicker: return TextColorPicker;
            case ToolEraser: return TextEraser;
            // Brush to fill have consecutive string ids in tool order, so the index is simply
            // added. Inserting a tool or a string in that run would shift the names.
            default: return TextBrush + context.currentTool;
        }
    });
}

template <int32_t Tool>
intptr_t __stdcall StyleExpression(RunObjectData* instance, intptr_t) {
    return TextResult(instance, [](DrawContext& context, RunObjectData*) -> int32_t {
        int32_t style = -1;
        // The callback captures nothing, so it can be passed as a plain function pointer; Tool
        // comes from the template. If the tool has no style, -1 remains and the result is empty
        // text.
        WithToolSelected(context, Tool, [&] {
            if (int32_t* setting = StyleOfCurrentTool(context)) style = *setting;
        });
        // Brush styles start at 3, so the base is subtracted: style 5 gives TextContinuous + 5 -
        // 3, the third string.
        if (Tool == ToolBrush)
            return style >= BrushContinuous && style <= BrushOneTouch ? TextContinuous + style - BrushContinuous : 0;
        return StyleText(style);
    });
}

template <int32_t Tool>
intptr_t __stdcall ThicknessExpression(RunObjectData*, intptr_t) {
    // Needs only the context, so an object without a paper can still read a thickness.
    DrawContext* context = FindContext();
    if (!context) return NoNumber();
    int32_t thickness = -1;
    WithToolSelected(*context, Tool, [&] {
        if (int32_t* setting = ThicknessOfCurrentTool(*context)) thickness = *setting;
    });
    return thickness;
}

// Which selects fill (0), outline (1) or paper colour (any other value). All of them require a
// paper, even though the first two are read from the context.
template <int32_t Which>
intptr_t __stdcall ColourExpression(RunObjectData* instance, intptr_t) {
    DrawContext* context = FindContext();
    Paper* paper = context ? FindPaper(*context, instance) : nullptr;
    if (!paper) return NoNumber();
    switch (Which) {
        case 0: return intptr_t(context->fillColour);
        case 1: return intptr_t(context->outlineColour);
        default: return intptr_t(paper->paperColour);
    }
}

}  // namespace

// The position in each table is the code used by the engine and the catalogue, so entries must not
// be reordered. Both conditions share the one confirming routine.
const ConditionRoutine ConditionRoutines[kDrawConditionCount] = {ConfirmCondition, ConfirmCondition};

// clang-format off
const ActionRoutine ActionRoutines[kDrawActionCount] = {
    ChangeModeAction<0>,            ChangeModeAction<1>,
    ChangeToolAction<ToolBrush>,    ChangeToolAction<ToolLine>,
    ChangeToolAction<ToolRectangle>, ChangeToolAction<ToolEllipse>,
    ChangeToolAction<ToolShape>,    ChangeToolAction<ToolPolygon>,
    ChangeToolAction<ToolFill>,     ChangeToolAction<ToolColorPicker>,
    ChangeToolAction<ToolEraser>,   SetFillColorAction,
    SetOutlineColorAction,          SetPaperColorAction,
    QueryFillColorAction,           QueryOutlineColorAction,
    QueryPaperColorAction,          ClearPaperAction,
    MoveToolAction,                 SetStyleAction<ToolBrush, BrushContinuous>,
    SetStyleAction<ToolBrush, BrushDiscontinuous>, SetStyleAction<ToolBrush, BrushOneTouch>,
    SetThicknessAction<ToolLine>,   SetStyleAction<ToolRectangle, FigureOutlined>,
    SetStyleAction<ToolRectangle, FigureFilled>, SetStyleAction<ToolRectangle, FigureOutlinedFilled>,
    SetThicknessAction<ToolRectangle>, SetStyleAction<ToolEllipse, FigureOutlined>,
    SetStyleAction<ToolEllipse, FigureFilled>, SetStyleAction<ToolEllipse, FigureOutlinedFilled>,
    SetThicknessAction<ToolEllipse>, SetStyleAction<ToolShape, FigureOutlined>,
    SetStyleAction<ToolShape, FigureFilled>, SetStyleAction<ToolShape, FigureOutlinedFilled>,
    SetThicknessAction<ToolShape>,  SetStyleAction<ToolPolygon, FigureOutlined>,
    SetStyleAction<ToolPolygon, FigureFilled>, SetStyleAction<ToolPolygon, FigureOutlinedFilled>,
    SetThicknessAction<ToolPolygon>, DrawAtPenAction<ToolBrush>,
    DrawPenToAction<ToolLine>,      DrawPenToAction<ToolRectangle>,
    DrawPenToAction<ToolEllipse>,   DrawAtPenAction<ToolFill>,
    SetAllThicknessesAction,        SaveToolAction,
    RestoreToolAction,
};

// Same rule as for the actions: code 8, for example, must stay the rectangle's thickness.
const ExpressionRoutine ExpressionRoutines[kDrawExpressionCount] = {
    ModeExpression,
    ToolExpression,
    ColourExpression<0>,
    ColourExpression<1>,
    ColourExpression<2>,
    StyleExpression<ToolBrush>,
    ThicknessExpression<ToolLine>,
    StyleExpression<ToolRectangle>,
    ThicknessExpression<ToolRectangle>,
    StyleExpression<ToolEllipse>,
    ThicknessExpression<ToolEllipse>,
    StyleExpression<ToolShape>,
    ThicknessExpression<ToolShape>,
    StyleExpression<ToolPolygon>,
    ThicknessExpression<ToolPolygon>,
};
// clang-format on
