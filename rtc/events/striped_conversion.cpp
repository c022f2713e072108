#include "events/striped_conversion.h"

#include "core/stripe_pool.h"

#include <algorithm>

namespace {

struct StripedFrame {
    const uint8_t* data;
    const I420Layout* layout;
    uint8_t* argb;
    uint32_t stripeRows;  // even; the last stripe may be shorter
};

void convertStripe(const void* job, unsigned index) {
    const StripedFrame& f = *static_cast<const StripedFrame*>(job);
    const uint32_t top = index * f.stripeRows;
    convertI420RowsToArgb(f.data, *f.layout, f.argb, top, std::min(f.stripeRows, f.layout->height - top));
}

}  // namespace

void convertI420ToArgbStriped(const uint8_t* data, const I420Layout& layout, uint8_t* argb,
                              StripePool& pool) {
    if (uint64_t(layout.width) * layout.height < kStripedFromPixels) {
        convertI420ToArgb(data, layout, argb);
        return;
    }
    // Rows per stripe rounded up to even; from that, how many stripes.
    uint32_t stripeRows = std::max<uint32_t>(2, kStripePixels / layout.width);
    stripeRows += stripeRows % 2;
    const unsigned stripes = (layout.height + stripeRows - 1) / stripeRows;
    const StripedFrame frame{data, &layout, argb, stripeRows};
    if (!pool.share(&convertStripe, &frame, stripes)) convertI420ToArgb(data, layout, argb);
}
