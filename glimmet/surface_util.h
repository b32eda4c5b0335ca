// Small helpers over the host library's Surface life cycle, shared by the
// object's image code.
#pragma once

#include <stdint.h>

#include "morvane.h"
#include "surface_scope.h"

// Gives the Surface storage of width x height in the prototype's format;
// true when the Surface then holds pixels.
bool CreateValidSurface(Surface* surface, int32_t width, int32_t height, Surface* prototype);
