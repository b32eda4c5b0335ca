// Routine tables from plain functions.
//
// The run-time engine calls entry Code of an object's three tables with the
// instance first and a fixed number of 32-bit arguments after it, each
// routine removing them itself (__stdcall):
//
//   condition:  intptr_t (RunObjectData*, intptr_t param1, intptr_t param2)
//   action:     intptr_t (RunObjectData*, intptr_t param1, intptr_t param2), a 16-bit result
//   expression: intptr_t (RunObjectData*, intptr_t parameterRef)
//
// An object writes each event as a plain function of what it works on and of
// the parameters it reads, and names it in its tables through the adapters
// below; each adapter is a routine of exactly the table's type, so every
// routine keeps the convention and the argument bytes the host calls it
// with.
//
//   // What the functions work on, reached from the instance:
//   using Arrays = InstanceData<SortRunData>;
//
//   void SetElement(SortRunData* data, int32_t position, int32_t value);
//   void SortRange(SortRunData* data, int32_t from, int32_t to, SortOrder order);
//   int32_t ValueAt(const SortRunData* data, int32_t position);
//
//   const ActionRoutine ActionRoutines[] = {
//       Action<Arrays, SetElement>,                           // reads param1 and param2
//       Action<Arrays, SortRange, SortOrder::Increasing>,     // the order fixed by the table
//   };
//   const ExpressionRoutine ExpressionRoutines[] = {Expression<Arrays, ValueAt>};
//
// The function's signature says what the routine reads: after the target,
// one parameter per host parameter (none, one or two for a condition or an
// action; an expression reads its own through the host), then the values
// given in the table after the function, passed as they are. A host
// parameter arrives as the declared type: an integer or a colour takes the
// low 32 bits of the argument, a pointer (a file name) the argument itself.
//
// The target is a struct with a static Of(RunObjectData*) that returns a
// pointer to what the functions work on, or none when the instance has none
// (the Draw object's paper): the function is then not called and the
// routine returns the target's kActionWithout, kConditionWithout or
// kNumberWithout, or no text. A function whose first parameter is a
// reference gets the target itself. Targets derive from TargetResults and
// override the results their object gives.
//
// Results: an action's function returns nothing and the routine 0; a
// condition's returns its value (a bool gives 1 or 0); an expression's a
// number, or a text that stays valid after the call (a const char*). An
// expression whose text is one of the plug-in's strings uses
// StringExpression, which writes it into the buffer the host gives out.
//
// Order of work, as the host expects it: an expression reads all its
// parameters through GetExpressionParameter first, in order, before it asks
// for a string buffer or reaches its target, whatever its result will be.
#pragma once

#include <windows.h>
#include <stddef.h>
#include <stdint.h>

#include <tuple>
#include <type_traits>
#include <utility>

#include "plugin_module.h"
#include "records.h"

// The result of a routine whose target is missing, by kind. A target that
// may be missing overrides those its object's interface fixes.
struct TargetResults {
    static constexpr intptr_t kActionWithout = 0;
    static constexpr intptr_t kConditionWithout = 0;
    static constexpr intptr_t kNumberWithout = 0;
};

// The target of an object whose instance is its run-time data: the
// RunObjectData is the object's own record, ObjectHeader first.
template <typename RunData>
struct InstanceData : TargetResults {
    static RunData* Of(RunObjectData* instance) { return reinterpret_cast<RunData*>(instance); }
};

// What an action routine returns when it has done its work.
constexpr intptr_t kActionDone = 0;
// The longest text a StringExpression writes, its NUL included: the size of
// the buffer it asks the host for.
constexpr int kStringResultBuffer = 512;

namespace routine_detail {

template <typename Function>
struct Signature;
template <typename Result, typename Target, typename... Parameters>
struct Signature<Result (*)(Target, Parameters...)> {
    using ResultType = Result;
    using TargetType = Target;
    template <size_t I>
    using Parameter = std::tuple_element_t<I, std::tuple<Parameters...>>;
    static constexpr size_t kParameterCount = sizeof...(Parameters);
};

// How many of the function's parameters come from the host: all but the
// target and the values the table fixes.
template <auto Function, size_t FixedCount>
constexpr size_t HostParameterCount() {
    constexpr size_t declared = Signature<decltype(Function)>::kParameterCount;
    static_assert(declared >= FixedCount, "more values fixed than the function takes");
    return declared - FixedCount;
}

// A host value as the parameter type the function declares.
template <typename Parameter>
Parameter As(intptr_t value) {
    using Plain = std::remove_cv_t<Parameter>;
    if constexpr (std::is_pointer_v<Plain>) {
        return reinterpret_cast<Plain>(value);
    } else {
        static_assert(std::is_integral_v<Plain> || std::is_enum_v<Plain>, "a host parameter is a number or a pointer");
        static_assert(sizeof(Plain) <= sizeof(int32_t), "a host number has 32 bits");
        return static_cast<Plain>(static_cast<int32_t>(value));
    }
}

// The target as the function's first parameter takes it.
template <typename Declared, typename Reached>
decltype(auto) AsTarget(Reached* target) {
    if constexpr (std::is_reference_v<Declared>)
        return *target;
    else
        return target;
}

template <auto Function, auto... Fixed, typename Reached, size_t... I>
decltype(auto) Call(Reached* target, const intptr_t* values, std::index_sequence<I...>) {
    using Sig = Signature<decltype(Function)>;
    return Function(AsTarget<typename Sig::TargetType>(target), As<typename Sig::template Parameter<I>>(values[I])...,
                    Fixed...);
}

template <typename Result>
intptr_t ResultOf(Result result) {
    if constexpr (std::is_pointer_v<Result>)
        return reinterpret_cast<intptr_t>(result);
    else
        return intptr_t(result);
}

// Reads `count` expression parameters through the host, in order.
template <size_t Count>
struct ExpressionParameters {
    intptr_t values[Count > 0 ? Count : 1] = {};

    ExpressionParameters(RunObjectData* instance, intptr_t parameterRef) {
        for (size_t k = 0; k < Count; ++k) values[k] = ReadExpressionParameter(instance, parameterRef);
    }
};

// The text buffer the host gives out for an expression's result, or none.
inline char* RequestStringBuffer(RunObjectData* instance) {
    const RunHeader* run = reinterpret_cast<const ObjectHeader*>(instance)->RunHeader;
    if (!run || !run->GetStringBuffer) return nullptr;
    return reinterpret_cast<char*>(run->GetStringBuffer(instance, kStringResultBuffer, 0));
}

// String `id` of the plug-in in buffer: empty for 0, and as the string loader
// leaves it for a string the plug-in lacks.
inline void LoadPluginString(int32_t id, char* buffer) {
    buffer[0] = '\0';
    if (id > 0) LoadStringA(PluginModule(), UINT(id), buffer, kStringResultBuffer);
}

}  // namespace routine_detail

// A condition: the function's value, compared by the host or taken as true
// (nonzero) or false. Reads param1 and param2 as the function declares them.
template <typename Target, auto Function, auto... Fixed>
intptr_t __stdcall Condition(RunObjectData* instance, intptr_t param1, intptr_t param2) {
    constexpr size_t count = routine_detail::HostParameterCount<Function, sizeof...(Fixed)>();
    static_assert(count <= 2, "a condition has two parameters at most");
    const intptr_t values[2] = {param1, param2};
    auto* target = Target::Of(instance);
    if (!target) return Target::kConditionWithout;
    return routine_detail::ResultOf(
        routine_detail::Call<Function, Fixed...>(target, values, std::make_index_sequence<count>()));
}

// An action: the function does the work, the routine returns kActionDone.
template <typename Target, auto Function, auto... Fixed>
intptr_t __stdcall Action(RunObjectData* instance, intptr_t param1, intptr_t param2) {
    constexpr size_t count = routine_detail::HostParameterCount<Function, sizeof...(Fixed)>();
    static_assert(count <= 2, "an action has two parameters at most");
    static_assert(std::is_void_v<typename routine_detail::Signature<decltype(Function)>::ResultType>,
                  "an action's function returns nothing");
    const intptr_t values[2] = {param1, param2};
    auto* target = Target::Of(instance);
    if (!target) return Target::kActionWithout;
    routine_detail::Call<Function, Fixed...>(target, values, std::make_index_sequence<count>());
    return kActionDone;
}

// An expression: its parameters read first, then the function's number or
// text (a const char* that stays valid after the call; none is no text).
template <typename Target, auto Function, auto... Fixed>
intptr_t __stdcall Expression(RunObjectData* instance, intptr_t parameterRef) {
    constexpr size_t count = routine_detail::HostParameterCount<Function, sizeof...(Fixed)>();
    using Result = typename routine_detail::Signature<decltype(Function)>::ResultType;
    const routine_detail::ExpressionParameters<count> parameters(instance, parameterRef);
    auto* target = Target::Of(instance);
    if (!target) return std::is_pointer_v<Result> ? 0 : Target::kNumberWithout;
    return routine_detail::ResultOf(
        routine_detail::Call<Function, Fixed...>(target, parameters.values, std::make_index_sequence<count>()));
}

// An expression whose text is one of the plug-in's strings: after its
// parameters, it asks the host for a buffer (GetStringBuffer with
// kStringResultBuffer) and, when it got one, reaches its target; the
// function then gives the string's id, 0 for an empty text, or a negative
// value for no text. The text is cut to kStringResultBuffer - 1 characters.
// No buffer, no target or no text: the routine returns 0.
template <typename Target, auto Function, auto... Fixed>
intptr_t __stdcall StringExpression(RunObjectData* instance, intptr_t parameterRef) {
    constexpr size_t count = routine_detail::HostParameterCount<Function, sizeof...(Fixed)>();
    const routine_detail::ExpressionParameters<count> parameters(instance, parameterRef);
    char* buffer = routine_detail::RequestStringBuffer(instance);
    if (!buffer) return 0;
    auto* target = Target::Of(instance);
    if (!target) return 0;
    const int32_t id =
        routine_detail::Call<Function, Fixed...>(target, parameters.values, std::make_index_sequence<count>());
    if (id < 0) return 0;
    routine_detail::LoadPluginString(id, buffer);
    return reinterpret_cast<intptr_t>(buffer);
}
