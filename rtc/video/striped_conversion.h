// The conversion of a large frame in horizontal stripes run by the stripe
// pool, into the same ARGB bytes, for every form a frame is kept in. Every
// stripe starts on an even row, so it reads chroma rows of its own, and the
// bytes equal those of one convertToArgb for every size.
#pragma once

#include "video/frame_layout.h"

#include <cstdint>

namespace mirelta::threading {
class StripePool;
}

namespace mirelta::video {

// Below this many pixels handing stripes over costs more than it saves.
constexpr uint64_t kStripedFromPixels = 1280 * 720;

// About this many pixels a stripe: a few microseconds each, so that the
// runtime thread, which takes every stripe left, waits little for the last
// one a worker runs.
constexpr uint32_t kStripePixels = 32 * 1024;

// Rows of each stripe of a frame `width` (> 0) wide: about kStripePixels,
// rounded up to even; the last stripe may be shorter.
constexpr uint32_t stripeRows(uint32_t width) {
    const uint32_t rows = kStripePixels / width < 2 ? 2 : kStripePixels / width;
    return rows + rows % 2;
}

// As convertToArgb; in stripes across the pool from kStripedFromPixels
// on.
void convertToArgbStriped(const uint8_t* data, const FrameLayout& layout, uint8_t* argb,
                          threading::StripePool& pool);
// The same into rows of any stride and order (a bitmap's storage). Every
// stripe is done when it returns.
void convertToArgbStriped(const uint8_t* data, const FrameLayout& layout, const ArgbRows& argb,
                          threading::StripePool& pool);

}  // namespace mirelta::video
