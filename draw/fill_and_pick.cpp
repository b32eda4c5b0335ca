// The fill tool, the one-shot colour picker and the run-time colour dialog.
#include <windows.h>

#include <commdlg.h>

#include "draw_context.h"
#include "host_services.h"
#include "tools.h"

void FillTool::Fill(POINT point, Paper& paper) {
    context_.clipRect = paper.GetRect();
    if (!PtInRect(&context_.clipRect, point)) return;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // The outline colour: the colour of the brush and of lines.
    if (!Morvane::FloodFill(paper.GetSurface(), point.x, point.y, &left, &top, &right, &bottom, context_.outlineColour,
                            0, 0, 0, 0, 0))
        return;
    context_.workRect = {left, top, right, bottom};
    paper.Invalidate(context_.workRect);
}

void ColorPickerTool::OnLeftDown(POINT windowPoint, Paper& paper) { Pick(paper.GetWindowId(), windowPoint, true); }

void ColorPickerTool::OnRightDown(POINT windowPoint, Paper& paper) { Pick(paper.GetWindowId(), windowPoint, false); }

void ColorPickerTool::PickOutside(uint32_t windowId, POINT windowPoint, bool leftButton) {
    Pick(windowId, windowPoint, leftButton);
}

void ColorPickerTool::Pick(uint32_t windowId, POINT windowPoint, bool leftButton) {
    // Whatever the frame shows there: a paper as last displayed, another
    // object or the background. A point the frame Surface does not hold
    // gives no colour, and the colours stay.
    Surface* frame = Morvane::GetWindowSurface(windowId, 0);
    Colour colour = 0;
    if (frame && Morvane::GetPixel(frame, windowPoint.x, windowPoint.y, &colour)) {
        if (leftButton)
            SetOutlineColor(context_, colour);
        else
            SetFillColor(context_, colour);
    }
    ReturnFromPicker(context_);
}

bool AskColor(RunObjectData* instance, Colour& colour) {
    RunHeader* run = instance ? reinterpret_cast<ObjectHeader*>(instance)->RunHeader : nullptr;
    if (!run) return false;
    // The module's custom colours are shared by every thread: the dialog
    // edits a copy, written back when it closes.
    COLORREF custom[16];
    ReadCustomColours(custom);
    CHOOSECOLORA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = RunMainWindowHandle(run);
    dialog.rgbResult = colour;
    dialog.lpCustColors = custom;
    dialog.Flags = CC_RGBINIT;
    const ModalBracket modal(instance);
    const bool confirmed = ChooseColorA(&dialog) != FALSE;
    WriteCustomColours(custom);
    if (confirmed) colour = dialog.rgbResult;
    return confirmed;
}
