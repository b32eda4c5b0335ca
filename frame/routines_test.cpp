// The routine adapters, called as the run-time engine calls a table's
// entries: what each reads, in which order, and what it returns, with and
// without a target.
#include "routines.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// An instance as the host lays it out: the ObjectHeader (whose RunHeader
// answers the expression parameters and string buffers) and the object's
// own fields.
struct ProbeData {
    ObjectHeader Header;
    int32_t Value;
};

// What the host and the functions saw, in order.
std::vector<std::string> g_log;
std::deque<intptr_t> g_parameters;
char g_buffer[kStringResultBuffer + 16];
bool g_giveBuffer = true;

intptr_t __stdcall GiveParameter(RunObjectData*, intptr_t kind, intptr_t) {
    g_log.push_back("parameter " + std::to_string(kind));
    const intptr_t value = g_parameters.front();
    g_parameters.pop_front();
    return value;
}

intptr_t __stdcall GiveBuffer(RunObjectData*, intptr_t size, intptr_t) {
    g_log.push_back("buffer " + std::to_string(size));
    return g_giveBuffer ? reinterpret_cast<intptr_t>(g_buffer) : 0;
}

// The instance itself is the target; reaching it is logged.
struct Probe : TargetResults {
    static ProbeData* Of(RunObjectData* instance) {
        g_log.push_back("target");
        return reinterpret_cast<ProbeData*>(instance);
    }
};

// A target the instance does not have, with results of its own.
struct Missing {
    static constexpr intptr_t kActionWithout = 0xFFFF;
    static constexpr intptr_t kConditionWithout = 7;
    static constexpr intptr_t kNumberWithout = -1;
    static ProbeData* Of(RunObjectData*) {
        g_log.push_back("target");
        return nullptr;
    }
};

enum class Side { Left, Right };

void Store(ProbeData* data, int32_t value) {
    g_log.push_back("store " + std::to_string(value));
    data->Value = value;
}
void StoreSum(ProbeData& data, int32_t a, int32_t b) { data.Value = a + b; }
void StoreName(ProbeData* data, const char* name, Side side) {
    g_log.push_back(std::string(name) + (side == Side::Left ? " left" : " right"));
    data->Value = 1;
}
bool IsPositive(const ProbeData* data) { return data->Value > 0; }
int32_t ValueOf(const ProbeData* data) { return data->Value; }
uint32_t ColourOf(const ProbeData*) { return 0xFFFFFFFFu; }
const char* NameOf(const ProbeData*) { return "name"; }
int32_t Difference(const ProbeData* data, int32_t a, int32_t b) {
    g_log.push_back("difference");
    return data->Value + a - b;
}
int32_t TextIdOf(const ProbeData* data, int32_t id) { return id + data->Value; }

// The first `count` characters of string 7002: the ten digits over and over.
std::string Digits(size_t count) {
    std::string digits;
    for (size_t k = 0; k < count; ++k) digits += char('0' + k % 10);
    return digits;
}

class RoutinesTest : public ::testing::Test {
protected:
    RoutinesTest() {
        run.GetExpressionParameter = GiveParameter;
        run.GetStringBuffer = GiveBuffer;
        data.Header.RunHeader = &run;
        g_log.clear();
        g_parameters.clear();
        g_giveBuffer = true;
        SetPluginModule(GetModuleHandleA(nullptr));
    }
    RunObjectData* Instance() { return reinterpret_cast<RunObjectData*>(&data); }

    RunHeader run{};
    ProbeData data{};
};

TEST_F(RoutinesTest, ActionsReadTheParametersTheFunctionDeclares) {
    // A host argument is 32 bits: an integer takes the low half of the slot.
    const intptr_t highBitsSet = intptr_t(uintptr_t(0x5) | (sizeof(intptr_t) > 4 ? ~uintptr_t(0xFFFFFFFF) : 0));
    EXPECT_EQ((Action<Probe, Store>(Instance(), highBitsSet, 99)), kActionDone);
    EXPECT_EQ(data.Value, 5);

    EXPECT_EQ((Action<Probe, StoreSum>(Instance(), -3, 10)), kActionDone);  // the target by reference
    EXPECT_EQ(data.Value, 7);

    const char* name = "picture.bmp";
    EXPECT_EQ((Action<Probe, StoreName, Side::Right>(Instance(), reinterpret_cast<intptr_t>(name), 0)), kActionDone);
    EXPECT_EQ(g_log, (std::vector<std::string>{"target", "store 5", "target", "target", "picture.bmp right"}));
}

TEST_F(RoutinesTest, ConditionsAndExpressionsReturnTheFunctionsValue) {
    data.Value = -2;
    EXPECT_EQ((Condition<Probe, IsPositive>(Instance(), 0, 0)), 0);
    EXPECT_EQ((Condition<Probe, ValueOf>(Instance(), 0, 0)), -2);  // a negative value stays negative
    data.Value = 3;
    EXPECT_EQ((Condition<Probe, IsPositive>(Instance(), 0, 0)), 1);
    EXPECT_EQ((Expression<Probe, ValueOf>(Instance(), 0)), 3);
    EXPECT_EQ((Expression<Probe, ColourOf>(Instance(), 0)), intptr_t(0xFFFFFFFFu));  // a colour is not signed
    EXPECT_STREQ(reinterpret_cast<const char*>(Expression<Probe, NameOf>(Instance(), 0)), "name");
}

TEST_F(RoutinesTest, ExpressionsReadTheirParametersFirstAndInOrder) {
    data.Value = 100;
    g_parameters = {30, 8};
    EXPECT_EQ((Expression<Probe, Difference>(Instance(), 0)), 122);
    EXPECT_EQ(g_log, (std::vector<std::string>{"parameter 0", "parameter 0", "target", "difference"}));
}

TEST_F(RoutinesTest, AMissingTargetGivesItsResultsAndNothingIsCalled) {
    g_parameters = {1, 2, 3};
    EXPECT_EQ((Action<Missing, Store>(Instance(), 1, 0)), 0xFFFF);
    EXPECT_EQ((Condition<Missing, ValueOf>(Instance(), 0, 0)), 7);
    EXPECT_EQ((Expression<Missing, ValueOf>(Instance(), 0)), -1);
    EXPECT_EQ((Expression<Missing, NameOf>(Instance(), 0)), 0);  // no text
    EXPECT_EQ((Expression<Missing, Difference>(Instance(), 0)), -1);
    EXPECT_EQ((StringExpression<Missing, TextIdOf>(Instance(), 0)), 0);
    // The parameters are read all the same; no function ran.
    EXPECT_EQ(g_log, (std::vector<std::string>{"target", "target", "target", "target", "parameter 0", "parameter 0",
                                               "target", "parameter 0", "buffer 512", "target"}));
}

TEST_F(RoutinesTest, StringExpressionsWriteThePluginsStringIntoTheHostsBuffer) {
    const struct {
        const char* name;
        int32_t id;  // the parameter; the function adds the target's Value, 0
        bool giveBuffer;
        std::string text;  // "(none)" for a routine that returns no text
    } cases[] = {
        {"a string", 7001, true, "Passive"},
        {"the empty text", 0, true, ""},
        {"no text", -1, true, "(none)"},
        {"no buffer from the host", 7001, false, "(none)"},
        {"a long string cut to the buffer", 7002, true, Digits(kStringResultBuffer - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        memset(g_buffer, 'x', sizeof g_buffer);
        g_giveBuffer = c.giveBuffer;
        g_parameters = {c.id};
        const intptr_t result = StringExpression<Probe, TextIdOf>(Instance(), 0);
        EXPECT_EQ(result ? std::string(reinterpret_cast<const char*>(result)) : std::string("(none)"), c.text);
        if (result) { EXPECT_EQ(reinterpret_cast<const char*>(result), g_buffer); }
        const std::vector<std::string> reached = {"parameter 0", "buffer 512", "target"};
        EXPECT_EQ(g_log, c.giveBuffer ? reached : std::vector<std::string>(reached.begin(), reached.end() - 1));
    }
}

}  // namespace
