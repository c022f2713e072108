// Packed I420 pictures (Y, then U, then V, chroma rows of (width + 1) / 2
// bytes), the engine's record for them, and a plain BT.601 limited-range
// reference of what their ARGB conversion must give.
#pragma once

#include "alirtc_sdk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace frames {

struct I420Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bytes;

    size_t chromaStride() const { return size_t(width / 2 + width % 2); }
    size_t chromaRows() const { return size_t(height / 2 + height % 2); }
    size_t uOffset() const { return size_t(width) * size_t(height); }
    size_t vOffset() const { return uOffset() + chromaStride() * chromaRows(); }

    // The engine's record for it; the bytes must outlive the delivery.
    AliRtcVideoDataSample sample(int32_t rotation = 0) {
        AliRtcVideoDataSample s{};
        s.format = AliRtcVideoFormatI420;
        s.bufferType = AliRtcBufferTypeRawData;
        s.data = bytes.empty() ? nullptr : bytes.data();
        s.dataLen = bytes.size();
        s.strideY = width;
        s.strideU = s.strideV = static_cast<int>(chromaStride());
        s.width = width;
        s.height = height;
        s.rotation = rotation;
        return s;
    }
};

using Plane = std::function<uint8_t(int x, int y)>;

// Fills luma per pixel and chroma per 2x2 block.
inline I420Picture makePicture(int32_t width, int32_t height, const Plane& y, const Plane& u,
                               const Plane& v) {
    I420Picture p;
    p.width = width;
    p.height = height;
    p.bytes.assign(p.vOffset() + p.chromaStride() * p.chromaRows(), 0);
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) p.bytes[size_t(row) * width + col] = y(col, row);
    const size_t stride = p.chromaStride();
    for (int row = 0; row < (height + 1) / 2; ++row) {
        for (int col = 0; col < (width + 1) / 2; ++col) {
            const size_t at = size_t(row) * stride + col;
            p.bytes[p.uOffset() + at] = u(col, row);
            p.bytes[p.vOffset() + at] = v(col, row);
        }
    }
    return p;
}

// One flat colour, told apart by its luma.
inline I420Picture flatPicture(int32_t width, int32_t height, uint8_t luma) {
    return makePicture(
        width, height, [=](int, int) { return luma; }, [](int, int) { return uint8_t(128); },
        [](int, int) { return uint8_t(128); });
}

// Luma, blue and red difference all varying across the picture.
inline I420Picture gradientPicture(int32_t width, int32_t height) {
    return makePicture(
        width, height, [](int x, int y) { return uint8_t(16 + (x * 7 + y * 13) % 220); },
        [](int x, int y) { return uint8_t(16 + (x * 37 + y * 11) % 224); },
        [](int x, int y) { return uint8_t(240 - (x * 19 + y * 29) % 224); });
}

inline uint8_t clampByte(double value) {
    return static_cast<uint8_t>(std::lround(std::min(255.0, std::max(0.0, value))));
}

// Bytes B, G, R, A per pixel, rows top to bottom.
inline std::vector<uint8_t> referenceArgb(const I420Picture& p) {
    std::vector<uint8_t> argb(size_t(p.width) * size_t(p.height) * 4);
    const size_t stride = p.chromaStride();
    for (int row = 0; row < p.height; ++row) {
        for (int col = 0; col < p.width; ++col) {
            const double y = p.bytes[size_t(row) * p.width + col] - 16.0;
            const size_t at = size_t(row / 2) * stride + size_t(col / 2);
            const double u = p.bytes[p.uOffset() + at] - 128.0;
            const double v = p.bytes[p.vOffset() + at] - 128.0;
            uint8_t* px = &argb[(size_t(row) * p.width + col) * 4];
            px[0] = clampByte(1.164 * y + 2.018 * u);
            px[1] = clampByte(1.164 * y - 0.813 * v - 0.391 * u);
            px[2] = clampByte(1.164 * y + 1.596 * v);
            px[3] = 255;
        }
    }
    return argb;
}

// Index of the first byte that differs by more than `tolerance`, or -1.
inline long firstMismatch(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected,
                          int tolerance) {
    if (actual.size() != expected.size()) return 0;
    // Equal bytes, the usual answer, at memcmp's speed: 4K frames are
    // compared in builds without optimization under the sanitizers.
    if (actual.empty() || std::memcmp(actual.data(), expected.data(), actual.size()) == 0) return -1;
    for (size_t i = 0; i < actual.size(); ++i) {
        if (std::abs(int(actual[i]) - int(expected[i])) > tolerance) return long(i);
    }
    return -1;
}

// Whether `argb` is the conversion of `picture`, within libyuv's rounding.
inline bool isConversionOf(const std::vector<uint8_t>& argb, const I420Picture& picture) {
    return firstMismatch(argb, referenceArgb(picture), 2) == -1;
}

}  // namespace frames
