// The editor's icon of an object: bitmap 400 of the plug-in, copied as a
// packed DIB (header, palette, pixels) into the host's buffer.
#pragma once

#include <stdint.h>

constexpr int kIconBitmapId = 400;

// Bytes a packed DIB with this information header takes: 40 + palette +
// pixels, the pixel count taken modulo 65536 as the host expects.
uint32_t PackedIconSize(const void* bitmapInfoHeader);

// Copies bitmap 400 into iconBuffer. 0 on success; -1 (and the buffer
// untouched) when the resource cannot be found or loaded.
int32_t CopyIconResource(void* iconBuffer);
