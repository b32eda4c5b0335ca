// Turning a file name into the instance's picture: the host's reader for
// the formats it knows, our JPEG reader for the rest, and the first-pixel
// transparent colour.
#pragma once

#include <windows.h>
#include <stdint.h>

#include "glimmet_records.h"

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
