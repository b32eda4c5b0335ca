// Placing a decoded picture into a Surface (picture.h).
#include "picture.h"

#include "morvane.h"

namespace MorvaneImpl {

int32_t PlacePicture(Surface* self, Surface* picture, int32_t resize) {
    const Storage* p = StorageOf(picture);
    if (!self || !p) return 0;
    const Storage* s = StorageOf(self);
    if (!s || (resize && (s->width != p->width || s->height != p->height))) {
        if (!Allocate(self, p->width, p->height, s ? s->depth : 24, s && s->depth == 8 ? s->palette : nullptr))
            return 0;
    }
    return Morvane::BlitRect(picture, self, 0, 0, 0, 0, p->width, p->height, BlitOpaque, EffectNone, 0, 0) ? 1 : 0;
}

}  // namespace MorvaneImpl
