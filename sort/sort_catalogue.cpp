// The Sort object's events, in code order. Variable-form rows: MenuId,
// DisplayStringId, Code, EventFlags, ParamCount, the kinds, the titles
// (0 = the menu item's text).
#include "catalogue.h"
#include "sort_resources.h"

namespace {

// clang-format off
const int16_t kConditionRows[] = {
    IDM_CONDITION_VALUE, IDS_CONDITION_VALUE, 0, FlagReturnsValueToCompare, 2,
        ParamInteger, ParamComparison, IDS_CONDITION_VALUE_POSITION, 0,
    IDM_CONDITION_SORTED_VALUE, IDS_CONDITION_SORTED_VALUE, 1, FlagReturnsValueToCompare, 2,
        ParamInteger, ParamComparison, IDS_CONDITION_SORTED_VALUE_POSITION, 0,
    IDM_CONDITION_ADDRESS, IDS_CONDITION_ADDRESS, 2, FlagReturnsValueToCompare, 2,
        ParamInteger, ParamComparison, IDS_CONDITION_ADDRESS_POSITION, 0,
    IDM_CONDITION_SORTED, IDS_CONDITION_SORTED, 3, FlagReturnsTrueFalse, 0,
};

const int16_t kActionRows[] = {
    IDM_ACTION_SET, IDS_ACTION_SET, 0, 0, 2, ParamInteger, ParamInteger, IDS_ACTION_SET_POSITION, 0,
    IDM_ACTION_SORT_INCREASING, IDS_ACTION_SORT_INCREASING, 1, 0, 2,
        ParamInteger, ParamInteger, IDS_ACTION_SORT_INCREASING_FROM, IDS_ACTION_SORT_INCREASING_TO,
    IDM_ACTION_RESIZE, IDS_ACTION_RESIZE, 2, 0, 1, ParamInteger, IDS_ACTION_RESIZE_SIZE,
    IDM_ACTION_CLEAR, IDS_ACTION_CLEAR, 3, 0, 0,
    IDM_ACTION_ADD, IDS_ACTION_ADD, 4, 0, 2, ParamInteger, ParamInteger, IDS_ACTION_ADD_POSITION, 0,
    IDM_ACTION_SUB, IDS_ACTION_SUB, 5, 0, 2, ParamInteger, ParamInteger, IDS_ACTION_SUB_POSITION, 0,
    IDM_ACTION_SORT_DECREASING, IDS_ACTION_SORT_DECREASING, 6, 0, 2,
        ParamInteger, ParamInteger, IDS_ACTION_SORT_DECREASING_FROM, IDS_ACTION_SORT_DECREASING_TO,
};

const int16_t kExpressionRows[] = {
    IDM_EXPRESSION_GET_VALUE, IDS_EXPRESSION_GET_VALUE, 0, 0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_GET_SORTED, IDS_EXPRESSION_GET_SORTED, 1, 0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_GET_ADDRESS, IDS_EXPRESSION_GET_ADDRESS, 2, 0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_ARRAY_SIZE, IDS_EXPRESSION_ARRAY_SIZE, 3, 0, 0,
    IDM_EXPRESSION_FIND_VALUE, IDS_EXPRESSION_FIND_VALUE, 4, 0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_FIND_SORTED, IDS_EXPRESSION_FIND_SORTED, 5, 0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_FIND_ADDRESS, IDS_EXPRESSION_FIND_ADDRESS, 6, 0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_SORTED_COUNT, IDS_EXPRESSION_SORTED_COUNT, 7, 0, 0,
};
// clang-format on

const Catalogue kCatalogue = {
    RowForm::Variable,
    CatalogueTableOf(kConditionRows, 4),
    CatalogueTableOf(kActionRows, 7),
    CatalogueTableOf(kExpressionRows, 8),
};

}  // namespace

const Catalogue& PluginCatalogue() { return kCatalogue; }
