// JPEG picture files: the reader of jpeg_reader.h over a Win32 file handle,
// into the picture information the host's reader gives and a bottom-up
// 24-bit device-independent bitmap.
#pragma once

#include <windows.h>
#include <stddef.h>
#include <string.h>

#include "glimmet_records.h"
#include "jpeg_reader.h"

// True when the file starts like a JPEG and the library accepts its header;
// fills the PictureInfo. Pictures larger than the object loads are refused.
// Leaves the reader (its decompressor and the file) open only when keepOpen
// is set.
bool ProbeJpeg(const char* fileName, PictureInfo* info, JpegReader* reader);

// Decodes into a bitmap of bitmapSize bytes: a 40-byte header (whose width
// and height say what to fill) and 24-bit rows, bottom-up, as
// DecodeJpegRows writes them. Always releases the reader. False when the
// reader was not open, the bitmap is too small for its header, or the
// library gave up.
bool DecodeJpegToBitmap(void* bitmap, size_t bitmapSize, JpegReader* reader);

// Destroys the decompressor and closes the file; harmless when already done.
void ReleaseJpeg(JpegReader* reader);

// A reader for one load, zeroed when the caller's scope starts and released
// when it ends, whatever path leaves it. It stays on the caller's side: the
// steps a library error jumps out of keep no object with a destructor.
class ScopedJpegReader {
public:
    ScopedJpegReader() { memset(&reader_, 0, sizeof reader_); }
    ~ScopedJpegReader() { ReleaseJpeg(&reader_); }
    ScopedJpegReader(const ScopedJpegReader&) = delete;
    ScopedJpegReader& operator=(const ScopedJpegReader&) = delete;

    JpegReader* get() { return &reader_; }
    operator JpegReader*() { return &reader_; }
    JpegReader* operator->() { return &reader_; }

private:
    JpegReader reader_;
};
