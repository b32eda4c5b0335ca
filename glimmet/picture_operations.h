// What the Glimmet object's events do to an instance: the conditions and
// expressions read it, the actions change it and, where what is drawn
// changes, rebuild its display picture and ask the host for a redraw.
#pragma once

#include <stdint.h>

#include "glimmet_records.h"

// The choices the routine tables fix for an action.
enum class Axis { Horizontal, Vertical };
enum class ResizeMode { Fast, Resample };
enum class WrapAround { On, Off };
// Where a preset puts the hot spot, in pixels of the picture as read.
enum class HotSpotColumn { Left, Centre, Right };
enum class HotSpotRow { Top, Centre, Bottom };

// --- a new picture: the one way an instance changes its file ---------------

// Loads the named file in place of the picture. The same name (case
// ignored) changes nothing; a name longer than 259 characters is refused
// (cut, it could name another file); none is taken as "".
void NewPicture(GlimmetRunData* data, const char* fileName);
// The system's file-open dialog, owned by the application's window; a
// confirmed file becomes the picture as through NewPicture.
void SelectNewPicture(GlimmetRunData* data);

// --- actions -----------------------------------------------------------------

void SetHotSpot(GlimmetRunData* data, int32_t x, int32_t y);
void SetHotSpotPreset(GlimmetRunData* data, HotSpotColumn column, HotSpotRow row);
void SetSize(GlimmetRunData* data, int32_t width, int32_t height);
void SetSemiRatio(GlimmetRunData* data, int32_t ratio);
void FlipPicture(GlimmetRunData* data, Axis axis);
void LinkToDirection(GlimmetRunData* data);
void UnlinkFromDirection(GlimmetRunData* data);
void AngleTowards(GlimmetRunData* data, int32_t x, int32_t y);
void SetOffset(GlimmetRunData* data, int32_t value, Axis axis);
void SetResizeMode(GlimmetRunData* data, ResizeMode mode);
void SetWrapAround(GlimmetRunData* data, WrapAround wrap);

// The coefficient handed to the blits for a ratio of 0 to 100.
int32_t SemiCoefficientOf(int32_t ratio);

// --- conditions --------------------------------------------------------------

bool PictureIsLoaded(const GlimmetRunData* data);
bool IsFlippedHorizontally(const GlimmetRunData* data);
bool IsFlippedVertically(const GlimmetRunData* data);
bool IsWrapAroundOn(const GlimmetRunData* data);

// --- expressions -------------------------------------------------------------

// The instance's own FileName: the text stays valid after the call.
const char* PictureNameOf(const GlimmetRunData* data);
int32_t OriginalWidthOf(const GlimmetRunData* data);
int32_t OriginalHeightOf(const GlimmetRunData* data);
int32_t ResizedWidthOf(const GlimmetRunData* data);
int32_t ResizedHeightOf(const GlimmetRunData* data);
// The size of what is drawn: the display picture's, else the resized size.
int32_t ScreenWidthOf(const GlimmetRunData* data);
int32_t ScreenHeightOf(const GlimmetRunData* data);
int32_t HotSpotXOf(const GlimmetRunData* data);
int32_t HotSpotYOf(const GlimmetRunData* data);
int32_t AngleOf(const GlimmetRunData* data);
int32_t SemiRatioOf(const GlimmetRunData* data);
int32_t OffsetXOf(const GlimmetRunData* data);
int32_t OffsetYOf(const GlimmetRunData* data);
