// The conditions, actions and expressions of the Glimmet object: their
// routine tables (indexed by code) and what each routine does.
#pragma once

#include <stdint.h>

#include "glimmet_catalogue.h"
#include "glimmet_data.h"

// The routines' work, by name.
void NewPicture(GlimmetRunData* data, const char* fileName);
void SetHotSpot(GlimmetRunData* data, int32_t x, int32_t y);
void SetSize(GlimmetRunData* data, int32_t width, int32_t height);
void SetSemiRatio(GlimmetRunData* data, int32_t ratio);
void FlipPicture(GlimmetRunData* data, bool horizontal);
void LinkToDirection(GlimmetRunData* data);
void UnlinkFromDirection(GlimmetRunData* data);
void AngleTowards(GlimmetRunData* data, int32_t x, int32_t y);
void SetOffset(GlimmetRunData* data, int32_t value, bool horizontal);
void SetResizeMode(GlimmetRunData* data, bool resample);
void SetWrapMode(GlimmetRunData* data, bool on);
// The coefficient handed to the blits for a ratio of 0 to 100.
int32_t SemiCoefficientOf(int32_t ratio);
