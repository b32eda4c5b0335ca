/*
 * Draws a stored record's picture into the editor window, or a crossed box when the name is empty,
 * there is no prototype surface or the file's information cannot be read. That information sizes a
 * temporary surface, which receives the pixels, has its transparent colour adjusted if the flags
 * ask for it, and is then blitted to the window. A JPEG uses one reader for both the information
 * and the pixels.
 */
#include "editor_preview.h"

#include <string.h>

#include "display.h"
#include "edit_record.h"
#include "glimmet_records.h"
#include "jpeg_file.h"
#include "picture_loader.h"
#include "surface_helpers.h"
#include "surface_scope.h"

namespace {

const Colour kPlaceholderGrey = 0xC8C8C8;  // red, green and blue 200
const Colour kPlaceholderCross = 0;
const Colour kVisibleBlack = 8;  // red 8: black that the transparent blit still draws

void DrawPlaceholder(Surface* window, const RECT& rect) {
    Morvane::FillRectangle(window, rect.left, rect.top, rect.right, rect.bottom, kPlaceholderGrey, 1, 0, 1);
    Morvane::DrawLine(window, rect.left, rect.top, rect.right, rect.bottom, 1, kPlaceholderCross);
    Morvane::DrawLine(window, rect.right, rect.top, rect.left, rect.bottom, 1, kPlaceholderCross);
}

// The colour of the top-left pixel becomes transparent; the picture's own
// black stays visible (as the run time does when it loads the picture).
void MakeFirstPixelTransparent(Surface* picture) {
    Colour key = 0;
    Morvane::GetPixel(picture, 0, 0, &key);
    // Colour 0 is already the one the transparent blit skips, so the picture can stay as it is.
    if (key == 0) return;
    ScopedSurface original;
    if (Morvane::CloneSurface(&original, picture, -1, -1) && Morvane::IsSurfaceValid(&original)) {
        // The transparent blit skips the clone's 0 pixels, so they keep this fill and become 8.
        // Only then may the key colour turn into 0, or it would merge with the picture's own
        // black.
        Morvane::FillSurface(picture, kVisibleBlack);
        Morvane::Blit(&original, picture, 0, 0, BlitTransparent, EffectNone, 0, 0);
        Morvane::ReplaceColour(picture, 0, key);
    }
}

}  // namespace

void DrawEditorPreview(const EditorContext* context, const void* editStructure, const RECT* rect) {
    if (!context || !rect) return;
    Surface* window = Morvane::GetWindowSurface(context->EditorWindowId, 0);
    if (!window) return;
    Surface* prototype = nullptr;
    if (!Morvane::GetPrototypeSurface(&prototype, Morvane::GetSurfaceDepth(window), 1, 0)) prototype = nullptr;

    const GlimmetEditStructure record = ReadGlimmetRecord(editStructure);
    char name[kFileNameCapacity];
    ReadStoredName(&record, name);
    PictureInfo info;
    uint8_t palette[kPaletteBufferSize];
    memset(&info, 0, sizeof info);
    memset(palette, 0, sizeof palette);
    ScopedJpegReader reader;
    reader->keepOpen = true;
    bool isJpeg = false;
    if (!name[0] || !prototype || ReadPictureInfo(name, &info, palette, &isJpeg, reader) == -1) {
        DrawPlaceholder(window, *rect);
        return;
    }

    ScopedSurface picture;
    // A failure here leaves the window untouched, without the placeholder.
    if (!CreateValidSurface(&picture, info.Width, info.Height, prototype)) return;
    if (Morvane::GetSurfaceDepth(&picture) == 8) Morvane::SetPaletteFrom(&picture, window, 0);
    const uint32_t flags = record.Flags;
    const bool resize = flags & kFlagResize;
    // Without the resize flag the record's size is ignored: a 48 x 36 picture is drawn at 48 x 36
    // even if the record holds 32 x 32.
    const int32_t width = resize ? record.Width : info.Width;
    const int32_t height = resize ? record.Height : info.Height;

    if (isJpeg)
        LoadJpegInto(&picture, info.Width, info.Height, context->ApplicationId, reader);
    else
        Morvane::LoadFromFile(&picture, name, 1);
    if ((flags & kFlagTransparent) && (flags & kFlagFirstPixelKey)) MakeFirstPixelTransparent(&picture);

    const int32_t mode = (flags & kFlagTransparent) ? BlitTransparent : BlitOpaque;
    // The sizes decide here, not the resize flag: a resize to the picture's own dimensions still
    // takes the plain blit.
    if (width == info.Width && height == info.Height)
        Morvane::Blit(&picture, window, rect->left, rect->top, mode, EffectNone, 0, 0);
    else if (flags & kFlagResample)
        ResampleBlit(&picture, info.Width, info.Height, window, rect->left, rect->top, width, height, mode, EffectNone,
                     0);
    else
        Morvane::StretchBlit(&picture, window, rect->left, rect->top, width, height, mode, EffectNone, 0);
}
