// The Draw object's conditions, actions and expressions: the routine tables
// for the run-time engine (their codes in draw_catalogue.h).
#pragma once

#include <stdint.h>

#include "draw_catalogue.h"
#include "records.h"

// An action's result: done, or 0xFFFF when it needs a paper the instance
// does not have.
enum : intptr_t { ActionDone = 0, ActionFailed = 0xFFFF };
