/*
 * Carries out a paper's drawing actions and answers the questions asked about its settings. Tools,
 * styles, thicknesses and the fill and outline colours are kept in the DrawContext, so a change
 * made through one paper holds for the others of that context; only the mode and the paper colour
 * are read from the paper itself. Two lookups turn a tool index into a pointer to its setting, and
 * setters and getters share them. The text queries return string resource ids, not text.
 */
#include "draw_operations.h"

#include "draw_resources.h"

namespace {

// A tool made current for the scope, as if the user had chosen it; the
// current tool is as before at the end.
class ToolSelectedFor {
public:
    ToolSelectedFor(DrawContext& context, int32_t tool) : context_(context), remembered_(context.currentTool) {
        SelectTool(context, tool);
    }
    // Puts the index back directly, without SelectTool. The context must outlive this object.
    ~ToolSelectedFor() { context_.currentTool = remembered_; }
    ToolSelectedFor(const ToolSelectedFor&) = delete;
    ToolSelectedFor& operator=(const ToolSelectedFor&) = delete;

private:
    DrawContext& context_;
    int32_t remembered_;
};

// Points into the context, so one lookup serves reading and writing. Null means the tool has no
// figure style; the line is such a tool, though it has a thickness.
FigureStyle* FigureStyleSetting(DrawContext& context, int32_t tool) {
    switch (tool) {
        case ToolRectangle: return &context.rectangle.style;
        case ToolEllipse: return &context.ellipse.style;
        case ToolShape: return &context.shape.style;
        case ToolPolygon: return &context.polygon.style;
        default: return nullptr;
    }
}

int32_t* ThicknessSetting(DrawContext& context, int32_t tool) {
    switch (tool) {
        case ToolLine: return &context.line.thickness;
        case ToolRectangle: return &context.rectangle.thickness;
        case ToolEllipse: return &context.ellipse.thickness;
        case ToolShape: return &context.shape.thickness;
        case ToolPolygon: return &context.polygon.thickness;
        default: return nullptr;
    }
}

}  // namespace

// --- actions -----------------------------------------------------------------

void QueryFillColour(Paper& paper) {
    DrawContext& context = paper.context;
    // A local copy goes to the dialog; the context changes only when AskColor returns true.
    Colour colour = context.fillColour;
    if (AskColor(paper.hostObject, colour)) SetFillColor(context, colour);
}

void QueryOutlineColour(Paper& paper) {
    DrawContext& context = paper.context;
    Colour colour = context.outlineColour;
    if (AskColor(paper.hostObject, colour)) SetOutlineColor(context, colour);
}

void QueryPaperColour(Paper& paper) {
    DrawContext& context = paper.context;
    // Taken out before the dialog opens, because `paper` must not be read after it.
    RunObjectData* instance = paper.hostObject;
    Colour colour = paper.paperColour;
    if (!AskColor(instance, colour)) return;
    // The dialog runs a message loop: the paper may be gone by now.
    if (Paper* still = FindPaper(context, instance)) {
        still->paperColour = colour;
        RECT whole = still->GetRect();
        still->Invalidate(whole);
    }
}

void SetBrushStyle(DrawContext& context, BrushStyle style) { context.brush.style = style; }

void SetFigureStyle(DrawContext& context, int32_t tool, FigureStyle style) {
    if (FigureStyle* setting = FigureStyleSetting(context, tool)) *setting = style;
}

void SetThickness(DrawContext& context, int32_t thickness, int32_t tool) {
    // Values below 1 are stored as 1: 0 and -5 become 1, 7 stays 7. A tool without a thickness is
    // ignored.
    if (int32_t* setting = ThicknessSetting(context, tool)) *setting = thickness > 1 ? thickness : 1;
}

void SetAllThicknesses(DrawContext& context, int32_t thickness) {
    // The same five tools ThicknessSetting knows; one added there must be added here too.
    for (int32_t tool : {ToolPolygon, ToolShape, ToolEllipse, ToolRectangle, ToolLine})
        SetThickness(context, thickness, tool);
}

void DrawAtPenWith(Paper& paper, int32_t tool) {
    // Needs its name: an unnamed temporary would restore the old tool before DrawAtPen runs.
    const ToolSelectedFor selected(paper.context, tool);
    DrawAtPen(paper);
}

void DrawPenToWith(Paper& paper, int32_t x, int32_t y, int32_t tool) {
    const ToolSelectedFor selected(paper.context, tool);
    DrawPenTo(paper, {LONG(x), LONG(y)});
}

// --- expressions -------------------------------------------------------------

int32_t ModeText(Paper& paper) { return paper.passive ? IDS_TEXT_PASSIVE : IDS_TEXT_INTERACTIVE; }

int32_t ToolText(Paper& paper) {
    switch (paper.context.currentTool) {
        case ToolColourPicker: return IDS_TEXT_COLOUR_PICKER;
        case ToolEraser: return IDS_TEXT_ERASER;
        // Holds only while the text ids run in tool order without gaps.
        default: return IDS_TEXT_BRUSH + paper.context.currentTool;  // brush .. fill follow in tool order
    }
}

int32_t BrushStyleText(DrawContext& context) {
    switch (context.brush.style) {
        case BrushStyle::Continuous: return IDS_TEXT_CONTINUOUS;
        case BrushStyle::Discontinuous: return IDS_TEXT_DISCONTINUOUS;
        case BrushStyle::OneTouch: return IDS_TEXT_ONE_TOUCH;
    }
    return 0;
}

int32_t FigureStyleText(DrawContext& context, int32_t tool) {
    const FigureStyle* style = FigureStyleSetting(context, tool);
    // 0 stands for no text, here and for an unlisted style below.
    if (!style) return 0;
    switch (*style) {
        case FigureStyle::Outlined: return IDS_TEXT_OUTLINED;
        case FigureStyle::Filled: return IDS_TEXT_FILLED;
        case FigureStyle::OutlinedFilled: return IDS_TEXT_OUTLINED_FILLED;
    }
    return 0;
}

int32_t ThicknessOf(DrawContext& context, int32_t tool) {
    const int32_t* setting = ThicknessSetting(context, tool);
    // SetThickness stores nothing below 1, so -1 cannot be mistaken for a thickness it set.
    return setting ? *setting : -1;
}

Colour FillColourOf(Paper& paper) { return paper.context.fillColour; }
Colour OutlineColourOf(Paper& paper) { return paper.context.outlineColour; }
Colour PaperColourOf(Paper& paper) { return paper.paperColour; }
