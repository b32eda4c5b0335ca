// What every tool does with a drag it has to give up (tool.h).
#include "paper.h"
#include "tool.h"

void Tool::AbandonDrag(Paper& paper) {
    if (paper.HasCapture()) paper.ReleaseMouse();
    RECT whole = paper.GetRect();
    paper.Invalidate(whole);
}
