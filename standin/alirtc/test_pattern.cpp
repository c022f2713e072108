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

uint8_t clampByte(int value) { return static_cast<uint8_t>(std::min(255, std::max(0, value))); }

}  // namespace

TestPattern::TestPattern(int width, int height, int tint)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      tint_(tint),
      chromaWidth_((width_ + 1) / 2),
      chromaHeight_((height_ + 1) / 2),
      // Planes one after another, chroma rows of width / 2 as callers read
      // them; odd sizes get the extra column and row inside the buffer.
      uOffset_(static_cast<size_t>(width_) * height_),
      vOffset_(static_cast<size_t>(width_) * height_ * 5 / 4),
      barsY_(static_cast<size_t>(width_)),
      barsU_(static_cast<size_t>(chromaWidth_)),
      barsV_(static_cast<size_t>(chromaWidth_)) {
    const size_t chromaStride = static_cast<size_t>(width_ / 2);
    const size_t chromaSpan = chromaHeight_ > 0 ? (chromaHeight_ - 1) * chromaStride + chromaWidth_ : 0;
    pixels_.assign(std::max<size_t>(1, std::max(uOffset_, vOffset_) + chromaSpan), 16);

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
    uint8_t* y = pixels_.data();
    uint8_t* u = pixels_.data() + uOffset_;
    uint8_t* v = pixels_.data() + vOffset_;
    const size_t chromaStride = static_cast<size_t>(width_ / 2);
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
    for (int row = top / 2; row < (bottom + 1) / 2; ++row) {
        std::memset(u + row * chromaStride + left / 2, 128, static_cast<size_t>((right - left + 1) / 2));
        std::memset(v + row * chromaStride + left / 2, 128, static_cast<size_t>((right - left + 1) / 2));
    }
}

VideoSample TestPattern::sample(int64_t timeStampMs) {
    VideoSample s;
    s.data = pixels_.data();
    s.dataLength = static_cast<int32_t>(static_cast<int64_t>(width_) * height_ * 3 / 2);
    s.width = width_;
    s.height = height_;
    s.extraValue = 0;  // rotation
    s.timeStamp = timeStampMs;
    return s;
}

}  // namespace alirtcstandin
