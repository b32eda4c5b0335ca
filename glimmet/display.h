// Drawing an instance into the frame window's Surface, and the background
// the host asks the object to save under it and restore.
#pragma once

#include <stdint.h>

#include "glimmet_records.h"

void DisplayPicture(GlimmetRunData* data);
void SaveObjectBackground(GlimmetRunData* data);
void RestoreObjectBackground(GlimmetRunData* data);
void KillObjectBackground(GlimmetRunData* data);

// Draws the source resampled to width x height at (x, y) with the given
// blit settings, through a temporary Surface; when that Surface cannot be
// had, stretched by the host instead.
void ResampleBlit(Surface* source, int32_t sourceWidth, int32_t sourceHeight, Surface* destination, int32_t x,
                  int32_t y, int32_t width, int32_t height, int32_t mode, int32_t effect, int32_t effectParam);

// Where the top-left corner of what is drawn lies in window coordinates.
struct Placement {
    int32_t x;
    int32_t y;
};
Placement PlacementOf(const GlimmetRunData* data);

// A rectangle of the picture drawn at a place of the window; the pieces of
// a shifted display.
struct BlitPiece {
    int32_t destinationX, destinationY, destinationWidth, destinationHeight;
    int32_t sourceX, sourceY, sourceWidth, sourceHeight;
};
// The pieces that show a W x H picture drawn at (x0, y0) as dw x dh, shifted
// by the offsets (ox, oy); with wrap-around the offsets are already reduced
// into the picture. Returns how many pieces were written (at most 4); empty
// pieces are left out.
int32_t ShiftedPieces(int32_t x0, int32_t y0, int32_t pictureWidth, int32_t pictureHeight, int32_t displayWidth,
                      int32_t displayHeight, int32_t ox, int32_t oy, bool wrap, BlitPiece pieces[4]);
