// The Draw object's conditions, actions and expressions: routine tables for
// the run-time engine and catalogue rows for the editor.
#pragma once

#include <stdint.h>

#include "records.h"

enum : uint16_t { DrawConditionCount = 2, DrawActionCount = 47, DrawExpressionCount = 15 };

extern const ConditionRoutine ConditionRoutines[DrawConditionCount];
extern const ActionRoutine ActionRoutines[DrawActionCount];
extern const ExpressionRoutine ExpressionRoutines[DrawExpressionCount];

// An action's result: done, or 0xFFFF when it needs a paper the instance
// does not have.
enum : intptr_t { ActionDone = 0, ActionFailed = 0xFFFF };
