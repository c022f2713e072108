// The conversion of a large frame in horizontal stripes run by the stripe
// pool, into the same ARGB bytes. Every stripe starts on an even row, so it
// reads chroma rows of its own, and the bytes equal those of one
// convertI420ToArgb for every size.
#pragma once

#include "events/i420_layout.h"

#include <cstdint>

class StripePool;

// Below this many pixels handing stripes over costs more than it saves.
constexpr uint64_t kStripedFromPixels = 1280 * 720;

// Stripes per thread that may run them: small enough that the runtime
// thread can take up those a busy worker has not claimed.
constexpr unsigned kStripesPerThread = 4;

// As convertI420ToArgb; in stripes across the pool from kStripedFromPixels
// on, unless the pool leaves the frame to this thread.
void convertI420ToArgbStriped(const uint8_t* data, const I420Layout& layout, uint8_t* argb,
                              StripePool& pool);
