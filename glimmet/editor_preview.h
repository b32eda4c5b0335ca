// What the editor shows of a Glimmet object: its picture as the run time
// will draw it (resized, with its transparent colour) but without rotation,
// flips, offsets or semi-transparency; a grey crossed box when there is no
// picture to show. The picture is read anew at every call.
#pragma once

#include <windows.h>

#include "records.h"

// Draws the preview of the stored record into the editor window's Surface,
// at the rectangle's top-left corner.
void DrawEditorPreview(const EditorContext* context, const void* editStructure, const RECT* rect);
