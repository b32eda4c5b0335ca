/*
 * Carries out the events of a Glimmet instance. Small __stdcall routines turn the raw intptr_t
 * parameters into typed values and pass the work on to functions that take a GlimmetRunData;
 * conditions and expressions only read that data. The setters here store the new value first and
 * then call RebuildDisplayPicture when the displayed picture has to be made again, or
 * RequestRedraw when the hot spot or the semi ratio changes. Three tables tie the routines to
 * their event codes by position alone, so the order of the entries matters as much as the routines
 * themselves.
 */
#include "events.h"

#include <windows.h>

#include "instance.h"
#include "picture_loader.h"
#include "rotate.h"

namespace {

const int32_t kSemiRatioMax = 100;
const int32_t kSemiCoefficientMax = 128;

GlimmetRunData* Data(RunObjectData* instance) { return GlimmetOf(instance); }
// Keeps the low 32 bits where intptr_t is wider, so a negative parameter keeps its sign.
int32_t Integer(intptr_t parameter) { return int32_t(parameter); }

// --- conditions ------------------------------------------------------------

intptr_t __stdcall PictureIsLoaded(RunObjectData* instance, intptr_t, intptr_t) {
    // The test is on the stored name, not on PictureSurface: an empty FileName means no picture.
    return Data(instance)->FileName[0] != '\0' ? 1 : 0;
}
intptr_t __stdcall IsFlippedHorizontally(RunObjectData* instance, intptr_t, intptr_t) {
    return (Data(instance)->Flags & FLAG_FLIPPED_H) ? 1 : 0;
}
intptr_t __stdcall IsFlippedVertically(RunObjectData* instance, intptr_t, intptr_t) {
    return (Data(instance)->Flags & FLAG_FLIPPED_V) ? 1 : 0;
}
intptr_t __stdcall IsWrapModeOn(RunObjectData* instance, intptr_t, intptr_t) {
    // The flag records that wrapping is off, so the answer is inverted: an instance with no flags
    // set wraps.
    return (Data(instance)->Flags & FLAG_WRAP_OFF) ? 0 : 1;
}

// --- actions -----------------------------------------------------------------

intptr_t __stdcall NewPictureAction(RunObjectData* instance, intptr_t fileName, intptr_t) {
    // The parameter carries the address of the text, in line with the ParamFileName kind in this
    // action's catalogue row.
    NewPicture(Data(instance), reinterpret_cast<const char*>(fileName));
    return 0;
}
intptr_t __stdcall SelectNewPictureAction(RunObjectData* instance, intptr_t, intptr_t) {
    SelectNewPicture(Data(instance));
    return 0;
}
intptr_t __stdcall SetHotSpotAction(RunObjectData* instance, intptr_t x, intptr_t y) {
    SetHotSpot(Data(instance), Integer(x), Integer(y));
    return 0;
}
intptr_t __stdcall SetSizeAction(RunObjectData* instance, intptr_t width, intptr_t height) {
    SetSize(Data(instance), Integer(width), Integer(height));
    return 0;
}
intptr_t __stdcall SetAngleAction(RunObjectData* instance, intptr_t degrees, intptr_t) {
    SetAngle(Data(instance), Integer(degrees));
    return 0;
}
intptr_t __stdcall SetSemiRatioAction(RunObjectData* instance, intptr_t ratio, intptr_t) {
    SetSemiRatio(Data(instance), Integer(ratio));
    return 0;
}

// Hot-spot presets, in pixels of the picture as read from its file.
enum class Column { Left, Centre, Right };
enum class Row { Top, Centre, Bottom };

// One body serves the nine presets; C and R are fixed at compile time, and each pair used in
// ActionRoutines becomes a routine of its own. Right and Bottom name the last pixel, not the edge
// after it: for a 64 x 48 picture, Right and Bottom give (63, 47), and Centre with Centre gives
// (32, 24).
template <Column C, Row R>
intptr_t __stdcall HotSpotPreset(RunObjectData* instance, intptr_t, intptr_t) {
    GlimmetRunData* data = Data(instance);
    const int32_t w = data->OriginalWidth, h = data->OriginalHeight;
    const int32_t x = C == Column::Left ? 0 : C == Column::Centre ? w / 2 : w - 1;
    const int32_t y = R == Row::Top ? 0 : R == Row::Centre ? h / 2 : h - 1;
    SetHotSpot(data, x, y);
    return 0;
}

intptr_t __stdcall FlipHorizontallyAction(RunObjectData* instance, intptr_t, intptr_t) {
    FlipPicture(Data(instance), true);
    return 0;
}
intptr_t __stdcall FlipVerticallyAction(RunObjectData* instance, intptr_t, intptr_t) {
    FlipPicture(Data(instance), false);
    return 0;
}
intptr_t __stdcall LinkToDirectionAction(RunObjectData* instance, intptr_t, intptr_t) {
    LinkToDirection(Data(instance));
    return 0;
}
intptr_t __stdcall UnlinkFromDirectionAction(RunObjectData* instance, intptr_t, intptr_t) {
    UnlinkFromDirection(Data(instance));
    return 0;
}
intptr_t __stdcall AngleTowardsAction(RunObjectData* instance, intptr_t x, intptr_t y) {
    AngleTowards(Data(instance), Integer(x), Integer(y));
    return 0;
}
intptr_t __stdcall SetHorizontalOffsetAction(RunObjectData* instance, intptr_t value, intptr_t) {
    SetOffset(Data(instance), Integer(value), true);
    return 0;
}
intptr_t __stdcall SetVerticalOffsetAction(RunObjectData* instance, intptr_t value, intptr_t) {
    SetOffset(Data(instance), Integer(value), false);
    return 0;
}
intptr_t __stdcall FastResizeAction(RunObjectData* instance, intptr_t, intptr_t) {
    SetResizeMode(Data(instance), false);
    return 0;
}
intptr_t __stdcall ResampleResizeAction(RunObjectData* instance, intptr_t, intptr_t) {
    SetResizeMode(Data(instance), true);
    return 0;
}
intptr_t __stdcall WrapOnAction(RunObjectData* instance, intptr_t, intptr_t) {
    SetWrapMode(Data(instance), true);
    return 0;
}
intptr_t __stdcall WrapOffAction(RunObjectData* instance, intptr_t, intptr_t) {
    SetWrapMode(Data(instance), false);
    return 0;
}

// --- expressions ---------------------------------------------------------------

// The text stays valid after the call: it is the instance's own FileName.
intptr_t __stdcall PictureName(RunObjectData* instance, intptr_t) {
    // An expression returns one intptr_t, so text goes back as its address; the FlagReturnsText in
    // the catalogue row marks it as text.
    return reinterpret_cast<intptr_t>(Data(instance)->FileName);
}
intptr_t __stdcall OriginalWidthOf(RunObjectData* instance, intptr_t) { return Data(instance)->OriginalWidth; }
intptr_t __stdcall OriginalHeightOf(RunObjectData* instance, intptr_t) { return Data(instance)->OriginalHeight; }
intptr_t __stdcall ResizedWidthOf(RunObjectData* instance, intptr_t) { return Data(instance)->ResizedWidth; }
intptr_t __stdcall ResizedHeightOf(RunObjectData* instance, intptr_t) { return Data(instance)->ResizedHeight; }
intptr_t __stdcall ScreenWidthOf(RunObjectData* instance, intptr_t) {
    GlimmetRunData* data = Data(instance);
    // Without a display surface there is nothing to measure, so the requested size is the answer.
    // With one, its own width is reported, which need not equal ResizedWidth.
    return data->DisplaySurface ? Morvane::GetSurfaceWidth(data->DisplaySurface) : data->ResizedWidth;
}
intptr_t __stdcall ScreenHeightOf(RunObjectData* instance, intptr_t) {
    GlimmetRunData* data = Data(instance);
    return data->DisplaySurface ? Morvane::GetSurfaceHeight(data->DisplaySurface) : data->ResizedHeight;
}
intptr_t __stdcall HotSpotXOf(RunObjectData* instance, intptr_t) { return Data(instance)->PictureHotSpotX; }
intptr_t __stdcall HotSpotYOf(RunObjectData* instance, intptr_t) { return Data(instance)->PictureHotSpotY; }
intptr_t __stdcall AngleOf(RunObjectData* instance, intptr_t) { return Data(instance)->Angle; }
intptr_t __stdcall SemiRatioOf(RunObjectData* instance, intptr_t) { return Data(instance)->SemiRatio; }
intptr_t __stdcall OffsetXOf(RunObjectData* instance, intptr_t) { return Data(instance)->OffsetX; }
intptr_t __stdcall OffsetYOf(RunObjectData* instance, intptr_t) { return Data(instance)->OffsetY; }

}  // namespace

// The extern declaration that events.h brings in gives this const table external linkage; without
// it the table would be private to this source file. The index is the GlimmetCondition value.
const ConditionRoutine ConditionRoutines[kGlimmetConditionCount] = {
    PictureIsLoaded,
    IsFlippedHorizontally,
    IsFlippedVertically,
    IsWrapModeOn,
};

// The index is the GlimmetAction value: LookTowards is 19, so AngleTowardsAction must stay at 19.
// The array's size comes from the enum, so one entry too many does not compile, but one too few
// leaves a null pointer at the end and swapped entries go unnoticed by the compiler.
const ActionRoutine ActionRoutines[kGlimmetActionCount] = {
    NewPictureAction,                            // 0
    SelectNewPictureAction,                      // 1
    SetHotSpotAction,                            // 2
    SetSizeAction,                               // 3
    SetAngleAction,                              // 4
    SetSemiRatioAction,                          // 5
    HotSpotPreset<Column::Left, Row::Top>,       // 6
    HotSpotPreset<Column::Centre, Row::Top>,     // 7
    HotSpotPreset<Column::Right, Row::Top>,      // 8
    HotSpotPreset<Column::Left, Row::Centre>,    // 9
    HotSpotPreset<Column::Centre, Row::Centre>,  // 10
    HotSpotPreset<Column::Right, Row::Centre>,   // 11
    HotSpotPreset<Column::Left, Row::Bottom>,    // 12
    HotSpotPreset<Column::Centre, Row::Bottom>,  // 13
    HotSpotPreset<Column::Right, Row::Bottom>,   // 14
    FlipHorizontallyAction,                      // 15
    FlipVerticallyAction,                        // 16
    LinkToDirectionAction,                       // 17
    UnlinkFromDirectionAction,                   // 18
    AngleTowardsAction,                          // 19
    SetHorizontalOffsetAction,                   // 20
    SetVerticalOffsetAction,                     // 21
    FastResizeAction,                            // 22
    ResampleResizeAction,                        // 23
    WrapOnAction,                                // 24
    WrapOffAction,                               // 25
};

// In the order of GlimmetExpression, from PictureName at 0 to OffsetYOf at 12.
const ExpressionRoutine ExpressionRoutines[kGlimmetExpressionCount] = {
    PictureName, OriginalWidthOf, OriginalHeightOf, ResizedWidthOf, ResizedHeightOf, ScreenWidthOf, ScreenHeightOf,
    HotSpotXOf,  HotSpotYOf,      AngleOf,          SemiRatioOf,    OffsetXOf,       OffsetYOf,
};

// --- the routines' work ----------------------------------------------------------

void NewPicture(GlimmetRunData* data, const char* fileName) {
    // A null name counts as the empty one, so the comparison below always has a string to work on.
    if (!fileName) fileName = "";
    // The comparison ignores case, as Windows file names normally do. Naming the current file
    // again does nothing, so the picture is not read a second time even if the file has changed.
    if (lstrcmpiA(fileName, data->FileName) == 0) return;
    // A path longer than 259 characters cannot name a file the system opens
    // through this interface; cutting it could name another file. Refused.
    if (!StoreFileName(data, fileName)) return;
    // LoadPicture is given only the instance, so the name has to be stored before this call, and
    // the display picture is rebuilt after it.
    LoadPicture(data);
    RebuildDisplayPicture(data, true);
}

void SetHotSpot(GlimmetRunData* data, int32_t x, int32_t y) {
    // Narrowed before the comparison, because the fields are compared with what would really be
    // stored: 65536 becomes 0 and counts as unchanged when the hot spot is already 0.
    const int16_t hx = int16_t(x), hy = int16_t(y);
    if (hx == data->PictureHotSpotX && hy == data->PictureHotSpotY) return;
    // Keep the picture where it is on screen: the position moves with the
    // hot spot.
    ObjectHeader& header = data->Header.Base;
    // This must use the old hot spot, so it comes before ComputeHotSpot; the sums after that call
    // use the new one. With X 100 and HotSpotX 10 the left edge is 90; if HotSpotX becomes 16, X
    // becomes 106 and the edge is still 90.
    header.X = int16_t(header.X - header.HotSpotX);
    header.Y = int16_t(header.Y - header.HotSpotY);
    data->PictureHotSpotX = hx;
    data->PictureHotSpotY = hy;
    ComputeHotSpot(data);
    header.X = int16_t(header.X + header.HotSpotX);
    header.Y = int16_t(header.Y + header.HotSpotY);
    RequestRedraw(data);
}

void SetSize(GlimmetRunData* data, int32_t width, int32_t height) {
    // Both sides must match for the rebuild to be skipped. The values are stored as given, with no
    // limit applied here.
    if (width == data->ResizedWidth && height == data->ResizedHeight) return;
    data->ResizedWidth = width;
    data->ResizedHeight = height;
    RebuildDisplayPicture(data, true);
}

int32_t SemiCoefficientOf(int32_t ratio) {
    // The division drops the fraction: 50 gives 64, 33 gives 42 (4224 / 100) and 99 gives 126. The
    // multiplication has to come first, or a ratio below 100 would give 0.
    return ratio == kSemiRatioMax ? kSemiCoefficientMax : ratio * kSemiCoefficientMax / kSemiRatioMax;
}

void SetSemiRatio(GlimmetRunData* data, int32_t ratio) {
    if (ratio < 0) ratio = 0;
    if (ratio > kSemiRatioMax) ratio = kSemiRatioMax;
    // The clamped ratio is stored before the early return, so SemiRatioOf reports 100 after a
    // request for 250. The redraw depends on the coefficient alone, since that is the value the
    // blits use.
    data->SemiRatio = ratio;
    const int32_t coefficient = SemiCoefficientOf(ratio);
    if (coefficient == data->SemiCoefficient) return;
    data->SemiCoefficient = coefficient;
    RequestRedraw(data);
}

void FlipPicture(GlimmetRunData* data, bool horizontal) {
    // With no surface the flags stay untouched too, so they do not record a flip that never
    // happened.
    if (!data->PictureSurface) return;
    if (horizontal) {
        Morvane::FlipHorizontally(data->PictureSurface);
        // The surface itself is mirrored, so the flag is toggled rather than set: a second flip
        // restores the pixels and clears the flag.
        data->Flags ^= FLAG_FLIPPED_H;
    } else {
        Morvane::FlipVertically(data->PictureSurface);
        data->Flags ^= FLAG_FLIPPED_V;
    }
    RebuildDisplayPicture(data, true);
}

void LinkToDirection(GlimmetRunData* data) {
    data->Flags |= FLAG_LINKED_TO_DIRECTION;
    // Takes over the current direction at once, rather than leaving the angle as it was until the
    // direction is next followed.
    SetAngle(data, DirectionToDegrees(data->Header.Direction));
}

// Only the link ends; the angle last set stays.
void UnlinkFromDirection(GlimmetRunData* data) { data->Flags &= ~uint32_t(FLAG_LINKED_TO_DIRECTION); }

void AngleTowards(GlimmetRunData* data, int32_t x, int32_t y) {
    const ObjectHeader& header = data->Header.Base;
    // X is where the hot spot lies, so X less HotSpotX is the left edge, and half the width leads
    // on to the centre. With X 200, HotSpotX 10 and Width 64 the centre is at 222; the vertical
    // works alike.
    const int32_t cx = header.Width / 2 - header.HotSpotX + header.X;
    const int32_t cy = header.Height / 2 - header.HotSpotY + header.Y;
    ChangeAngle(data, AngleTowardsPoint(cx, cy, x, y));
}

void SetOffset(GlimmetRunData* data, int32_t value, bool horizontal) {
    // A reference, so that the comparison and the assignment below act on the chosen field of the
    // instance and not on a copy.
    int32_t& offset = horizontal ? data->OffsetX : data->OffsetY;
    if (value == offset) return;
    offset = value;
    RebuildDisplayPicture(data, true);
}

void SetResizeMode(GlimmetRunData* data, bool resample) {
    if (resample)
        data->Flags |= FLAG_RESAMPLE;
    else
        data->Flags &= ~uint32_t(FLAG_RESAMPLE);
    // Rebuilt even when the mode was already set, unlike SetSize and SetOffset, which return early
    // on an unchanged value.
    RebuildDisplayPicture(data, true);
}

// The flag has the opposite sense to the parameter: turning wrapping on clears FLAG_WRAP_OFF.
void SetWrapMode(GlimmetRunData* data, bool on) {
    if (on)
        data->Flags &= ~uint32_t(FLAG_WRAP_OFF);
    else
        data->Flags |= FLAG_WRAP_OFF;
    RebuildDisplayPicture(data, true);
}
