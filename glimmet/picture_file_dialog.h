// The system's file-open dialog over the picture files the object reads,
// for the run-time selector and the setup dialog's "&Browse".
#pragma once

#include <windows.h>
#include <stdint.h>

#include "glimmet_records.h"

// The filter and initial file text of the picture file dialogs: "Picture
// Files" with the host's patterns followed by the JPEG ones.
struct PictureFileFilter {
    char filter[600];  // entries separated by NULs, ending with two
    char initialFile[kFileNameCapacity];
};
void BuildPictureFileFilter(PictureFileFilter* filter, int32_t patternBufferSize);

// The system's file-open dialog over picture files, with buffers of these
// sizes for the pattern list, the file name and the file title (at most
// 260 characters each). True when the user confirmed a file; its path is
// then filter->initialFile.
bool AskForPictureFile(HWND owner, int32_t patternBufferSize, int32_t fileBufferSize, int32_t titleBufferSize,
                       PictureFileFilter* filter);
