/*
 * Works out where the Y, U and V planes of a picture lie, refuses sizes whose conversion would
 * read past its end, and hands the planes to libyuv. The conversions check nothing themselves:
 * they rely on a layout that i420Layout returned and on a row range inside the frame.
 */
#include "video/i420_layout.h"

#include <libyuv/convert_argb.h>

#include <cstddef>
#include <limits>

namespace mirelta::video {

std::optional<I420Layout> i420Layout(int32_t width, int32_t height) {
    if (width < 0 || height < 0) return std::nullopt;
    const uint64_t w = static_cast<uint64_t>(width);
    const uint64_t h = static_cast<uint64_t>(height);
    // Cannot overflow: two factors below 2^31, times 4, stay below 2^64. The 32-bit casts further
    // down rely on the check that follows.
    const uint64_t byteLength = w * h * 4;
    // libyuv takes the ARGB stride as an int.
    if (byteLength > std::numeric_limits<uint32_t>::max() ||
        w * 4 > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    I420Layout layout;
    layout.width = static_cast<uint32_t>(w);
    layout.height = static_cast<uint32_t>(h);
    layout.byteLength = static_cast<uint32_t>(byteLength);
    layout.uOffset = static_cast<uint32_t>(w * h);
    layout.vOffset = static_cast<uint32_t>(w * h * 5 / 4);
    layout.chromaStride = static_cast<uint32_t>(w / 2);
    const uint64_t pictureSize = w * h * 3 / 2;
    layout.pictureSize = static_cast<uint32_t>(pictureSize);
    // Leaves before the check below, where a height of 0 would make chromaRows - 1 wrap around.
    if (byteLength == 0) return layout;

    const uint64_t chromaRows = (h + 1) / 2;
    const uint64_t chromaRead = (w + 1) / 2;
    const uint64_t lastRow = (chromaRows - 1) * layout.chromaStride;
    // Testing V is enough, as U has the same shape and starts no later. For 4 x 3, V starts at 15,
    // its last row at 2 more, and 2 samples are read: 19 > 18, refused. For 2 x 3 it is 7 + 1 + 1
    // = 9 of 9, accepted.
    if (layout.vOffset + lastRow + chromaRead > pictureSize) return std::nullopt;
    return layout;
}

void convertI420ToArgb(const uint8_t* data, const I420Layout& layout, uint8_t* argb) {
    if (layout.byteLength == 0) return;
    convertI420RowsToArgb(data, layout, argb, 0, layout.height);
}

void convertI420RowsToArgb(const uint8_t* data, const I420Layout& layout, uint8_t* argb, uint32_t top,
                           uint32_t rows) {
    convertI420RowsToArgb(data, layout, packedRows(argb, layout), top, rows);
}

void convertI420RowsToArgb(const uint8_t* data, const I420Layout& layout, const ArgbRows& argb, uint32_t top,
                           uint32_t rows) {
    const size_t width = layout.width;
    // Two picture rows share a chroma row: at width 8, top 6 starts luma at 48 and chroma at 3 x 4
    // = 12. An odd top of 3 would pair rows 3 and 4 with chroma row 1, though row 4 belongs to row
    // 2.
    const size_t chromaTop = size_t(top / 2) * layout.chromaStride;
    const int stride = static_cast<int>(layout.chromaStride);
    // libyuv steps from row to row by the stride, so a negative one walks
    // the rows of a bottom-up bitmap.
    libyuv::I420ToARGB(data + top * width, static_cast<int>(width), data + layout.uOffset + chromaTop, stride,
                       data + layout.vOffset + chromaTop, stride, argb.first + ptrdiff_t(top) * argb.stride,
                       static_cast<int>(argb.stride), static_cast<int>(width), static_cast<int>(rows));
}

}  // namespace mirelta::video
