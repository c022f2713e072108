/*
 * Converts small frames directly on the calling thread and hands larger ones to the stripe pool,
 * with one callback for a single stripe and another for the whole frame. Both callbacks read the
 * same StripedFrame.
 */
#include "events/striped_conversion.h"

#include "core/stripe_pool.h"

#include <algorithm>

namespace {

struct StripedFrame {
    const uint8_t* data;
    const I420Layout* layout;
    uint8_t* argb;
    uint32_t rows;  // a stripe's: even; the last may be shorter
};

void convertStripe(const void* job, unsigned index) {
    const StripedFrame& f = *static_cast<const StripedFrame*>(job);
    const uint32_t top = index * f.rows;
    convertI420RowsToArgb(f.data, *f.layout, f.argb, top, std::min(f.rows, f.layout->height - top));
}

void convertWhole(const void* job, unsigned) {
    const StripedFrame& f = *static_cast<const StripedFrame*>(job);
    convertI420ToArgb(f.data, *f.layout, f.argb);
}

}  // namespace

void convertI420ToArgbStriped(const uint8_t* data, const I420Layout& layout, uint8_t* argb,
                              StripePool& pool) {
    if (uint64_t(layout.width) * layout.height < kStripedFromPixels) {
        convertI420ToArgb(data, layout, argb);
        return;
    }
    const uint32_t rows = stripeRows(layout.width);
    // Rounds up so the remainder gets a stripe: 720 rows at 64 each make 12, the last with 16.
    const unsigned stripes = (layout.height + rows - 1) / rows;
    // Lives on this stack, so run must not return while a stripe still reads it.
    const StripedFrame frame{data, &layout, argb, rows};
    pool.run(&convertStripe, &convertWhole, &frame, stripes);
}
