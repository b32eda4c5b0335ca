// The Sort object's events, in code order. Variable-form rows: MenuId,
// DisplayStringId, Code, EventFlags, ParamCount, the kinds, the titles
// (0: the menu item's text).
#include "catalogue.h"
#include "sort_catalogue.h"
#include "sort_resources.h"
#include "sort_routines.h"

namespace {

// clang-format off
constexpr int16_t kConditionRows[] = {
    IDM_CONDITION_VALUE, IDS_CONDITION_VALUE, Field(SortCondition::CompareValue),
        FlagReturnsValueToCompare, 2, ParamInteger, ParamComparison, IDS_CONDITION_VALUE_POSITION, 0,
    IDM_CONDITION_SORTED_VALUE, IDS_CONDITION_SORTED_VALUE, Field(SortCondition::CompareSortedValue),
        FlagReturnsValueToCompare, 2, ParamInteger, ParamComparison, IDS_CONDITION_SORTED_VALUE_POSITION, 0,
    IDM_CONDITION_ADDRESS, IDS_CONDITION_ADDRESS, Field(SortCondition::CompareAddress),
        FlagReturnsValueToCompare, 2, ParamInteger, ParamComparison, IDS_CONDITION_ADDRESS_POSITION, 0,
    IDM_CONDITION_SORTED, IDS_CONDITION_SORTED, Field(SortCondition::HasBeenSorted),
        FlagReturnsTrueFalse, 0,
};

// A row's length follows from its ParamCount: five fixed values, then one kind and one title for
// each parameter. Set has 2 parameters and so takes 5 + 2 + 2 = 9 values, Resize takes 7 and Clear
// 5. A count that disagrees with the kinds and titles after it shifts the start of every later
// row. SortDecreasing stands last, apart from SortIncreasing, because rows follow the enum and its
// code is 6.
constexpr int16_t kActionRows[] = {
    IDM_ACTION_SET, IDS_ACTION_SET, Field(SortAction::Set),
        0, 2, ParamInteger, ParamInteger, IDS_ACTION_SET_POSITION, 0,
    IDM_ACTION_SORT_INCREASING, IDS_ACTION_SORT_INCREASING, Field(SortAction::SortIncreasing),
        0, 2, ParamInteger, ParamInteger, IDS_ACTION_SORT_INCREASING_FROM, IDS_ACTION_SORT_INCREASING_TO,
    IDM_ACTION_RESIZE, IDS_ACTION_RESIZE, Field(SortAction::Resize),
        0, 1, ParamInteger, IDS_ACTION_RESIZE_SIZE,
    IDM_ACTION_CLEAR, IDS_ACTION_CLEAR, Field(SortAction::Clear),
        0, 0,
    IDM_ACTION_ADD, IDS_ACTION_ADD, Field(SortAction::Add),
        0, 2, ParamInteger, ParamInteger, IDS_ACTION_ADD_POSITION, 0,
    IDM_ACTION_SUB, IDS_ACTION_SUB, Field(SortAction::Sub),
        0, 2, ParamInteger, ParamInteger, IDS_ACTION_SUB_POSITION, 0,
    IDM_ACTION_SORT_DECREASING, IDS_ACTION_SORT_DECREASING, Field(SortAction::SortDecreasing),
        0, 2, ParamInteger, ParamInteger, IDS_ACTION_SORT_DECREASING_FROM, IDS_ACTION_SORT_DECREASING_TO,
};

// The 0 that ends a one-parameter row is its title, not a flag, so these rows take 7 values and
// the two without parameters take 5. Codes cannot be worked out from the menu identifiers here:
// those rise by 5 per row except between GetSorted (27005) and GetAddress (27015), so GetAddress
// has code 2 but lies 15 above the first.
constexpr int16_t kExpressionRows[] = {
    IDM_EXPRESSION_GET_VALUE, IDS_EXPRESSION_GET_VALUE, Field(SortExpression::GetValue),
        0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_GET_SORTED, IDS_EXPRESSION_GET_SORTED, Field(SortExpression::GetSorted),
        0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_GET_ADDRESS, IDS_EXPRESSION_GET_ADDRESS, Field(SortExpression::GetAddress),
        0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_ARRAY_SIZE, IDS_EXPRESSION_ARRAY_SIZE, Field(SortExpression::ArraySize),
        0, 0,
    IDM_EXPRESSION_FIND_VALUE, IDS_EXPRESSION_FIND_VALUE, Field(SortExpression::FindInValues),
        0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_FIND_SORTED, IDS_EXPRESSION_FIND_SORTED, Field(SortExpression::FindInSortedValues),
        0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_FIND_ADDRESS, IDS_EXPRESSION_FIND_ADDRESS, Field(SortExpression::FindInAddresses),
        0, 1, ParamExpressionInteger, 0,
    IDM_EXPRESSION_SORTED_COUNT, IDS_EXPRESSION_SORTED_COUNT, Field(SortExpression::SortedCount),
        0, 0,
};
// clang-format on

constexpr Catalogue kCatalogue = CatalogueOf(RowForm::Variable, kConditionRows, kActionRows, kExpressionRows);
// Evaluated while compiling, which is why the catalogue has to be constexpr. A new event needs its
// enumerator, its row and its routine added at the same place in each list.
static_assert(RowForEachRoutine(kCatalogue, ConditionRoutines, ActionRoutines, ExpressionRoutines),
              "a catalogue row for each routine");

}  // namespace

// The reference stays valid for the whole run, since the catalogue is a constant with static
// storage, set up before any code executes.
const Catalogue& PluginCatalogue() { return kCatalogue; }
