// The Draw object's routine tables: entry n is the routine of the event
// whose code is n (draw_catalogue.h). Every plug-in keeps these names, with
// external linkage: the product check finds the tables by name to read each
// routine's code.
#pragma once

#include "draw_catalogue.h"
#include "records.h"

extern const ConditionRoutine ConditionRoutines[kDrawConditionCount];
extern const ActionRoutine ActionRoutines[kDrawActionCount];
extern const ExpressionRoutine ExpressionRoutines[kDrawExpressionCount];
