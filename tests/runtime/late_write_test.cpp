// A planted fault that the sanitizer build must report: libyuv converting
// into a bitmap's pixels after the bitmap was released, as a stripe that
// outlived its release would. The runtime takes the pixels back at the
// release, so the write lands in freed memory; AddressSanitizer sees it only
// in a libyuv that it instruments.
#include "air_standin.h"

#include <gtest/gtest.h>
#include <libyuv/convert_argb.h>

#include <cstdint>
#include <vector>

namespace {

using airstandin::Value;

void convertAfterRelease() {
    constexpr int kWidth = 64, kHeight = 8;
    const std::vector<uint8_t> y(kWidth * kHeight, 100), u(kWidth * kHeight / 4, 120),
        v(kWidth * kHeight / 4, 140);
    airstandin::Ref bitmap = Value::newBitmapData(kWidth, kHeight, false, 0);
    airstandin::runAsCall([&] {
        FREObject handle = airstandin::handleFor(bitmap);
        FREBitmapData2 d{};
        if (FREAcquireBitmapData2(handle, &d) != FRE_OK) return;
        uint32_t* const pixels = d.bits32;
        const int stride = int(d.lineStride32) * 4;
        if (FREReleaseBitmapData(handle) != FRE_OK) return;
        libyuv::I420ToARGB(y.data(), kWidth, u.data(), kWidth / 2, v.data(), kWidth / 2,
                           reinterpret_cast<uint8_t*>(pixels), stride, kWidth, kHeight);
    });
}

TEST(LateWriteTest, LibyuvWritingIntoAReleasedBitmapIsReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The write is seen where libyuv makes it, in its row function.
    EXPECT_DEATH(convertAfterRelease(),
                 "AddressSanitizer: heap-use-after-free(.|\n)*WRITE of size [0-9]+(.|\n)*ToARGBRow_C");
}

}  // namespace
