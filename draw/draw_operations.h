// What the Draw object's events do: the actions change the thread's
// drawing state (tools, colours) or an instance's paper; the expressions
// read them. Tools are reached by their index (tool.h).
#pragma once

#include <stdint.h>

#include "draw_context.h"

// A paper's mode as the actions set it: passive or not.
constexpr bool kInteractive = false;
constexpr bool kPassive = true;

// --- actions -----------------------------------------------------------------

// The colour dialog on the fill, outline or paper colour; a confirmed
// colour is taken, and a paper gone while the dialog ran is left alone.
void QueryFillColour(Paper& paper);
void QueryOutlineColour(Paper& paper);
void QueryPaperColour(Paper& paper);

void SetBrushStyle(DrawContext& context, BrushStyle style);
// The style of the rectangle, ellipse, shape or polygon tool.
void SetFigureStyle(DrawContext& context, int32_t tool, FigureStyle style);
// A thickness below 1 is taken as 1. Tools without a thickness are left alone.
void SetThickness(DrawContext& context, int32_t thickness, int32_t tool);
// Line, rectangle, ellipse, shape and polygon.
void SetAllThicknesses(DrawContext& context, int32_t thickness);

// The tool draws at the pen, or from the pen to (x, y), as if it were
// current; the current tool is as before afterwards.
void DrawAtPenWith(Paper& paper, int32_t tool);
void DrawPenToWith(Paper& paper, int32_t x, int32_t y, int32_t tool);

// --- expressions -------------------------------------------------------------
// A text is the id of one of the plug-in's strings, 0 for none, or -1 for
// no text at all.

int32_t ModeText(Paper& paper);
int32_t ToolText(Paper& paper);
int32_t BrushStyleText(DrawContext& context);
int32_t FigureStyleText(DrawContext& context, int32_t tool);
// -1 for a tool without a thickness.
int32_t ThicknessOf(DrawContext& context, int32_t tool);
Colour FillColourOf(Paper& paper);
Colour OutlineColourOf(Paper& paper);
Colour PaperColourOf(Paper& paper);
