// Turning a file name into the instance's picture: the host's reader for
// the formats it knows, our JPEG reader for the rest, the first-pixel
// transparent colour, and the run-time file selector.
#pragma once

#include <windows.h>
#include <stdint.h>

#include "glimmet_data.h"

struct JpegReader;

// The host's format code, 999 for a JPEG, or -1 when the file is not a
// picture the object can use (no readable format, or a size of 0 or beyond
// what the object loads). isJpeg and reader may be none; a JPEG is left open
// in the reader only when its keepOpen is set.
int32_t ReadPictureInfo(const char* fileName, PictureInfo* info, void* palette, bool* isJpeg, JpegReader* reader);

// The JPEG path of a load: a bottom-up 24-bit bitmap of the picture's size
// (its header written by the host for dibContext), decoded into and handed
// to the Surface. The reader, left open by the probe, is released on every
// path.
void LoadJpegInto(Surface* picture, int32_t width, int32_t height, uint32_t dibContext, JpegReader* reader);

// Loads FileName into PictureSurface; an unreadable file changes nothing.
void LoadPicture(GlimmetRunData* data);

// The action "New picture from selector": the system's file-open dialog.
void SelectNewPicture(GlimmetRunData* data);

// The filter and initial file text of the picture file dialogs: "Picture
// Files" with the host's patterns followed by the JPEG ones.
struct PictureFileFilter {
    char filter[600];  // entries separated by NULs, ending with two
    char initialFile[FileNameCapacity];
};
void BuildPictureFileFilter(PictureFileFilter* filter, int32_t patternBufferSize);

// The system's file-open dialog over picture files, with buffers of these
// sizes for the pattern list, the file name and the file title (at most
// 260 characters each). True when the user confirmed a file; its path is
// then filter->initialFile.
bool AskForPictureFile(HWND owner, int32_t patternBufferSize, int32_t fileBufferSize, int32_t titleBufferSize,
                       PictureFileFilter* filter);
