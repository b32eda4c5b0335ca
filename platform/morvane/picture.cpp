// Placing a decoded picture into a Surface (picture.h).
#include "picture.h"

#include "morvane.h"

namespace MorvaneImpl {

// Copies a decoded picture to the top left of a target Surface, after recreating the target if it
// has no storage or a resize asks for another size.
int32_t PlacedDepth(const Surface* self) {
    const Storage* s = StorageOf(self);
    return s ? s->depth : 24;
}

bool PrepareForPicture(Surface* self, int32_t width, int32_t height, int32_t resize) {
    if (!self) return false;
    const Storage* s = StorageOf(self);
    // A 10 x 10 target stays as it is for a 20 x 10 picture when resize is 0.
    if (s && !(resize && (s->width != width || s->height != height))) return true;
    return Allocate(self, width, height, PlacedDepth(self), s && s->depth == 8 ? s->palette : nullptr);
}

int32_t PlacePicture(Surface* self, Surface* picture, int32_t resize) {
    const Storage* p = StorageOf(picture);
    if (!p || !PrepareForPicture(self, p->width, p->height, resize)) return 0;
    return Morvane::BlitRect(picture, self, 0, 0, 0, 0, p->width, p->height, BlitOpaque, EffectNone, 0, 0) ? 1 : 0;
}

}  // namespace MorvaneImpl
