// The rows that describe the Glimmet object's events to the editor, in the
// variable form: MenuId, DisplayStringId, Code, EventFlags, ParamCount, the
// parameter kinds, then their title string ids (0: the menu item's text).
#include "catalogue.h"
#include "glimmet_catalogue.h"
#include "glimmet_resources.h"

namespace {

constexpr int16_t NoFlags = 0;

// clang-format off
constexpr int16_t kConditionRows[] = {
    IDM_CONDITION_PICTURE_LOADED, IDS_CONDITION_PICTURE_LOADED, Field(GlimmetCondition::PictureLoaded),
        FlagReturnsTrueFalse, 0,
    IDM_CONDITION_FLIPPED_HORIZONTALLY, IDS_CONDITION_FLIPPED_HORIZONTALLY, Field(GlimmetCondition::FlippedHorizontally),
        FlagReturnsTrueFalse, 0,
    IDM_CONDITION_FLIPPED_VERTICALLY, IDS_CONDITION_FLIPPED_VERTICALLY, Field(GlimmetCondition::FlippedVertically),
        FlagReturnsTrueFalse, 0,
    IDM_CONDITION_WRAP_MODE_ON, IDS_CONDITION_WRAP_MODE_ON, Field(GlimmetCondition::WrapModeOn),
        FlagReturnsTrueFalse, 0,
};

constexpr int16_t kActionRows[] = {
    IDM_ACTION_NEW_PICTURE, IDS_ACTION_NEW_PICTURE, Field(GlimmetAction::NewPicture), NoFlags, 1, ParamFileName, 0,
    IDM_ACTION_SELECT_NEW_PICTURE, IDS_ACTION_SELECT_NEW_PICTURE, Field(GlimmetAction::SelectNewPicture), NoFlags, 0,
    IDM_ACTION_SET_HOT_SPOT, IDS_ACTION_SET_HOT_SPOT, Field(GlimmetAction::SetHotSpot), NoFlags, 2,
        ParamInteger, ParamInteger, IDS_X_COORDINATE, IDS_Y_COORDINATE,
    IDM_ACTION_SET_SIZE, IDS_ACTION_SET_SIZE, Field(GlimmetAction::SetSize), NoFlags, 2,
        ParamInteger, ParamInteger, IDS_WIDTH, IDS_HEIGHT,
    IDM_ACTION_SET_ANGLE, IDS_ACTION_SET_ANGLE, Field(GlimmetAction::SetAngle), NoFlags, 1, ParamInteger, IDS_ANGLE,
    IDM_ACTION_SET_SEMI_RATIO, IDS_ACTION_SET_SEMI_RATIO, Field(GlimmetAction::SetSemiRatio), NoFlags, 1,
        ParamInteger, IDS_SEMI_RATIO,
    IDM_ACTION_HOT_SPOT_TOP_LEFT, IDS_ACTION_HOT_SPOT_TOP_LEFT, Field(GlimmetAction::HotSpotTopLeft), NoFlags, 0,
    IDM_ACTION_HOT_SPOT_TOP_CENTRE, IDS_ACTION_HOT_SPOT_TOP_CENTRE, Field(GlimmetAction::HotSpotTopCentre), NoFlags, 0,
    IDM_ACTION_HOT_SPOT_TOP_RIGHT, IDS_ACTION_HOT_SPOT_TOP_RIGHT, Field(GlimmetAction::HotSpotTopRight), NoFlags, 0,
    IDM_ACTION_HOT_SPOT_LEFT_CENTRE, IDS_ACTION_HOT_SPOT_LEFT_CENTRE, Field(GlimmetAction::HotSpotLeftCentre),
        NoFlags, 0,
    IDM_ACTION_HOT_SPOT_CENTRE, IDS_ACTION_HOT_SPOT_CENTRE, Field(GlimmetAction::HotSpotCentre), NoFlags, 0,
    IDM_ACTION_HOT_SPOT_RIGHT_CENTRE, IDS_ACTION_HOT_SPOT_RIGHT_CENTRE, Field(GlimmetAction::HotSpotRightCentre),
        NoFlags, 0,
    IDM_ACTION_HOT_SPOT_BOTTOM_LEFT, IDS_ACTION_HOT_SPOT_BOTTOM_LEFT, Field(GlimmetAction::HotSpotBottomLeft),
        NoFlags, 0,
    IDM_ACTION_HOT_SPOT_BOTTOM_CENTRE, IDS_ACTION_HOT_SPOT_BOTTOM_CENTRE, Field(GlimmetAction::HotSpotBottomCentre),
        NoFlags, 0,
    IDM_ACTION_HOT_SPOT_BOTTOM_RIGHT, IDS_ACTION_HOT_SPOT_BOTTOM_RIGHT, Field(GlimmetAction::HotSpotBottomRight),
        NoFlags, 0,
    IDM_ACTION_FLIP_HORIZONTALLY, IDS_ACTION_FLIP_HORIZONTALLY, Field(GlimmetAction::FlipHorizontally), NoFlags, 0,
    IDM_ACTION_FLIP_VERTICALLY, IDS_ACTION_FLIP_VERTICALLY, Field(GlimmetAction::FlipVertically), NoFlags, 0,
    IDM_ACTION_LINK_TO_DIRECTION, IDS_ACTION_LINK_TO_DIRECTION, Field(GlimmetAction::LinkToDirection), NoFlags, 0,
    IDM_ACTION_UNLINK_FROM_DIRECTION, IDS_ACTION_UNLINK_FROM_DIRECTION, Field(GlimmetAction::UnlinkFromDirection),
        NoFlags, 0,
    IDM_ACTION_LOOK_TOWARDS, IDS_ACTION_LOOK_TOWARDS, Field(GlimmetAction::LookTowards), NoFlags, 2,
        ParamInteger, ParamInteger, IDS_X_COORDINATE, IDS_Y_COORDINATE,
    IDM_ACTION_SET_OFFSET_X, IDS_ACTION_SET_OFFSET_X, Field(GlimmetAction::SetOffsetX), NoFlags, 1,
        ParamInteger, IDS_X_COORDINATE,
    IDM_ACTION_SET_OFFSET_Y, IDS_ACTION_SET_OFFSET_Y, Field(GlimmetAction::SetOffsetY), NoFlags, 1,
        ParamInteger, IDS_Y_COORDINATE,
    IDM_ACTION_FAST_RESIZE, IDS_ACTION_FAST_RESIZE, Field(GlimmetAction::FastResize), NoFlags, 0,
    IDM_ACTION_RESAMPLE_RESIZE, IDS_ACTION_RESAMPLE_RESIZE, Field(GlimmetAction::ResampleResize), NoFlags, 0,
    IDM_ACTION_WRAP_ON, IDS_ACTION_WRAP_ON, Field(GlimmetAction::WrapOn), NoFlags, 0,
    IDM_ACTION_WRAP_OFF, IDS_ACTION_WRAP_OFF, Field(GlimmetAction::WrapOff), NoFlags, 0,
};

constexpr int16_t kExpressionRows[] = {
    IDM_EXPRESSION_PICTURE_NAME, IDS_EXPRESSION_PICTURE_NAME, Field(GlimmetExpression::PictureName), FlagReturnsText, 0,
    IDM_EXPRESSION_ORIGINAL_WIDTH, IDS_EXPRESSION_ORIGINAL_WIDTH, Field(GlimmetExpression::OriginalWidth), NoFlags, 0,
    IDM_EXPRESSION_ORIGINAL_HEIGHT, IDS_EXPRESSION_ORIGINAL_HEIGHT, Field(GlimmetExpression::OriginalHeight),
        NoFlags, 0,
    IDM_EXPRESSION_RESIZED_WIDTH, IDS_EXPRESSION_RESIZED_WIDTH, Field(GlimmetExpression::ResizedWidth), NoFlags, 0,
    IDM_EXPRESSION_RESIZED_HEIGHT, IDS_EXPRESSION_RESIZED_HEIGHT, Field(GlimmetExpression::ResizedHeight), NoFlags, 0,
    IDM_EXPRESSION_SCREEN_WIDTH, IDS_EXPRESSION_SCREEN_WIDTH, Field(GlimmetExpression::ScreenWidth), NoFlags, 0,
    IDM_EXPRESSION_SCREEN_HEIGHT, IDS_EXPRESSION_SCREEN_HEIGHT, Field(GlimmetExpression::ScreenHeight), NoFlags, 0,
    IDM_EXPRESSION_HOT_SPOT_X, IDS_EXPRESSION_HOT_SPOT_X, Field(GlimmetExpression::HotSpotX), NoFlags, 0,
    IDM_EXPRESSION_HOT_SPOT_Y, IDS_EXPRESSION_HOT_SPOT_Y, Field(GlimmetExpression::HotSpotY), NoFlags, 0,
    IDM_EXPRESSION_ANGLE, IDS_EXPRESSION_ANGLE, Field(GlimmetExpression::Angle), NoFlags, 0,
    IDM_EXPRESSION_SEMI_RATIO, IDS_EXPRESSION_SEMI_RATIO, Field(GlimmetExpression::SemiRatio), NoFlags, 0,
    IDM_EXPRESSION_OFFSET_X, IDS_EXPRESSION_OFFSET_X, Field(GlimmetExpression::OffsetX), NoFlags, 0,
    IDM_EXPRESSION_OFFSET_Y, IDS_EXPRESSION_OFFSET_Y, Field(GlimmetExpression::OffsetY), NoFlags, 0,
};
// clang-format on

constexpr Catalogue kCatalogue = CatalogueOf(RowForm::Variable, kConditionRows, kActionRows, kExpressionRows);
static_assert(RowForEachRoutine(kCatalogue.Conditions, ConditionRoutines), "a row for each condition");
static_assert(RowForEachRoutine(kCatalogue.Actions, ActionRoutines), "a row for each action");
static_assert(RowForEachRoutine(kCatalogue.Expressions, ExpressionRoutines), "a row for each expression");

}  // namespace

const Catalogue& PluginCatalogue() { return kCatalogue; }
