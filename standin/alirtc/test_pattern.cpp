#include "test_pattern.h"

#include <algorithm>
#include <cstring>

namespace alirtcstandin {

namespace {

struct Yuv {
    uint8_t y, u, v;
};

// SMPTE-style bars at 75%: white, yellow, cyan, green, magenta, red, blue, black.
const Yuv kBars[] = {{180, 128, 128}, {162, 44, 142}, {131, 156, 44}, {112, 72, 58},
                     {84, 184, 198},  {65, 100, 212}, {35, 212, 114}, {16, 128, 128}};
constexpr int kBarCount = sizeof kBars / sizeof kBars[0];

// Tint shifts can push chroma out of a byte's range, for example 212 + 47 = 259, which becomes 255
// instead of wrapping to 3.
uint8_t clampByte(int value) { return static_cast<uint8_t>(std::min(255, std::max(0, value))); }

}  // namespace

TestPattern::TestPattern(int width, int height, int tint, int format, int padding)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      tint_(tint),
      format_(format),
      padding_(std::max(0, padding)),
      chromaWidth_((width_ + 1) / 2),
      chromaHeight_((height_ + 1) / 2),
      barsY_(static_cast<size_t>(width_)),
      barsU_(static_cast<size_t>(chromaWidth_)),
      barsV_(static_cast<size_t>(chromaWidth_)) {
    const size_t lumaSize = static_cast<size_t>(width_) * height_;
    const size_t chromaSize = static_cast<size_t>(chromaWidth_) * chromaHeight_;
    planes_.assign(lumaSize + 2 * chromaSize, 16);

    // The form's planes, one after another, each row padded. A format the
    // engine does not know (sent to see it refused) gets the I420 layout.
    size_t rows[3] = {size_t(height_), size_t(chromaHeight_), size_t(chromaHeight_)};
    switch (format_) {
        case AliRtcVideoFormatBGRA:
            strides_[0] = width_ * 4 + padding_;
            rows[1] = rows[2] = 0;
            break;
        case AliRtcVideoFormatNV12:
        case AliRtcVideoFormatNV21:
            strides_[0] = width_ + padding_;
            strides_[1] = chromaWidth_ * 2 + padding_;
            rows[2] = 0;
            break;
        default:
            strides_[0] = width_ + padding_;
            strides_[1] = strides_[2] = chromaWidth_ + padding_;
            break;
    }
    size_t end = 0;
    for (size_t i = 0; i < 3; ++i) {
        offsets_[i] = end;
        end += static_cast<size_t>(strides_[i]) * rows[i];
    }
    pixels_.assign(std::max<size_t>(1, end), kFramePaddingByte);

    const int shiftU = (tint * 37) % 96 - 48;
    const int shiftV = (tint * 61) % 96 - 48;
    for (int x = 0; x < width_; ++x) barsY_[static_cast<size_t>(x)] = kBars[x * kBarCount / width_].y;
    for (int x = 0; x < chromaWidth_; ++x) {
        const Yuv& bar = kBars[std::min(kBarCount - 1, x * 2 * kBarCount / std::max(1, width_))];
        barsU_[static_cast<size_t>(x)] = clampByte(bar.u + shiftU);
        barsV_[static_cast<size_t>(x)] = clampByte(bar.v + shiftV);
    }
}

void TestPattern::draw(uint64_t frame) {
    if (width_ == 0 || height_ == 0) return;
    const size_t chromaStride = static_cast<size_t>(chromaWidth_);
    uint8_t* y = planes_.data();
    uint8_t* u = y + static_cast<size_t>(width_) * height_;
    uint8_t* v = u + chromaStride * chromaHeight_;
    for (int row = 0; row < height_; ++row) {
        std::memcpy(y + static_cast<size_t>(row) * width_, barsY_.data(), barsY_.size());
    }
    for (int row = 0; row < chromaHeight_; ++row) {
        std::memcpy(u + row * chromaStride, barsU_.data(), barsU_.size());
        std::memcpy(v + row * chromaStride, barsV_.data(), barsV_.size());
    }

    // The square runs left to right and comes back from the left edge; each
    // source starts it at a place of its own.
    const int side = std::max(2, std::min(width_, height_) / 4) & ~1;
    const int travel = std::max(1, width_ - side + 1);
    const int step = std::max(2, width_ / 40);
    const uint64_t phase = static_cast<uint64_t>(tint_ < 0 ? -tint_ : tint_) * 7;
    const uint64_t offset = (frame + phase) * static_cast<uint64_t>(step);
    const int left = static_cast<int>(offset % static_cast<uint64_t>(travel)) & ~1;
    const int top = std::max(0, (height_ - side) / 2) & ~1;
    const int right = std::min(width_, left + side);
    const int bottom = std::min(height_, top + side);
    for (int row = top; row < bottom; ++row) {
        std::memset(y + static_cast<size_t>(row) * width_ + left, 235, static_cast<size_t>(right - left));
    }
    const size_t chromaLeft = static_cast<size_t>(left / 2);
    const size_t chromaSpan =
        std::min(chromaStride - chromaLeft, static_cast<size_t>((right - left + 1) / 2));
    for (int row = top / 2; row < (bottom + 1) / 2; ++row) {
        std::memset(u + row * chromaStride + chromaLeft, 128, chromaSpan);
        std::memset(v + row * chromaStride + chromaLeft, 128, chromaSpan);
    }
    layOut();
}

void TestPattern::layOut() {
    const size_t w = static_cast<size_t>(width_);
    const size_t cw = static_cast<size_t>(chromaWidth_);
    const uint8_t* y = planes_.data();
    const uint8_t* u = y + w * height_;
    const uint8_t* v = u + cw * chromaHeight_;
    uint8_t* out = pixels_.data();
    if (format_ == AliRtcVideoFormatBGRA) {
        // BT.601 limited range in integers; the receiver converts nothing
        // back, so any fixed formula serves.
        for (int row = 0; row < height_; ++row) {
            uint8_t* px = out + static_cast<size_t>(row) * strides_[0];
            for (size_t x = 0; x < w; ++x) {
                const int c = 298 * (y[row * w + x] - 16);
                const size_t at = static_cast<size_t>(row / 2) * cw + x / 2;
                const int d = u[at] - 128;
                const int e = v[at] - 128;
                px[x * 4 + 0] = clampByte((c + 516 * d + 128) >> 8);
                px[x * 4 + 1] = clampByte((c - 100 * d - 208 * e + 128) >> 8);
                px[x * 4 + 2] = clampByte((c + 409 * e + 128) >> 8);
                px[x * 4 + 3] = 255;
            }
        }
        return;
    }
    for (int row = 0; row < height_; ++row) {
        std::memcpy(out + offsets_[0] + static_cast<size_t>(row) * strides_[0], y + row * w, w);
    }
    const bool interleaved = format_ == AliRtcVideoFormatNV12 || format_ == AliRtcVideoFormatNV21;
    for (int row = 0; row < chromaHeight_; ++row) {
        const uint8_t* uRow = u + row * cw;
        const uint8_t* vRow = v + row * cw;
        if (interleaved) {
            const bool uFirst = format_ == AliRtcVideoFormatNV12;
            uint8_t* c = out + offsets_[1] + static_cast<size_t>(row) * strides_[1];
            for (size_t x = 0; x < cw; ++x) {
                c[x * 2] = uFirst ? uRow[x] : vRow[x];
                c[x * 2 + 1] = uFirst ? vRow[x] : uRow[x];
            }
        } else {
            std::memcpy(out + offsets_[1] + static_cast<size_t>(row) * strides_[1], uRow, cw);
            std::memcpy(out + offsets_[2] + static_cast<size_t>(row) * strides_[2], vRow, cw);
        }
    }
}

AliRtcVideoDataSample TestPattern::sample(int64_t timeStampMs) {
    AliRtcVideoDataSample s{};
    // Copied as the int it is: any value, as another binary could send.
    std::memcpy(&s.format, &format_, sizeof format_);
    s.bufferType = AliRtcBufferTypeRawData;
    s.data = pixels_.data();
    s.dataLen = width_ > 0 && height_ > 0 ? pixels_.size() : 0;
    s.strideY = strides_[0];
    s.strideU = strides_[1];
    s.strideV = strides_[2];
    s.width = width_;
    s.height = height_;
    s.rotation = 0;
    s.timeStamp = timeStampMs;
    return s;
}

}  // namespace alirtcstandin
