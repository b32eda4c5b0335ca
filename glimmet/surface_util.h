// Small helpers over the host library's Surface life cycle, shared by the
// object's image code.
#pragma once

#include <stdint.h>

#include "morvane.h"

// Gives the Surface storage of width x height in the prototype's format;
// true when the Surface then holds pixels.
bool CreateValidSurface(Surface* surface, int32_t width, int32_t height, Surface* prototype);

// A Surface constructed in heap memory of our own (for the one-row and
// one-column conversion Surfaces), with storage; none on failure.
Surface* NewHeapSurface(int32_t width, int32_t height, Surface* prototype);
void DeleteHeapSurface(Surface* surface);

// Deletes a Surface made with NewSurface and clears the reference.
void DeleteOwnedSurface(Surface*& surface);
