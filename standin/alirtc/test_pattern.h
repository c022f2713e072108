// A moving I420 test picture: colour bars tinted per source, with a bright
// square that moves across. One buffer, drawn over for every frame.
#pragma once

#include "alirtc_sdk.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace alirtcstandin {

class TestPattern {
public:
    // `tint` tells sources apart: it turns the bars' hue.
    TestPattern(int width, int height, int tint);

    // Draws frame number `frame` into the buffer.
    void draw(uint64_t frame);
    // The sample the engine hands over: points into the buffer, rotation 0.
    VideoSample sample(int64_t timeStampMs);

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    int tint_;
    int chromaWidth_;
    int chromaHeight_;
    size_t uOffset_;
    size_t vOffset_;
    // One row of bars per plane, copied into every row before the square.
    std::vector<uint8_t> barsY_;
    std::vector<uint8_t> barsU_;
    std::vector<uint8_t> barsV_;
    std::vector<uint8_t> pixels_;
};

}  // namespace alirtcstandin
