/*
 * Cuts a large frame into stripes of whole rows and has the pool convert them, while a smaller one
 * is converted directly on the calling thread. The stripes share one read-only job record, and
 * each writes ARGB rows of its own, so they need no lock among themselves.
 */
#include "video/striped_conversion.h"

#include "threading/stripe_pool.h"

#include <algorithm>

namespace mirelta::video {

namespace {

struct StripedFrame {
    const uint8_t* data;
    const FrameLayout* layout;
    ArgbRows argb;
    uint32_t rows;  // a stripe's: even; the last may be shorter
};

void convertStripe(const void* job, unsigned index) {
    const StripedFrame& f = *static_cast<const StripedFrame*>(job);
    // For 1280 x 720 a stripe has 26 rows, which makes 28 stripes; the last starts at row 702 and
    // gets the remaining 18.
    const uint32_t top = index * f.rows;
    convertRowsToArgb(f.data, *f.layout, f.argb, top, std::min(f.rows, f.layout->height - top));
}

void convertWhole(const void* job, unsigned) {
    const StripedFrame& f = *static_cast<const StripedFrame*>(job);
    convertRowsToArgb(f.data, *f.layout, f.argb, 0, f.layout->height);
}

}  // namespace

void convertToArgbStriped(const uint8_t* data, const FrameLayout& layout, uint8_t* argb,
                          threading::StripePool& pool) {
    convertToArgbStriped(data, layout, packedRows(argb, layout), pool);
}

void convertToArgbStriped(const uint8_t* data, const FrameLayout& layout, const ArgbRows& argb,
                          threading::StripePool& pool) {
    if (layout.byteLength == 0) return;
    if (uint64_t(layout.width) * layout.height < kStripedFromPixels) {
        convertRowsToArgb(data, layout, argb, 0, layout.height);
        return;
    }
    const uint32_t rows = stripeRows(layout.width);
    const unsigned stripes = (layout.height + rows - 1) / rows;
    // Lives on this stack frame and points to the caller's layout, so no stripe may outlast the
    // run call.
    const StripedFrame frame{data, &layout, argb, rows};
    pool.run(&convertStripe, &convertWhole, &frame, stripes);
}

}  // namespace mirelta::video
