// Helpers over the host library's Surfaces that every object's image code
// may use.
#pragma once

#include <stdint.h>

#include "morvane.h"

// Gives the Surface storage of width x height in the prototype's format;
// true when the Surface then holds pixels.
bool CreateValidSurface(Surface* surface, int32_t width, int32_t height, Surface* prototype);
