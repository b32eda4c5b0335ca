// The Glimmet object's routine tables: entry n is the routine of the event
// whose code is n (glimmet_catalogue.h). Every plug-in keeps these names,
// with external linkage: the product check finds the tables by name to read
// each routine's code.
#pragma once

#include "glimmet_catalogue.h"
#include "records.h"

extern const ConditionRoutine ConditionRoutines[kGlimmetConditionCount];
extern const ActionRoutine ActionRoutines[kGlimmetActionCount];
extern const ExpressionRoutine ExpressionRoutines[kGlimmetExpressionCount];
