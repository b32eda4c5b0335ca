/*
 * Sets up an instance from its stored record and keeps what is drawn in step with the picture, the
 * resized size and the angle. PictureSurface is the source and is not altered by a rebuild;
 * DisplaySurface is a copy derived from it, and null means the source itself is drawn. A change of
 * angle passes through ChangeAngle to RebuildDisplayPicture, which replaces the copy, sets the
 * header's size and then has ComputeHotSpot derive the hot spot from both.
 */
#include "instance.h"

#include <math.h>
#include <string.h>

#include <utility>

#include "edit_record.h"
#include "host_services.h"
#include "picture_loader.h"
#include "resample_surface.h"
#include "rotate_surface.h"
#include "surface_helpers.h"
#include "surface_scope.h"

namespace {

// A resized copy is kept while 2 x W x H stays below this; larger unrotated
// pictures are stretched at each display instead.
const int64_t kResizedCopyLimit = 8388608;
// A full turn divided by 32 directions. The value is exact in binary, so direction 8 gives 90 and
// never 89.
const float kDirectionStep = 11.25f;

}  // namespace

void InitialiseInstance(GlimmetRunData* data, const void* editStructure, const CreationRecord* creation) {
    const GlimmetEditStructure record = ReadGlimmetRecord(editStructure);

    ObjectHeader& header = data->Header.Base;
    // Without a creation record the header keeps the position it has.
    if (creation) {
        header.X = creation->X;
        header.Y = creation->Y;
    }
    header.Width = int16_t(record.Width);
    header.Height = int16_t(record.Height);
    data->ResizedWidth = record.Width;
    data->ResizedHeight = record.Height;
    ReadStoredName(&record, data->FileName);
    // The link flag is dropped, so a new instance does not follow its direction even if the record
    // has the bit set.
    data->Flags = record.Flags & ~uint32_t(kFlagLinkedToDirection);

    data->OriginalWidth = data->OriginalHeight = 0;
    data->PictureHotSpotX = data->PictureHotSpotY = 0;
    data->SemiRatio = data->SemiCoefficient = 0;
    data->Angle = 0;
    data->OffsetX = data->OffsetY = 0;
    // The pointers must be null before the rebuild below, which first deletes whatever
    // DisplaySurface holds.
    data->PictureSurface = data->DisplaySurface = data->BackgroundSurface = nullptr;
    data->BackgroundRect = BackgroundRectangle{0, 0, 0, 0};

    LoadPicture(data);
    RebuildDisplayPicture(data, false);
}

void ReleaseInstance(GlimmetRunData* data) {
    DeleteOwnedSurface(data->DisplaySurface);
    DeleteOwnedSurface(data->PictureSurface);
}

// The limit itself is excluded: 2048 x 2048 gives exactly 8388608 and is not kept, 2048 x 2047 is.
bool ResizedCopyFits(int32_t width, int32_t height) { return 2 * int64_t(width) * int64_t(height) < kResizedCopyLimit; }

// Without a picture the header's size and hot spot stay as they were, but a redraw is still
// requested when notify is set.
void RebuildDisplayPicture(GlimmetRunData* data, bool notify) {
    DeleteOwnedSurface(data->DisplaySurface);
    Surface* picture = data->PictureSurface;
    if (picture) {
        ObjectHeader& header = data->Header.Base;
        const int32_t w = data->ResizedWidth, h = data->ResizedHeight;
        const bool needsResizing = w != data->OriginalWidth || h != data->OriginalHeight;
        const bool build = (needsResizing && ResizedCopyFits(w, h)) || data->Angle != 0;
        if (build) {
            OwnedSurface resized;
            if (needsResizing) {
                // A turned picture is resized at any size first.
                const int32_t width = w < 1 ? 1 : w, height = h < 1 ? 1 : h;
                resized = OwnedSurface::New();
                if (resized && !CreateValidSurface(resized, width, height, picture)) resized.reset();
                if (resized) {
                    if (data->Flags & kFlagResample)
                        ResampleSurface(picture, Morvane::GetSurfaceWidth(picture), Morvane::GetSurfaceHeight(picture),
                                        resized, width, height);
                    else
                        Morvane::StretchTo(picture, resized);
                }
            }
            OwnedSurface result = std::move(resized);
            if (data->Angle != 0) {
                // The turn reads the resized copy if there is one, else the source. If it fails,
                // the resized copy is dropped too, so the header below falls back to the unturned
                // size.
                OwnedSurface rotated = OwnedSurface::New();
                const bool turned = rotated && RotateSurface(rotated, result ? result.get() : picture, data->Angle);
                result = turned ? std::move(rotated) : OwnedSurface();
            }
            // Ownership passes to the instance; the next rebuild or ReleaseInstance deletes the
            // copy.
            data->DisplaySurface = result.release();
        }
        if (data->DisplaySurface) {
            header.Width = int16_t(Morvane::GetSurfaceWidth(data->DisplaySurface));
            header.Height = int16_t(Morvane::GetSurfaceHeight(data->DisplaySurface));
        } else {
            header.Width = int16_t(w);
            header.Height = int16_t(h);
        }
        // This has to come after DisplaySurface is settled, because its size and presence decide
        // the result.
        ComputeHotSpot(data);
    }
    if (notify) RequestRedraw(InstanceOf(data));
}

// Scales the hot spot to the resized size, then turns it about the centre. For a 30 x 20 picture
// at 90 degrees, the spot (0, 0) is (-15, -10) from the centre, turns to (-10, 15), and in the 20
// x 30 copy becomes (0, 30).
void ComputeHotSpot(GlimmetRunData* data) {
    ObjectHeader& header = data->Header.Base;
    int32_t hx = data->PictureHotSpotX, hy = data->PictureHotSpotY;
    if (data->ResizedWidth != data->OriginalWidth && data->OriginalWidth != 0)
        hx = int32_t(double(data->ResizedWidth) * data->PictureHotSpotX / data->OriginalWidth);
    if (data->ResizedHeight != data->OriginalHeight && data->OriginalHeight != 0)
        hy = int32_t(double(data->ResizedHeight) * data->PictureHotSpotY / data->OriginalHeight);

    // Unturned, or turned but drawn unturned because no turned copy could be
    // made: the hot spot of what is drawn is the resized one.
    if (data->Angle == 0 || !data->DisplaySurface) {
        header.HotSpotX = int16_t(hx);
        header.HotSpotY = int16_t(hy);
        return;
    }
    const TurnTrig trig = TrigOf(data->Angle);
    const double dx = double(hx) - floor(data->ResizedWidth / 2.0);
    const double dy = double(hy) - floor(data->ResizedHeight / 2.0);
    const int32_t rx = int32_t(dx * trig.cos + dy * trig.sin);
    const int32_t ry = int32_t(dy * trig.cos - dx * trig.sin);
    header.HotSpotX = int16_t(Morvane::GetSurfaceWidth(data->DisplaySurface) / 2 + rx);
    header.HotSpotY = int16_t(Morvane::GetSurfaceHeight(data->DisplaySurface) / 2 + ry);
}

// An unchanged angle costs nothing, which matters because FollowDirection comes here on every
// frame while linked.
void ChangeAngle(GlimmetRunData* data, int32_t degrees) {
    if (degrees == data->Angle) return;
    data->Angle = degrees;
    RebuildDisplayPicture(data, true);
}

void SetAngle(GlimmetRunData* data, int32_t degrees) { ChangeAngle(data, NormaliseAngle(degrees)); }

int32_t DirectionToDegrees(uint32_t direction) { return int32_t(float(direction) * kDirectionStep); }

void FollowDirection(GlimmetRunData* data) {
    if (data->Flags & kFlagLinkedToDirection) SetAngle(data, DirectionToDegrees(data->Header.Direction));
}

bool StoreFileName(GlimmetRunData* data, const char* name) {
    if (!name) name = "";
    // The bounded count stops at the capacity when no NUL is found. A length that passes the test
    // therefore has its NUL at name[length], and the copy includes it.
    const size_t length = strnlen(name, kFileNameCapacity);
    if (length > kMaxFileNameLength) return false;
    memcpy(data->FileName, name, length + 1);
    return true;
}
