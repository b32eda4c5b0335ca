// The colours the Glimmet tests paint their source pictures with.
#pragma once

#include <stdint.h>

#include "morvane.h"

namespace glimmet_test {

// A distinct, non-zero colour for each position of a small picture.
inline Colour Distinct(int32_t x, int32_t y) { return 0x00203040u + Colour(x) * 0x00000011u + Colour(y) * 0x00001300u; }

}  // namespace glimmet_test
