/*
 * Checks the description of a raw video frame and converts accepted frames to four-byte ARGB
 * pixels with libyuv. frameLayout() turns a record into either a layout, which says where each
 * plane starts and how far apart its rows lie, or the reason for refusing it. The conversions read
 * through that layout and check no bounds again, so they need one that frameLayout() accepted,
 * together with the data it described. Nothing is kept between calls.
 */
#include "video/frame_layout.h"

#include <libyuv/convert_argb.h>

#include <limits>

namespace mirelta::video {

namespace {

constexpr uint64_t kMax32 = std::numeric_limits<uint32_t>::max();

// Guards the cast to PixelForm in frameLayout(), so its range has to follow the enumerators.
bool isForm(int32_t format) { return format >= 0 && format <= 3; }

// The rows of each plane and the bytes a row must hold.
struct Plane {
    uint64_t rows = 0;
    uint64_t rowBytes = 0;
};

}  // namespace

const char* refusalText(Refusal refusal) {
    switch (refusal) {
        case Refusal::None: return "taken";
        case Refusal::Format: return "format not BGRA, I420, NV12 or NV21";
        case Refusal::BufferType: return "buffer not raw data";
        case Refusal::Size: return "size out of range";
        case Refusal::Strides: return "a stride shorter than a row";
        case Refusal::Length: return "planes longer than the data";
        case Refusal::NoData: return "no data";
    }
    // Reached by a value no case names; with no default in the switch, compilers can warn about an
    // enumerator left out.
    return "refused";
}

LayoutOrRefusal frameLayout(const FrameRecord& record) {
    LayoutOrRefusal result;
    if (!isForm(record.format)) {
        result.refusal = Refusal::Format;
        return result;
    }
    if (record.bufferType != 0) {
        result.refusal = Refusal::BufferType;
        return result;
    }
    // Must come before the casts below, which would turn -1 into a huge unsigned width.
    if (record.width < 0 || record.height < 0) {
        result.refusal = Refusal::Size;
        return result;
    }
    const uint64_t w = static_cast<uint64_t>(record.width);
    const uint64_t h = static_cast<uint64_t>(record.height);
    // Cannot wrap: two sides of at most 2^31 - 1 give a product that, times 4, still stays below
    // 2^64.
    const uint64_t byteLength = w * h * 4;
    // libyuv takes the ARGB stride as an int.
    if (byteLength > kMax32 || w * 4 > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
        result.refusal = Refusal::Size;
        return result;
    }
    FrameLayout layout;
    layout.form = static_cast<PixelForm>(record.format);
    layout.width = static_cast<uint32_t>(w);
    layout.height = static_cast<uint32_t>(h);
    layout.byteLength = static_cast<uint32_t>(byteLength);
    // An empty picture is accepted before strides, length and data are looked at, so it may come
    // without any; convertToArgb() returns early for it.
    if (byteLength == 0) {
        result.layout = layout;
        return result;
    }

    // Chroma covers 2 x 2 pixels, the last column and row of an odd size
    // included.
    const uint64_t cw = (w + 1) / 2;
    const uint64_t ch = (h + 1) / 2;
    Plane planes[3];
    switch (layout.form) {
        case PixelForm::Bgra: planes[0] = {h, w * 4}; break;
        case PixelForm::I420:
            planes[0] = {h, w};
            planes[1] = {ch, cw};
            planes[2] = {ch, cw};
            break;
        case PixelForm::Nv12:
        case PixelForm::Nv21:
            planes[0] = {h, w};
            planes[1] = {ch, cw * 2};
            break;
    }
    // Planes lie one after another, each taking its full stride for every row, the last included.
    // I420 of 4 x 2 with strides 4, 2, 2 gets offsets 0, 8 and 10 and ends at 12.
    uint64_t end = 0;
    for (size_t i = 0; i < 3; ++i) {
        if (planes[i].rows == 0) continue;
        const int32_t stride = record.strides[i];
        // The sign is tested first, as a negative stride cast to unsigned would pass for a very
        // long row.
        if (stride < 0 || static_cast<uint64_t>(stride) < planes[i].rowBytes) {
            result.refusal = Refusal::Strides;
            return result;
        }
        layout.strides[i] = static_cast<uint32_t>(stride);
        layout.offsets[i] = static_cast<uint32_t>(end);
        end += static_cast<uint64_t>(stride) * planes[i].rows;
        // Checked after each plane, so that the next offset fits its 32 bits.
        if (end > kMax32) {
            result.refusal = Refusal::Length;
            return result;
        }
    }
    if (end > record.dataLength) {
        result.refusal = Refusal::Length;
        return result;
    }
    if (!record.hasData) {
        result.refusal = Refusal::NoData;
        return result;
    }
    layout.pictureSize = static_cast<uint32_t>(end);
    result.layout = layout;
    return result;
}

std::optional<FrameLayout> packedI420Layout(int32_t width, int32_t height) {
    FrameRecord record;
    record.format = static_cast<int32_t>(PixelForm::I420);
    record.hasData = true;
    record.width = width;
    record.height = height;
    record.strides[0] = width;
    // Rounds up as (width + 1) / 2 would, but without overflowing at the largest int; a negative
    // width is refused before the strides are read.
    record.strides[1] = record.strides[2] = width / 2 + width % 2;
    // No data exists yet to measure against, so only the 32-bit limit on the planes' end can
    // refuse the length.
    record.dataLength = std::numeric_limits<uint64_t>::max();
    return frameLayout(record).layout;
}

void convertToArgb(const uint8_t* data, const FrameLayout& layout, uint8_t* argb) {
    if (layout.byteLength == 0) return;
    convertRowsToArgb(data, layout, argb, 0, layout.height);
}

void convertRowsToArgb(const uint8_t* data, const FrameLayout& layout, uint8_t* argb, uint32_t top,
                       uint32_t rows) {
    convertRowsToArgb(data, layout, packedRows(argb, layout), top, rows);
}

// Both data and argb.first stand for the whole picture, not the stripe; top is applied to each
// here. For the forms with chroma top must be even: from row 3, libyuv would pair rows 3 and 4 on
// chroma row 1, though row 4 belongs to chroma row 2. The caller keeps top + rows within the
// height.
void convertRowsToArgb(const uint8_t* data, const FrameLayout& layout, const ArgbRows& argb, uint32_t top,
                       uint32_t rows) {
    const int width = static_cast<int>(layout.width);
    const int height = static_cast<int>(rows);
    const int s0 = static_cast<int>(layout.strides[0]);
    const int s1 = static_cast<int>(layout.strides[1]);
    const int s2 = static_cast<int>(layout.strides[2]);
    const uint8_t* y = data + layout.offsets[0] + size_t(top) * layout.strides[0];
    const uint8_t* c1 = data + layout.offsets[1] + size_t(top / 2) * layout.strides[1];
    const uint8_t* c2 = data + layout.offsets[2] + size_t(top / 2) * layout.strides[2];
    // libyuv steps from row to row by the stride, so a negative one walks
    // the rows of a bottom-up bitmap.
    uint8_t* out = argb.first + ptrdiff_t(top) * argb.stride;
    const int outStride = static_cast<int>(argb.stride);
    switch (layout.form) {
        case PixelForm::I420: libyuv::I420ToARGB(y, s0, c1, s1, c2, s2, out, outStride, width, height); break;
        case PixelForm::Nv12: libyuv::NV12ToARGB(y, s0, c1, s1, out, outStride, width, height); break;
        case PixelForm::Nv21: libyuv::NV21ToARGB(y, s0, c1, s1, out, outStride, width, height); break;
        case PixelForm::Bgra:
            // The engine's BGRA is B, G, R, A in memory: libyuv's ARGB. Its alpha
            // is not promised, and a kept frame is opaque.
            libyuv::ARGBCopy(y, s0, out, outStride, width, height);
            // Has to follow the copy, which brings the source's alpha along.
            for (int row = 0; row < height; ++row) {
                uint8_t* px = out + ptrdiff_t(row) * outStride;
                for (int x = 0; x < width; ++x) px[size_t(x) * 4 + 3] = 255;
            }
            break;
    }
}

}  // namespace mirelta::video
