/*
 * Finds the icon bitmap in the plug-in module and copies it as a packed DIB, sized from its own
 * header but capped at the resource's length.
 */
#include "icon.h"

#include <string.h>
#include <windows.h>

#include "plugin_module.h"

uint32_t PackedIconSize(const void* bitmapInfoHeader) {
    const BITMAPINFOHEADER* header = static_cast<const BITMAPINFOHEADER*>(bitmapInfoHeader);
    const uint32_t width = uint16_t(header->biWidth);
    const uint32_t height = uint16_t(header->biHeight);
    const uint32_t bits = header->biBitCount;
    const uint32_t palette = bits <= 8 ? 4u << bits : 0;
    // Rows are padded to 4 bytes. A 32 x 32 bitmap at 4 bits has 16-byte rows, so 512 pixel bytes,
    // plus 64 of palette and 40 of header: 616.
    const uint32_t pixels = (((bits * width + 31) / 32 * 4) * height) % 65536;
    return 40 + palette + pixels;
}

int32_t CopyIconResource(void* iconBuffer) {
    HMODULE module = PluginModule();
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(kIconBitmapId), MAKEINTRESOURCEA(2) /* RT_BITMAP */);
    if (!found) return -1;
    HGLOBAL loaded = LoadResource(module, found);
    if (!loaded) return -1;
    const void* bits = LockResource(loaded);
    // The length is checked first because PackedIconSize reads header fields.
    if (!bits || SizeofResource(module, found) < sizeof(BITMAPINFOHEADER)) return -1;
    const uint32_t size = PackedIconSize(bits);
    // Never read past the resource, whatever its header claims.
    const uint32_t available = SizeofResource(module, found);
    memcpy(iconBuffer, bits, size <= available ? size : available);
    return 0;
}
