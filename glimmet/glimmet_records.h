// The Glimmet object's two records: the settings the host stores for it
// (EditStructure, layout version 2, in glimmet_edit_structure.h) and the
// per-instance run-time block (RunObjectData). Both are shared with the
// host by size and, for the EditStructure, by field offsets, so they are
// packed and pinned.
#pragma once

#include <stdint.h>

#include "glimmet_edit_structure.h"
#include "morvane.h"
#include "records.h"
#include "stored_record.h"

// Flag word: the same bits in the EditStructure and in the instance.
constexpr uint32_t kFlagResize = 0x01;               // draw at the EditStructure's Width x Height
constexpr uint32_t kFlagTransparent = 0x04;          // colour-0 pixels are not drawn
constexpr uint32_t kFlagBlackKey = 0x08;             // black chosen as the transparent colour
constexpr uint32_t kFlagFirstPixelKey = 0x10;        // the top-left pixel's colour becomes transparent on load
constexpr uint32_t kFlagFlippedHorizontally = 0x20;  // run time only
constexpr uint32_t kFlagFlippedVertically = 0x40;    // run time only
constexpr uint32_t kFlagResample = 0x80;             // resize with the object's own filter
constexpr uint32_t kFlagWrapOff = 0x100;             // run time only: offsets do not wrap around
// Run time only, private to the instance: the angle follows the object's
// direction. The 656-byte block the host allocates has no room for a field
// of its own after the fields above, so it lives here.
constexpr uint32_t kFlagLinkedToDirection = 0x200;
constexpr uint32_t kRunTimeOnlyFlags =
    kFlagFlippedHorizontally | kFlagFlippedVertically | kFlagWrapOff | kFlagLinkedToDirection;

#pragma pack(push, 1)

struct BackgroundRectangle {
    int32_t Left, Top, Right, Bottom;
};

struct GlimmetRunData {
    MovingObjectHeader Header;  // host-owned, 320 bytes
    char FileName[kFileNameCapacity];
    uint32_t Flags;
    int32_t OriginalWidth, OriginalHeight;     // the file's size as last read
    int32_t ResizedWidth, ResizedHeight;       // requested display size before rotation
    int32_t PictureHotSpotX, PictureHotSpotY;  // in pixels of the unresized picture
    int32_t SemiRatio;                         // 0 to 100
    int32_t SemiCoefficient;                   // 0 to 128, handed to the blits
    int32_t Angle;                             // degrees counter-clockwise, 0 to 359
    Surface* PictureSurface;                   // the picture as loaded, owned
    Surface* DisplaySurface;                   // resized and/or rotated copy, owned, may be none
    BackgroundRectangle BackgroundRect;        // window coordinates of the saved background
    Surface* BackgroundSurface;                // owned, may be none
    int32_t OffsetX, OffsetY;                  // scroll of the picture inside its own frame
};

// The first fields of the record the host's picture reader fills (and the
// JPEG probe fills in its place).
struct PictureInfo {
    uint16_t Format;  // 999 for JPEG
    int16_t Width;
    int16_t Height;
    uint16_t Planes;
    uint16_t BitsPerPixel;
    uint16_t HostField10;
    uint32_t BytesPerRow;
    uint32_t BytesPerRowCopy;
    uint32_t HostField20;
    uint32_t HostField24;
    uint32_t HostField28;
    uint32_t HostField32;
};

#pragma pack(pop)

static_assert(sizeof(PictureInfo) == 36, "PictureInfo");
static_assert(offsetof(GlimmetRunData, FileName) == 320, "RunObjectData");
#if !PLUGIN_TEST_FLAVOUR
static_assert(sizeof(GlimmetRunData) == 656, "RunObjectData");
#endif

constexpr int kJpegFormatCode = 999;
constexpr int kPaletteBufferSize = 1028;
// Pictures are held in 16-bit sizes by the host.
constexpr int kMaxPictureSide = 32767;

// The largest picture the object loads: its 24-bit bitmap (402 MB) and its
// Surface must both fit a 32-bit process beside the host, and every byte
// count derived from it fits 31 bits even at 32 bits per pixel. Files that
// declare more are refused like files in no readable format.
const int64_t kMaxPicturePixels = int64_t(1) << 27;

inline bool IsUsablePictureSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

// The stored settings as far as the record goes: what it does not hold reads
// as 0 (no size, no flags). The name is read with ReadStoredName
// (edit_record.h), which finds its NUL within Size or takes none.
inline GlimmetEditStructure ReadGlimmetRecord(const void* editStructure) {
    return ReadStoredRecord(editStructure, GlimmetEditStructure{});
}

// The record holds its size and flags when its Size reaches the flags' end.
constexpr size_t kFlagsEnd = offsetof(GlimmetEditStructure, Flags) + sizeof(uint32_t);

inline GlimmetRunData* GlimmetOf(RunObjectData* instance) { return reinterpret_cast<GlimmetRunData*>(instance); }
inline RunObjectData* InstanceOf(GlimmetRunData* data) { return reinterpret_cast<RunObjectData*>(data); }
