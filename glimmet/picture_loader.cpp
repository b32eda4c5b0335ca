/*
 * Identifies a picture file and loads it into the instance's PictureSurface. LoadPicture asks
 * ReadPictureInfo, which tries the host's reader first and the JPEG probe second; the answer
 * decides whether the pixels come through LoadJpegInto or from the host's own loader. One
 * JpegReader carries the open file from probe to decode, so keepOpen has to be set before the
 * probe. Sizes are stored before any surface is made, so an instance can have a size but no
 * picture.
 */
#include "picture_loader.h"

#include <windows.h>
#include <string.h>

#include "global_memory.h"
#include "jpeg_file.h"
#include "surface_helpers.h"
#include "surface_scope.h"

namespace {

const int32_t kDefaultDepth = 24;
const Colour kVisibleBlack = 8;  // red 8: black that the transparent blit still draws
const int32_t kDibHeaderKind = 4;

// Makes the colour of the top-left pixel transparent: the picture is drawn
// with mode 1 over a Surface of visible black, so its own colour-0 pixels
// become visible black, then that colour K becomes 0.
void MakeFirstPixelTransparent(GlimmetRunData* data) {
    Surface* picture = data->PictureSurface;
    Colour key = 0;
    Morvane::GetPixel(picture, 0, 0, &key);
    if (key == 0) return;  // already the transparent colour
    // The keyed copy is built completely before the old picture is deleted, so when it cannot be
    // created the picture stays as loaded, without its key.
    OwnedSurface keyed = OwnedSurface::New();
    if (!CreateValidSurface(keyed, Morvane::GetSurfaceWidth(picture), Morvane::GetSurfaceHeight(picture), picture))
        return;
    Morvane::FillSurface(keyed, kVisibleBlack);
    Morvane::Blit(picture, keyed, 0, 0, BlitTransparent, EffectNone, 0, 0);
    Morvane::ReplaceColour(keyed, 0, key);
    DeleteOwnedSurface(data->PictureSurface);
    data->PictureSurface = keyed.release();
}

}  // namespace

void LoadJpegInto(Surface* picture, int32_t width, int32_t height, uint32_t dibContext, JpegReader* reader) {
    // This first call has no target and only yields the size to allocate; the second writes the
    // header, from which the decode takes width and height.
    const int32_t size = Morvane::WriteDibHeader(dibContext, kDibHeaderKind, width, height, nullptr);
    // The bitmap the host library reads the decoded picture from.
    const GlobalBlock block = NewGlobalBlock(size > 0 ? SIZE_T(size) : 0);
    const GlobalBlockLock bitmap(block.get());
    if (!bitmap) {
        // Needed on this path alone, because DecodeJpegToBitmap releases the reader itself, even
        // when it fails.
        ReleaseJpeg(reader);
        return;
    }
    Morvane::WriteDibHeader(dibContext, kDibHeaderKind, width, height, bitmap.Bytes());
    if (DecodeJpegToBitmap(bitmap.Bytes(), size_t(size), reader)) Morvane::LoadFromDib(picture, bitmap.Bytes(), 0, 1);
}

int32_t ReadPictureInfo(const char* fileName, PictureInfo* info, void* palette, bool* isJpeg, JpegReader* reader) {
    if (isJpeg) *isJpeg = false;
    if (!fileName || !fileName[0]) return -1;
    const int32_t format = Morvane::ReadPictureFileInfo(-1, fileName, 0, info, palette);
    // A file the host recognises but whose size is unusable is refused here and never reaches the
    // JPEG probe.
    if (format != -1) return IsUsablePictureSize(info->Width, info->Height) ? format : -1;

    // Declared outside the if below so that it outlives the probe. Being zeroed, it has keepOpen
    // false, so a caller without a reader gets the information and no open file.
    ScopedJpegReader local;
    if (!reader) reader = local;
    if (!ProbeJpeg(fileName, info, reader)) return -1;
    if (isJpeg) *isJpeg = true;
    return kJpegFormatCode;
}

void LoadPicture(GlimmetRunData* data) {
    if (!data->FileName[0]) return;
    uint8_t palette[kPaletteBufferSize];
    PictureInfo info;
    memset(palette, 0, sizeof palette);
    memset(&info, 0, sizeof info);

    RunHeader* runHeader = data->Header.Base.RunHeader;
    Surface* window = runHeader ? Morvane::GetWindowSurface(runHeader->WindowId, 0) : nullptr;
    const int32_t depth = window ? Morvane::GetSurfaceDepth(window) : kDefaultDepth;
    Surface* prototype = nullptr;
    if (!Morvane::GetPrototypeSurface(&prototype, depth, 1, 0)) prototype = nullptr;

    ScopedJpegReader reader;
    // Without a prototype nothing will be decoded, so the probe may close the file at once.
    reader->keepOpen = prototype != nullptr;
    bool isJpeg = false;
    // Leaves before anything in data changes, so a failed read keeps the previous sizes and
    // surfaces.
    if (ReadPictureInfo(data->FileName, &info, palette, &isJpeg, reader) == -1) return;

    const int32_t width = info.Width, height = info.Height;
    data->OriginalWidth = width;
    data->OriginalHeight = height;
    // With kFlagResize set, the instance keeps its chosen size and only the original size follows
    // the file.
    if (!(data->Flags & kFlagResize)) {
        data->ResizedWidth = width;
        data->ResizedHeight = height;
        data->Header.Base.Width = int16_t(width);
        data->Header.Base.Height = int16_t(height);
    }
    DeleteOwnedSurface(data->DisplaySurface);
    if (!prototype) return;

    if (!data->PictureSurface) data->PictureSurface = Morvane::NewSurface();
    Surface* picture = data->PictureSurface;
    // An existing surface is kept only if width, height and depth all match; otherwise it is
    // created anew.
    const bool reusable = picture && Morvane::IsSurfaceValid(picture) && Morvane::GetSurfaceWidth(picture) == width &&
                          Morvane::GetSurfaceHeight(picture) == height &&
                          Morvane::GetSurfaceDepth(picture) == Morvane::GetSurfaceDepth(prototype);
    if (!picture || (!reusable && !CreateValidSurface(picture, width, height, prototype))) {
        // No memory for the picture: the instance is left without one.
        DeleteOwnedSurface(data->PictureSurface);
        return;
    }

    // A reused surface still holds the last picture; after this fill, a JPEG that fails to decode
    // leaves colour 0 instead.
    Morvane::FillSurface(picture, 0);
    if (Morvane::GetSurfaceDepth(picture) == 8 && window) Morvane::SetPaletteFrom(picture, window, 0);
    if (isJpeg)
        LoadJpegInto(picture, width, height, runHeader->DibContext, reader);
    else
        Morvane::LoadFromFile(picture, data->FileName, 1);

    // Has to follow the load, as the key is read from the loaded top-left pixel.
    if ((data->Flags & kFlagTransparent) && (data->Flags & kFlagFirstPixelKey)) MakeFirstPixelTransparent(data);
    // The pixels are fresh from the file and thus unflipped, so the flags must say so.
    data->Flags &= ~uint32_t(kFlagFlippedHorizontally | kFlagFlippedVertically);
}
