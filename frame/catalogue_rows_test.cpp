/*
 * Checks the row counting and row lookups of the event catalogue in both row forms. Small tables
 * with known ids and codes go through the compile-time counters and the run-time finders, and the
 * results are compared with values worked out by hand. Later tests shorten the tables or overstate
 * their row counts to show that a walk stops at the field count, the last of them with memory that
 * faults on a read past the end.
 */
#include "catalogue.h"
#include "records.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string.h>

#include <vector>

namespace {

// Three variable-form rows: no parameter, one, two.
const int16_t kVariableRows[] = {
    26000, 1000, 0, 0x0220, 0,                   //
    26005, 1001, 1, 0x0000, 1, 1,  0,            //
    26010, 1002, 2, 0x0020, 2, 22, 23, 5000, 0,  //
};
// The rows take 5, 7 and 9 fields, so they start at fields 0, 5 and 12 and end at 21. A wrong row
// length shows up as a missed second or third row.
const CatalogueTable kVariable = CatalogueTableOf(kVariableRows, 3);

// Two fixed-form rows: one parameter, two.
const int16_t kFixedRows[] = {
    25001, 2000, 0, 0, 22, 0,  6000, 0,     //
    25100, 2001, 1, 0, 22, 24, 0,    6001,  //
};
const CatalogueTable kFixed = CatalogueTableOf(kFixedRows, 2);

// Code 0 is a valid code in both tables, so a missing row has to be told apart by -1, which no row
// here uses.
int CodeOf(const CatalogueRow& row) { return row.fields ? row.fields[RowCode] : -1; }

// A catalogue counts its rows from its arrays; a row cut short or a negative
// ParamCount gives -1, which no routine table matches.
TEST(CatalogueRows, RowsAreCountedFromTheArrays) {
    // The second row starts at field 5 and has ParamCount 2, so it would end at 5 + 5 + 4 = 14,
    // but the array has 13 fields.
    static constexpr int16_t kCutShort[] = {26000, 1000, 0, 0, 0, 26005, 1001, 1, 0, 2, 22, 22, 5000};
    static constexpr int16_t kNegativeCount[] = {26000, 1000, 0, 0, -1};
    static constexpr int16_t kFixedCutShort[] = {25001, 2000, 0, 0, 22, 0, 6000};
    static constexpr int16_t kVariable3[] = {
        26000, 1000, 0, 0x0220, 0,                   //
        26005, 1001, 1, 0x0000, 1, 1,  0,            //
        26010, 1002, 2, 0x0020, 2, 22, 23, 5000, 0,  //
    };
    static constexpr int16_t kFixed2[] = {
        25001, 2000, 0, 0, 22, 0,  6000, 0,     //
        25100, 2001, 1, 0, 22, 24, 0,    6001,  //
    };
    static_assert(RowsIn(RowForm::Variable, kVariable3) == 3, "");
    static_assert(RowsIn(RowForm::Fixed, kFixed2) == 2, "");
    static_assert(RowsIn(RowForm::Variable, kCutShort) == -1, "");
    static_assert(RowsIn(RowForm::Variable, kNegativeCount) == -1, "");
    static_assert(RowsIn(RowForm::Fixed, kFixedCutShort) == -1, "");

    // A constexpr catalogue holds pointers to its arrays, so they must have static storage. The
    // cut-short expressions count as -1 rows, which makes the comparison below fail although
    // conditions and actions both match at 2.
    constexpr Catalogue catalogue = CatalogueOf(RowForm::Fixed, kFixed2, kFixed2, kFixedCutShort);
    // Only the array lengths matter to RowForEachRoutine; the routines are never called.
    const ConditionRoutine conditions[2] = {}, actions[2] = {};
    const ExpressionRoutine expressions[1] = {};
    EXPECT_EQ(catalogue.conditions.fieldCount, 16);
    EXPECT_FALSE(RowForEachRoutine(catalogue, conditions, actions, expressions));
    constexpr Catalogue whole = CatalogueOf(RowForm::Fixed, kFixed2, kFixed2, kFixed2);
    const ExpressionRoutine twoExpressions[2] = {};
    EXPECT_TRUE(RowForEachRoutine(whole, conditions, actions, twoExpressions));
}

TEST(CatalogueRows, FindsRowsByCodeAndMenuIdInBothForms) {
    const struct {
        const char* name;
        const CatalogueTable& table;
        RowForm form;
        int menuId;
        int code;  // -1: no row
    } cases[] = {
        {"variable first", kVariable, RowForm::Variable, 26000, 0},
        {"variable after a 1-parameter row", kVariable, RowForm::Variable, 26010, 2},
        {"variable unknown id", kVariable, RowForm::Variable, 26001, -1},
        {"fixed second", kFixed, RowForm::Fixed, 25100, 1},
        {"fixed unknown id", kFixed, RowForm::Fixed, 25002, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodeOf(FindRowByMenuId(c.table, c.form, c.menuId)), c.code);
        // An unknown id is skipped here because its lookup gives a row with null fields, which
        // must not be dereferenced.
        if (c.code >= 0) { EXPECT_EQ(FindRowByCode(c.table, c.form, c.code).fields[RowMenuId], c.menuId); }
    }
    // Only the low 16 bits count: 26005 + 0x10000 is 26005 to the host.
    EXPECT_EQ(CodeOf(FindRowByMenuId(kVariable, RowForm::Variable, 26005 + 0x10000)), 1);
    EXPECT_EQ(CodeOf(FindRowByCode(kVariable, RowForm::Variable, 2 + 0x30000)), 2);
}

TEST(CatalogueRows, EventInfosFieldsStartAtCode) {
    const CatalogueRow row = FindRowByCode(kVariable, RowForm::Variable, 2);
    // From Code onwards a variable row has 3 head fields, then a kind and a title for each
    // parameter: 3 + 2 * 2 = 7 fields here.
    const std::vector<int16_t> infos(row.fields + RowCode, row.fields + RowCode + 3 + 2 * row.paramCount);
    EXPECT_EQ(infos, (std::vector<int16_t>{2, 0x0020, 2, 22, 23, 5000, 0}));
}

TEST(CatalogueRows, ParameterTitles) {
    const CatalogueRow none = FindRowByCode(kVariable, RowForm::Variable, 0);
    const CatalogueRow one = FindRowByCode(kVariable, RowForm::Variable, 1);
    const CatalogueRow two = FindRowByCode(kVariable, RowForm::Variable, 2);
    const CatalogueRow fixedOne = FindRowByCode(kFixed, RowForm::Fixed, 0);
    const CatalogueRow fixedTwo = FindRowByCode(kFixed, RowForm::Fixed, 1);
    // In the variable form titles follow all the kinds: parameter 0 of the two-parameter row is at
    // field 5 + 2 + 0 = 7, which holds 5000. In the fixed form a slot of kind 0 is no parameter,
    // so slot 1 of the first row gives -1 although its title field is 0.
    const struct {
        RowForm form;
        const CatalogueRow& row;
        int paramIndex;
        int title;  // 0: the menu text; -1: no such parameter
    } cases[] = {
        {RowForm::Variable, two, 0, 5000},   {RowForm::Variable, two, 1, 0},    {RowForm::Variable, two, 2, -1},
        {RowForm::Variable, one, 0, 0},      {RowForm::Variable, one, -1, -1},  {RowForm::Variable, none, 0, -1},
        {RowForm::Fixed, fixedOne, 0, 6000}, {RowForm::Fixed, fixedOne, 1, -1}, {RowForm::Fixed, fixedTwo, 1, 6001},
        {RowForm::Fixed, fixedTwo, 0, 0},    {RowForm::Fixed, fixedTwo, 2, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParamTitleId(c.form, c.row, c.paramIndex), c.title)
            << "row " << CodeOf(c.row) << " parameter " << c.paramIndex;
    EXPECT_EQ(ParamTitleId(RowForm::Variable, CatalogueRow{nullptr, 0}, 0), -1);
}

// A table that claims more rows than its fields hold, or whose last row's
// parameters run past its end, finds nothing there instead of reading on.
TEST(CatalogueRows, NeverReadsPastTheTable) {
    const int16_t truncated[] = {26000, 1000, 0, 0, 0, 26005, 1001, 1, 0, 2, 22, 22, 0};  // second row lacks a field
    const CatalogueTable overclaiming{truncated, 5, 13};
    EXPECT_EQ(CodeOf(FindRowByMenuId(overclaiming, RowForm::Variable, 26000)), 0);
    EXPECT_EQ(CodeOf(FindRowByMenuId(overclaiming, RowForm::Variable, 26005)), -1);
    // No row has code 7, so the walk runs on until the field count stops it, well before the 5
    // claimed rows.
    EXPECT_EQ(CodeOf(FindRowByCode(overclaiming, RowForm::Variable, 7)), -1);

    // The array really holds 16 fields, so code 1 would be found if the walk ignored the stated
    // 12; the second row needs fields 8 to 15.
    const CatalogueTable shortFixed{kFixedRows, 2, 12};
    EXPECT_EQ(CodeOf(FindRowByCode(shortFixed, RowForm::Fixed, 0)), 0);
    EXPECT_EQ(CodeOf(FindRowByCode(shortFixed, RowForm::Fixed, 1)), -1);

    // A count of -3 would give a row length of 5 - 6 = -1 and step backwards. The walk ends there,
    // so the well-formed row after it is not found either.
    const int16_t negativeCount[] = {26000, 1000, 0, 0, -3, 26005, 1001, 1, 0, 0};
    EXPECT_EQ(CodeOf(FindRowByCode(CatalogueTableOf(negativeCount, 2), RowForm::Variable, 1)), -1);
}

// Fields copied to the very end of a page whose next page cannot be read:
// a lookup that reads one field past the table faults.
class FieldsBeforeAGuardPage {
public:
    explicit FieldsBeforeAGuardPage(const std::vector<int16_t>& fields) {
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        const size_t page = system.dwPageSize;
        pages_ = static_cast<uint8_t*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old;
        VirtualProtect(pages_ + page, page, PAGE_NOACCESS, &old);
        // Ending the fields exactly at the page boundary makes the first int16 past them
        // unreadable. They must fit in one page.
        int16_t* at = reinterpret_cast<int16_t*>(pages_ + page) - fields.size();
        memcpy(at, fields.data(), fields.size() * sizeof(int16_t));
        fields_ = at;
        count_ = int(fields.size());
    }
    // MEM_RELEASE takes the base address of the reservation and a size of 0, which is why pages_
    // is kept apart from fields_.
    ~FieldsBeforeAGuardPage() { VirtualFree(pages_, 0, MEM_RELEASE); }
    // The table points into this object's pages, so it must not outlive it. The row count is the
    // caller's claim and may exceed what the fields hold.
    CatalogueTable Table(int rowCount) const { return CatalogueTable{fields_, rowCount, count_}; }

private:
    uint8_t* pages_ = nullptr;
    const int16_t* fields_ = nullptr;
    int count_ = 0;
};

TEST(CatalogueRows, ShortFixedTableIsCheckedBeforeItsKindsAreRead) {
    // One whole fixed row, then a row cut after its EventFlags: its kinds
    // would lie past the end.
    const FieldsBeforeAGuardPage shortRow({25001, 2000, 0, 0, 22, 0, 6000, 0, 25100, 2001, 1, 0});
    EXPECT_EQ(CodeOf(FindRowByCode(shortRow.Table(2), RowForm::Fixed, 0)), 0);
    EXPECT_EQ(CodeOf(FindRowByCode(shortRow.Table(2), RowForm::Fixed, 1)), -1);
    EXPECT_EQ(CodeOf(FindRowByMenuId(shortRow.Table(2), RowForm::Fixed, 25100)), -1);
    // With 4 fields even the first row is incomplete, and its first kind, field 4, would be the
    // first read on the guard page.
    const FieldsBeforeAGuardPage header({25001, 2000, 0, 0});
    EXPECT_EQ(CodeOf(FindRowByCode(header.Table(1), RowForm::Fixed, 0)), -1);
}

}  // namespace
