// The Glimmet object's events by code. The catalogue's rows and the routine
// tables are in this order.
#pragma once

#include <stddef.h>

#include "records.h"

enum class GlimmetCondition : int16_t { PictureLoaded, FlippedHorizontally, FlippedVertically, WrapModeOn };
enum class GlimmetAction : int16_t {
    NewPicture,
    SelectNewPicture,
    SetHotSpot,
    SetSize,
    SetAngle,
    SetSemiRatio,
    HotSpotTopLeft,
    HotSpotTopCentre,
    HotSpotTopRight,
    HotSpotLeftCentre,
    HotSpotCentre,
    HotSpotRightCentre,
    HotSpotBottomLeft,
    HotSpotBottomCentre,
    HotSpotBottomRight,
    FlipHorizontally,
    FlipVertically,
    LinkToDirection,
    UnlinkFromDirection,
    LookTowards,
    SetOffsetX,
    SetOffsetY,
    FastResize,
    ResampleResize,
    WrapOn,
    WrapOff,
};
enum class GlimmetExpression : int16_t {
    PictureName,
    OriginalWidth,
    OriginalHeight,
    ResizedWidth,
    ResizedHeight,
    ScreenWidth,
    ScreenHeight,
    HotSpotX,
    HotSpotY,
    Angle,
    SemiRatio,
    OffsetX,
    OffsetY,
};

constexpr size_t kGlimmetConditionCount = size_t(GlimmetCondition::WrapModeOn) + 1;
constexpr size_t kGlimmetActionCount = size_t(GlimmetAction::WrapOff) + 1;
constexpr size_t kGlimmetExpressionCount = size_t(GlimmetExpression::OffsetY) + 1;

// Entry n is the routine of the event whose code is n (names kept for the
// product check, as in every plug-in).
extern const ConditionRoutine ConditionRoutines[kGlimmetConditionCount];
extern const ActionRoutine ActionRoutines[kGlimmetActionCount];
extern const ExpressionRoutine ExpressionRoutines[kGlimmetExpressionCount];
