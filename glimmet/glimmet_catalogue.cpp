// The rows that describe the Glimmet object's events to the editor, in the
// variable form: MenuId, DisplayStringId, Code, EventFlags, ParamCount, the
// parameter kinds, then their title string ids (0: the menu item's text).
#include "catalogue.h"
#include "glimmet_catalogue.h"
#include "glimmet_resources.h"

namespace {

// Fills the EventFlags place of the rows that need no flag. The rows are plain runs of int16_t in
// which a value's meaning comes from its place, so the field has to be written even when it is 0.
constexpr int16_t kNoFlags = 0;

// clang-format off
constexpr int16_t kConditionRows[] = {
    IDM_CONDITION_PICTURE_LOADED, IDS_CONDITION_PICTURE_LOADED, Field(GlimmetCondition::PictureLoaded),
        FlagReturnsTrueFalse, 0,
    IDM_CONDITION_FLIPPED_HORIZONTALLY, IDS_CONDITION_FLIPPED_HORIZONTALLY,
        Field(GlimmetCondition::FlippedHorizontally), FlagReturnsTrueFalse, 0,
    IDM_CONDITION_FLIPPED_VERTICALLY, IDS_CONDITION_FLIPPED_VERTICALLY, Field(GlimmetCondition::FlippedVertically),
        FlagReturnsTrueFalse, 0,
    IDM_CONDITION_WRAP_MODE_ON, IDS_CONDITION_WRAP_MODE_ON, Field(GlimmetCondition::WrapModeOn),
        FlagReturnsTrueFalse, 0,
};

// A row takes 5 values plus 2 for each parameter, all the kinds first and then all the titles.
// FlipHorizontally takes 5, NewPicture 7 (its last 0 is a title id, not a count) and SetHotSpot 9:
// two ParamInteger, then the ids for x and y. ParamCount is what tells where the next row begins,
// so a wrong count or a forgotten title shifts every row after it. The kinds must also suit the
// routine in events.cpp: NewPictureAction treats its parameter as the address of a text, while
// SetSizeAction takes two integers.
constexpr int16_t kActionRows[] = {
    IDM_ACTION_NEW_PICTURE, IDS_ACTION_NEW_PICTURE, Field(GlimmetAction::NewPicture),
        kNoFlags, 1, ParamFileName, 0,
    IDM_ACTION_SELECT_NEW_PICTURE, IDS_ACTION_SELECT_NEW_PICTURE, Field(GlimmetAction::SelectNewPicture),
        kNoFlags, 0,
    IDM_ACTION_SET_HOT_SPOT, IDS_ACTION_SET_HOT_SPOT, Field(GlimmetAction::SetHotSpot),
        kNoFlags, 2, ParamInteger, ParamInteger, IDS_X_COORDINATE, IDS_Y_COORDINATE,
    IDM_ACTION_SET_SIZE, IDS_ACTION_SET_SIZE, Field(GlimmetAction::SetSize),
        kNoFlags, 2, ParamInteger, ParamInteger, IDS_WIDTH, IDS_HEIGHT,
    IDM_ACTION_SET_ANGLE, IDS_ACTION_SET_ANGLE, Field(GlimmetAction::SetAngle),
        kNoFlags, 1, ParamInteger, IDS_ANGLE,
    IDM_ACTION_SET_SEMI_RATIO, IDS_ACTION_SET_SEMI_RATIO, Field(GlimmetAction::SetSemiRatio),
        kNoFlags, 1, ParamInteger, IDS_SEMI_RATIO,
    IDM_ACTION_HOT_SPOT_TOP_LEFT, IDS_ACTION_HOT_SPOT_TOP_LEFT, Field(GlimmetAction::HotSpotTopLeft),
        kNoFlags, 0,
    IDM_ACTION_HOT_SPOT_TOP_CENTRE, IDS_ACTION_HOT_SPOT_TOP_CENTRE, Field(GlimmetAction::HotSpotTopCentre),
        kNoFlags, 0,
    IDM_ACTION_HOT_SPOT_TOP_RIGHT, IDS_ACTION_HOT_SPOT_TOP_RIGHT, Field(GlimmetAction::HotSpotTopRight),
        kNoFlags, 0,
    IDM_ACTION_HOT_SPOT_LEFT_CENTRE, IDS_ACTION_HOT_SPOT_LEFT_CENTRE, Field(GlimmetAction::HotSpotLeftCentre),
        kNoFlags, 0,
    IDM_ACTION_HOT_SPOT_CENTRE, IDS_ACTION_HOT_SPOT_CENTRE, Field(GlimmetAction::HotSpotCentre),
        kNoFlags, 0,
    IDM_ACTION_HOT_SPOT_RIGHT_CENTRE, IDS_ACTION_HOT_SPOT_RIGHT_CENTRE, Field(GlimmetAction::HotSpotRightCentre),
        kNoFlags, 0,
    IDM_ACTION_HOT_SPOT_BOTTOM_LEFT, IDS_ACTION_HOT_SPOT_BOTTOM_LEFT, Field(GlimmetAction::HotSpotBottomLeft),
        kNoFlags, 0,
    IDM_ACTION_HOT_SPOT_BOTTOM_CENTRE, IDS_ACTION_HOT_SPOT_BOTTOM_CENTRE, Field(GlimmetAction::HotSpotBottomCentre),
        kNoFlags, 0,
    IDM_ACTION_HOT_SPOT_BOTTOM_RIGHT, IDS_ACTION_HOT_SPOT_BOTTOM_RIGHT, Field(GlimmetAction::HotSpotBottomRight),
        kNoFlags, 0,
    IDM_ACTION_FLIP_HORIZONTALLY, IDS_ACTION_FLIP_HORIZONTALLY, Field(GlimmetAction::FlipHorizontally),
        kNoFlags, 0,
    IDM_ACTION_FLIP_VERTICALLY, IDS_ACTION_FLIP_VERTICALLY, Field(GlimmetAction::FlipVertically),
        kNoFlags, 0,
    IDM_ACTION_LINK_TO_DIRECTION, IDS_ACTION_LINK_TO_DIRECTION, Field(GlimmetAction::LinkToDirection),
        kNoFlags, 0,
    IDM_ACTION_UNLINK_FROM_DIRECTION, IDS_ACTION_UNLINK_FROM_DIRECTION, Field(GlimmetAction::UnlinkFromDirection),
        kNoFlags, 0,
    IDM_ACTION_LOOK_TOWARDS, IDS_ACTION_LOOK_TOWARDS, Field(GlimmetAction::LookTowards),
        kNoFlags, 2, ParamInteger, ParamInteger, IDS_X_COORDINATE, IDS_Y_COORDINATE,
    IDM_ACTION_SET_OFFSET_X, IDS_ACTION_SET_OFFSET_X, Field(GlimmetAction::SetOffsetX),
        kNoFlags, 1, ParamInteger, IDS_X_COORDINATE,
    IDM_ACTION_SET_OFFSET_Y, IDS_ACTION_SET_OFFSET_Y, Field(GlimmetAction::SetOffsetY),
        kNoFlags, 1, ParamInteger, IDS_Y_COORDINATE,
    IDM_ACTION_FAST_RESIZE, IDS_ACTION_FAST_RESIZE, Field(GlimmetAction::FastResize),
        kNoFlags, 0,
    IDM_ACTION_RESAMPLE_RESIZE, IDS_ACTION_RESAMPLE_RESIZE, Field(GlimmetAction::ResampleResize),
        kNoFlags, 0,
    IDM_ACTION_WRAP_ON, IDS_ACTION_WRAP_ON, Field(GlimmetAction::WrapOn),
        kNoFlags, 0,
    IDM_ACTION_WRAP_OFF, IDS_ACTION_WRAP_OFF, Field(GlimmetAction::WrapOff),
        kNoFlags, 0,
};

// None of the expressions takes a parameter, so each row is exactly 5 values long and the 13 rows
// make 65. PictureName alone carries FlagReturnsText, because its routine returns the address of a
// string in the intptr_t; the other twelve return plain numbers. The flag and the routine's return
// value have to change together, or an address would pass for a number or a number for an address.
constexpr int16_t kExpressionRows[] = {
    IDM_EXPRESSION_PICTURE_NAME, IDS_EXPRESSION_PICTURE_NAME, Field(GlimmetExpression::PictureName),
        FlagReturnsText, 0,
    IDM_EXPRESSION_ORIGINAL_WIDTH, IDS_EXPRESSION_ORIGINAL_WIDTH, Field(GlimmetExpression::OriginalWidth),
        kNoFlags, 0,
    IDM_EXPRESSION_ORIGINAL_HEIGHT, IDS_EXPRESSION_ORIGINAL_HEIGHT, Field(GlimmetExpression::OriginalHeight),
        kNoFlags, 0,
    IDM_EXPRESSION_RESIZED_WIDTH, IDS_EXPRESSION_RESIZED_WIDTH, Field(GlimmetExpression::ResizedWidth),
        kNoFlags, 0,
    IDM_EXPRESSION_RESIZED_HEIGHT, IDS_EXPRESSION_RESIZED_HEIGHT, Field(GlimmetExpression::ResizedHeight),
        kNoFlags, 0,
    IDM_EXPRESSION_SCREEN_WIDTH, IDS_EXPRESSION_SCREEN_WIDTH, Field(GlimmetExpression::ScreenWidth),
        kNoFlags, 0,
    IDM_EXPRESSION_SCREEN_HEIGHT, IDS_EXPRESSION_SCREEN_HEIGHT, Field(GlimmetExpression::ScreenHeight),
        kNoFlags, 0,
    IDM_EXPRESSION_HOT_SPOT_X, IDS_EXPRESSION_HOT_SPOT_X, Field(GlimmetExpression::HotSpotX),
        kNoFlags, 0,
    IDM_EXPRESSION_HOT_SPOT_Y, IDS_EXPRESSION_HOT_SPOT_Y, Field(GlimmetExpression::HotSpotY),
        kNoFlags, 0,
    IDM_EXPRESSION_ANGLE, IDS_EXPRESSION_ANGLE, Field(GlimmetExpression::Angle),
        kNoFlags, 0,
    IDM_EXPRESSION_SEMI_RATIO, IDS_EXPRESSION_SEMI_RATIO, Field(GlimmetExpression::SemiRatio),
        kNoFlags, 0,
    IDM_EXPRESSION_OFFSET_X, IDS_EXPRESSION_OFFSET_X, Field(GlimmetExpression::OffsetX),
        kNoFlags, 0,
    IDM_EXPRESSION_OFFSET_Y, IDS_EXPRESSION_OFFSET_Y, Field(GlimmetExpression::OffsetY),
        kNoFlags, 0,
};
// clang-format on

constexpr Catalogue kCatalogue = CatalogueOf(RowForm::Variable, kConditionRows, kActionRows, kExpressionRows);
// Evaluated while compiling, which is possible because the rows and kCatalogue are constexpr. The
// routine tables are only declared here and defined in events.cpp, so their sizes (4, 26 and 13)
// can be used but not their contents: a routine standing at the wrong index does not stop the
// build. A new event needs an enumerator, a row and a table entry at the same position, and one
// added after the last enumerator also needs its count constant in glimmet_catalogue.h to name it.
static_assert(RowForEachRoutine(kCatalogue, ConditionRoutines, ActionRoutines, ExpressionRoutines),
              "a catalogue row for each routine");

}  // namespace

// Stands outside the unnamed namespace so that other source files can link to it, while the rows
// stay private. The reference is to an object with static storage, valid for as long as the module
// is loaded, so the caller neither copies nor frees it.
const Catalogue& PluginCatalogue() { return kCatalogue; }
