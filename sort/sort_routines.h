// The Sort object's routine tables: entry n is the routine of the event
// whose code is n (sort_catalogue.h). Every plug-in keeps these names, with
// external linkage: the product check finds the tables by name to read each
// routine's code.
#pragma once

#include "records.h"
#include "sort_catalogue.h"

extern const ConditionRoutine ConditionRoutines[kSortConditionCount];
extern const ActionRoutine ActionRoutines[kSortActionCount];
extern const ExpressionRoutine ExpressionRoutines[kSortExpressionCount];
