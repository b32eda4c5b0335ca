// JPEG data read with libjpeg through a source of our own, decoded into
// bottom-up 24-bit rows. The bytes come from a read function, so the same
// reader serves a file (jpeg_file.h) and memory.
//
// A JpegReader lives for one load: the header step creates the decompressor
// and reads the header; the decode (or DestroyJpegDecompressor) destroys it.
// Everything the library allocates lives in its own pools, so destroying
// the decompressor frees it on every path.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <jpeglib.h>

constexpr int kJpegInputBufferSize = 65536;  // large reads: each is a call into the system

// Up to `size` bytes of the data into `buffer`; how many were read, 0 at the
// end of the data or when it cannot be read.
typedef size_t (*JpegReadFunction)(void* context, uint8_t* buffer, size_t size);

// The library's source manager, reading through the read function.
struct JpegSource {
    jpeg_source_mgr manager;
    JpegReadFunction read;
    void* context;        // what the read function reads from; none when closed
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
// could hold the host for minutes. Past this many scans the data is refused
// like any corrupt JPEG. It is far beyond what an encoder writes (libjpeg's
// own progression has 10 scans) and bounds the worst file to about a second
// of decoding.
constexpr int kMaxJpegScans = 300;

struct JpegReader {
    bool keepOpen;  // the probe leaves the decoder and file open for the decode
    bool created;   // the decompressor exists
    jpeg_decompress_struct decompressor;
    JpegErrorExit errors;
    JpegSource source;
    jpeg_progress_mgr progress;  // counts the scans against kMaxJpegScans
};

// The first bytes of a JPEG file: 0xFF 0xD8, then a marker of 0xE0 or above.
constexpr size_t kJpegSignatureBytes = 4;
bool HasJpegSignature(const uint8_t* bytes, size_t count);

// Creates the decompressor over the read function and reads the header;
// the picture's size is then in reader->decompressor (image_width,
// image_height). False, with the decompressor destroyed, when the library
// gave up.
bool ReadJpegHeader(JpegReader* reader, JpegReadFunction read, void* context);

// Decodes into height rows of rowBytes bytes at `pixels`, bottom-up, width
// pixels of 24 bits each: colour pictures blue, green, red; grey ones with
// the three equal; pictures of any other component count leave their rows
// untouched. Rows beyond the picture are left as they are; scan lines below
// the last row, or the part of one wider than width, are decoded and
// dropped. Destroys the decompressor. False when there was none, the data
// has more than kMaxJpegScans scans, or the library gave up.
bool DecodeJpegRows(JpegReader* reader, uint8_t* pixels, int32_t width, int32_t height, int64_t rowBytes);

// Destroys the decompressor; harmless when already done.
void DestroyJpegDecompressor(JpegReader* reader);

// Bytes of one bottom-up 24-bit row.
inline int64_t BitmapRowBytes(int64_t width) { return (3 * width + 3) & ~int64_t(3); }
