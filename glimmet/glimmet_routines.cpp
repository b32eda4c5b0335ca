// The Glimmet object's conditions, actions and expressions, in code order:
// each an operation on the instance (picture_operations.h), read through
// the frame's adapters. Parameters are 32-bit integers, and a file name for
// "New picture"; an expression reads its own through the host before
// anything else.
#include "glimmet_routines.h"

#include "picture_operations.h"
#include "routines.h"
#include "instance.h"

namespace {

// The instance is its picture and settings.
using Picture = InstanceData<GlimmetRunData>;

}  // namespace

// The position in this list is the condition code the host calls with, so entries cannot be
// reordered without changing what stored events do. The array's size comes from the catalogue: one
// initialiser too many does not compile, but a missing one compiles and leaves a null routine at
// the end.
const ConditionRoutine ConditionRoutines[kGlimmetConditionCount] = {
    Condition<Picture, PictureIsLoaded>,
    Condition<Picture, IsFlippedHorizontally>,
    Condition<Picture, IsFlippedVertically>,
    Condition<Picture, IsWrapAroundOn>,
};

// Template arguments after the operation are bound at compile time, which lets one operation serve
// several codes. The nine hot spot presets run row by row, so their code is 6 + 3 x row + column:
// right column (2) and centre row (1) give 6 + 3 + 2 = 11. A new action belongs at the end, with
// the count in the catalogue raised to match.
const ActionRoutine ActionRoutines[kGlimmetActionCount] = {
    Action<Picture, NewPicture>,                                                   // 0
    Action<Picture, SelectNewPicture>,                                             // 1
    Action<Picture, SetHotSpot>,                                                   // 2
    Action<Picture, SetSize>,                                                      // 3
    Action<Picture, SetAngle>,                                                     // 4
    Action<Picture, SetSemiRatio>,                                                 // 5
    Action<Picture, SetHotSpotPreset, HotSpotColumn::Left, HotSpotRow::Top>,       // 6
    Action<Picture, SetHotSpotPreset, HotSpotColumn::Centre, HotSpotRow::Top>,     // 7
    Action<Picture, SetHotSpotPreset, HotSpotColumn::Right, HotSpotRow::Top>,      // 8
    Action<Picture, SetHotSpotPreset, HotSpotColumn::Left, HotSpotRow::Centre>,    // 9
    Action<Picture, SetHotSpotPreset, HotSpotColumn::Centre, HotSpotRow::Centre>,  // 10
    Action<Picture, SetHotSpotPreset, HotSpotColumn::Right, HotSpotRow::Centre>,   // 11
    Action<Picture, SetHotSpotPreset, HotSpotColumn::Left, HotSpotRow::Bottom>,    // 12
    Action<Picture, SetHotSpotPreset, HotSpotColumn::Centre, HotSpotRow::Bottom>,  // 13
    Action<Picture, SetHotSpotPreset, HotSpotColumn::Right, HotSpotRow::Bottom>,   // 14
    Action<Picture, FlipPicture, Axis::Horizontal>,                                // 15
    Action<Picture, FlipPicture, Axis::Vertical>,                                  // 16
    Action<Picture, LinkToDirection>,                                              // 17
    Action<Picture, UnlinkFromDirection>,                                          // 18
    Action<Picture, AngleTowards>,                                                 // 19
    Action<Picture, SetOffset, Axis::Horizontal>,                                  // 20
    Action<Picture, SetOffset, Axis::Vertical>,                                    // 21
    Action<Picture, SetResizeMode, ResizeMode::Fast>,                              // 22
    Action<Picture, SetResizeMode, ResizeMode::Resample>,                          // 23
    Action<Picture, SetWrapAround, WrapAround::On>,                                // 24
    Action<Picture, SetWrapAround, WrapAround::Off>,                               // 25
};

// The list reads left to right, three to a line, so entry 7 is the second on the third line,
// HotSpotXOf. Entry 0 returns a pointer to the name's characters passed as an integer; the others
// return numbers. A caller has to know from the code which of the two it gets.
const ExpressionRoutine ExpressionRoutines[kGlimmetExpressionCount] = {
    Expression<Picture, PictureNameOf>,  Expression<Picture, OriginalWidthOf>, Expression<Picture, OriginalHeightOf>,
    Expression<Picture, ResizedWidthOf>, Expression<Picture, ResizedHeightOf>, Expression<Picture, ScreenWidthOf>,
    Expression<Picture, ScreenHeightOf>, Expression<Picture, HotSpotXOf>,      Expression<Picture, HotSpotYOf>,
    Expression<Picture, AngleOf>,        Expression<Picture, SemiRatioOf>,     Expression<Picture, OffsetXOf>,
    Expression<Picture, OffsetYOf>,
};
