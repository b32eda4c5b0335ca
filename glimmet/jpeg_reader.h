// JPEG picture files, read with libjpeg through a file source of our own
// into a bottom-up 24-bit device-independent bitmap.
//
// A JpegReader lives for one load: the probe opens the file and reads the
// header; the decode (or ReleaseJpeg) destroys the decompressor and closes
// the file. Everything the library allocates lives in its own pools, so
// destroying the decompressor frees it on every path.
#pragma once

#include <windows.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <jpeglib.h>

#include "glimmet_records.h"

constexpr int kJpegInputBufferSize = 65536;  // large reads: each is a call into the system

// The library's source manager, reading a Win32 file handle.
struct JpegFileSource {
    jpeg_source_mgr manager;
    HANDLE file;          // none when closed
    JOCTET* buffer;       // kJpegInputBufferSize bytes from the decompressor's pool
    boolean startOfFile;  // no byte has been read yet
};

// The standard error manager; its fatal-error routine reports the message
// and jumps back to the protected step that was running.
struct JpegErrorExit {
    jpeg_error_mgr manager;
    void* jumpBuffer[5];
};

// A progressive file may repeat its scans without end, and each scan costs
// a pass over the whole picture: a small file declaring a large picture
// could hold the host for minutes. Past this many scans the file is refused
// like any corrupt JPEG. It is far beyond what an encoder writes (libjpeg's
// own progression has 10 scans) and bounds the worst file to about a second
// of decoding.
constexpr int kMaxJpegScans = 300;

struct JpegReader {
    bool keepOpen;  // the probe leaves the decoder and file open for the decode
    bool created;   // the decompressor exists
    jpeg_decompress_struct decompressor;
    JpegErrorExit errors;
    JpegFileSource source;
    jpeg_progress_mgr progress;  // counts the scans against kMaxJpegScans
};

// True when the file starts like a JPEG (0xFF 0xD8, then a marker of 0xE0 or
// above) and the library accepts its header; fills the PictureInfo. Pictures
// larger than the object loads are refused. Leaves the reader open only when
// keepOpen is set.
bool ProbeJpeg(const char* fileName, PictureInfo* info, JpegReader* reader);

// Decodes into a bitmap of bitmapSize bytes: a 40-byte header (whose width
// and height say what to fill) and 24-bit rows, bottom-up. Colour pictures
// are written blue, green, red; grey ones with the three equal; pictures of
// any other component count leave their rows zero. Always releases the
// reader. False when the reader was not open, the bitmap is too small for
// its header, the file has more than kMaxJpegScans scans, or the library
// gave up.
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

// Bytes of one bottom-up 24-bit row.
inline int64_t BitmapRowBytes(int64_t width) { return (3 * width + 3) & ~int64_t(3); }
