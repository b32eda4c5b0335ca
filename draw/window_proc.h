// The frame window's mouse messages: which paper they are for, the enter and
// exit conditions and the tool calls. The loop that serves a drag is the
// paper's (capture_loop.cpp).
#pragma once

#include <windows.h>
#include <stdint.h>

#include "exports.h"
#include "records.h"

struct DrawContext;
class Paper;

// The five mouse messages the tools handle: moves, and presses and releases
// of the left and right buttons.
bool IsMouseMessage(UINT message);
// A mouse message's point, in the frame window's client coordinates.
POINT PointOf(LPARAM lParam);

// The paper a mouse message at `point` (window coordinates) is for: the one
// holding the capture, else the first one under the point. Raises exit and
// enter through the host as the hover moves.
Paper* HitTest(DrawContext& context, uint32_t windowId, POINT point);
// Hands one of the five mouse messages to the current tool for this paper.
void DispatchMouse(DrawContext& context, Paper& paper, UINT message, WPARAM keys, POINT windowPoint);
