// The rows that describe the Glimmet object's events to the editor, in the
// variable form: MenuId, DisplayStringId, Code, EventFlags, ParamCount, the
// parameter kinds, then their title string ids (0: the menu item's text).
#include "catalogue.h"
#include "events.h"

namespace {

const int16_t NoFlags = 0;

// clang-format off
const int16_t kConditionRows[] = {
    26000, 28000, 0, FlagReturnsTrueFalse, 0,
    26001, 28001, 1, FlagReturnsTrueFalse, 0,
    26002, 28002, 2, FlagReturnsTrueFalse, 0,
    26003, 28003, 3, FlagReturnsTrueFalse, 0,
};

// A row's length depends on its ParamCount: five fixed values, then one kind and one title per
// parameter. Code 2 has two parameters and takes 5 + 2 + 2 = 9 values, code 1 has none and takes
// 5. A wrong count would make a reader start the next row at the wrong value. Codes run from 0 to
// 25 in row order, and ids must stay within 32767 to fit int16_t.
const int16_t kActionRows[] = {
    25000, 28200,  0, NoFlags, 1, ParamFileName, 0,
    25001, 28201,  1, NoFlags, 0,
    25002, 28202,  2, NoFlags, 2, ParamInteger, ParamInteger, 20107, 20108,
    25003, 28203,  3, NoFlags, 2, ParamInteger, ParamInteger, 20109, 20110,
    25004, 28204,  4, NoFlags, 1, ParamInteger, 20112,
    25005, 28205,  5, NoFlags, 1, ParamInteger, 20113,
    25006, 28206,  6, NoFlags, 0,
    25007, 28207,  7, NoFlags, 0,
    25008, 28208,  8, NoFlags, 0,
    25009, 28209,  9, NoFlags, 0,
    25010, 28210, 10, NoFlags, 0,
    25011, 28211, 11, NoFlags, 0,
    25012, 28212, 12, NoFlags, 0,
    25013, 28213, 13, NoFlags, 0,
    25014, 28214, 14, NoFlags, 0,
    25015, 28215, 15, NoFlags, 0,
    25016, 28216, 16, NoFlags, 0,
    25017, 28217, 17, NoFlags, 0,
    25018, 28218, 18, NoFlags, 0,
    25019, 28219, 19, NoFlags, 2, ParamInteger, ParamInteger, 20107, 20108,
    25020, 28220, 20, NoFlags, 1, ParamInteger, 20107,
    25021, 28221, 21, NoFlags, 1, ParamInteger, 20108,
    25022, 28222, 22, NoFlags, 0,
    25023, 28223, 23, NoFlags, 0,
    25024, 28024, 24, NoFlags, 0,
    25025, 28025, 25, NoFlags, 0,
};

// No expression takes a parameter, so each row is exactly five values, 65 for the 13 rows. Code 0
// alone is flagged as returning text.
const int16_t kExpressionRows[] = {
    27000, 28400,  0, FlagReturnsText, 0,
    27001, 28401,  1, NoFlags, 0,
    27002, 28402,  2, NoFlags, 0,
    27003, 28403,  3, NoFlags, 0,
    27004, 28404,  4, NoFlags, 0,
    27005, 28405,  5, NoFlags, 0,
    27006, 28406,  6, NoFlags, 0,
    27007, 28407,  7, NoFlags, 0,
    27008, 28408,  8, NoFlags, 0,
    27009, 28409,  9, NoFlags, 0,
    27010, 28410, 10, NoFlags, 0,
    27011, 28411, 11, NoFlags, 0,
    27012, 28412, 12, NoFlags, 0,
};
// clang-format on

const Catalogue kCatalogue{
    RowForm::Variable,
    CatalogueTable{kConditionRows, ConditionCount, int(sizeof kConditionRows / sizeof kConditionRows[0])},
    CatalogueTable{kActionRows, ActionCount, int(sizeof kActionRows / sizeof kActionRows[0])},
    CatalogueTable{kExpressionRows, ExpressionCount, int(sizeof kExpressionRows / sizeof kExpressionRows[0])},
};

}  // namespace

// Each table carries its row count and its length in int16_t values, since rows of varying length
// do not give one from the other. The length follows the array by itself when a row is added; the
// row count is a separate constant and has to be kept in step. The reference stays valid for as
// long as the module is loaded.
const Catalogue& PluginCatalogue() { return kCatalogue; }
