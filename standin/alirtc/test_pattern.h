// A moving test picture: colour bars tinted per source, with a bright
// square that moves across. Drawn as I420, then laid out in the form the
// source sends (I420, NV12, NV21 or BGRA) with every row of every plane
// padded by the bytes asked for. One buffer, drawn over for every frame.
#pragma once

#include "alirtc_sdk.h"
#include "alirtc_standin.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace alirtcstandin {

class TestPattern {
public:
    // `tint` tells sources apart: it turns the bars' hue. `padding` bytes
    // (0 or more) end every row of every plane, as a decoder's aligned rows do.
    // `format` is an AliRtcVideoFormat value, or any other int to send (with
    // I420's planes) as a format the engine does not know.
    TestPattern(int width, int height, int tint, int format = AliRtcVideoFormatI420, int padding = 0);

    // Draws frame number `frame` into the buffer.
    void draw(uint64_t frame);
    // The sample the engine hands over: points into the buffer, rotation 0.
    AliRtcVideoDataSample sample(int64_t timeStampMs);

    int width() const { return width_; }
    int height() const { return height_; }

private:
    void layOut();

    int width_;
    int height_;
    int tint_;
    int format_;
    int padding_;
    int chromaWidth_;
    int chromaHeight_;
    int strides_[3] = {};
    size_t offsets_[3] = {};
    // One row of bars per plane, copied into every row before the square.
    std::vector<uint8_t> barsY_;
    std::vector<uint8_t> barsU_;
    std::vector<uint8_t> barsV_;
    // The I420 picture, packed: Y, then U, then V.
    std::vector<uint8_t> planes_;
    // The frame as sent.
    std::vector<uint8_t> pixels_;
};

}  // namespace alirtcstandin
