// An instance's life and its display picture: creation from the stored
// settings, the rebuild of the resized and/or rotated copy, the hot spot
// derived through resizing and turning, and the angle.
#pragma once

#include <stdint.h>

#include "glimmet_records.h"

// Copies a stored EditStructure into the instance; fields that lie beyond
// the record's Size read as 0, and a name without its NUL within the record
// (or longer than 259 characters) is taken as no name.
void InitialiseInstance(GlimmetRunData* data, const void* editStructure, const CreationRecord* creation);
// Releases the picture Surfaces.
void ReleaseInstance(GlimmetRunData* data);

// Whether a resized copy of this size is kept (fewer than 4 194 304 pixels),
// computed without overflow.
bool ResizedCopyFits(int32_t width, int32_t height);

void RebuildDisplayPicture(GlimmetRunData* data, bool notify);
void ComputeHotSpot(GlimmetRunData* data);
void SetAngle(GlimmetRunData* data, int32_t degrees);
// Stores an angle already in 0 to 359 and rebuilds when it changed.
void ChangeAngle(GlimmetRunData* data, int32_t degrees);

// The object's direction (0 to 31) in degrees: direction x 11.25, truncated.
int32_t DirectionToDegrees(uint32_t direction);
// Once per frame: follow the direction while linked to it.
void FollowDirection(GlimmetRunData* data);

// Copies a file name into FileName. False (and nothing changed) when it has
// more than 259 characters.
bool StoreFileName(GlimmetRunData* data, const char* name);
