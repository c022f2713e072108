#include "events/striped_conversion.h"

#include "core/stripe_pool.h"

#include <libyuv/convert_argb.h>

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
    const I420Layout& layout = *f.layout;
    const uint32_t top = index * f.stripeRows;
    const uint32_t rows = std::min(f.stripeRows, layout.height - top);
    const size_t width = layout.width;
    const size_t chromaTop = size_t(top / 2) * layout.chromaStride;
    const int stride = static_cast<int>(layout.chromaStride);
    libyuv::I420ToARGB(f.data + top * width, static_cast<int>(width),
                       f.data + layout.uOffset + chromaTop, stride,
                       f.data + layout.vOffset + chromaTop, stride, f.argb + top * width * 4,
                       static_cast<int>(width * 4), static_cast<int>(width),
                       static_cast<int>(rows));
}

}  // namespace

void convertI420ToArgbStriped(const uint8_t* data, const I420Layout& layout, uint8_t* argb,
                              StripePool& pool) {
    if (uint64_t(layout.width) * layout.height < kStripedFromPixels) {
        convertI420ToArgb(data, layout, argb);
        return;
    }
    const uint32_t wanted = pool.threads() * kStripesPerThread;
    // Rows per stripe rounded up to even; from that, how many stripes.
    uint32_t stripeRows = (layout.height + wanted - 1) / wanted;
    stripeRows += stripeRows % 2;
    const unsigned stripes = (layout.height + stripeRows - 1) / stripeRows;
    const StripedFrame frame{data, &layout, argb, stripeRows};
    if (!pool.share(&convertStripe, &frame, stripes)) convertI420ToArgb(data, layout, argb);
}
