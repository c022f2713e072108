// One kept frame: the engine's picture as received, in whichever form it
// came (one copy, made while the engine's sample is valid), and where its
// planes lie. It is
// converted to ARGB only when fetched, straight into the ByteArray.
#pragma once

#include "video/frame_layout.h"

#include <cstdint>
#include <memory>

namespace mirelta::video {

// Owned bytes of a fixed size; the picture of an empty frame owns none.
struct FrameBuffer {
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t size = 0;

    // Null bytes when the memory is not there (and when `size` is 0).
    static FrameBuffer allocate(uint32_t size);
};

struct VideoFrame {
    FrameBuffer picture;  // layout.pictureSize bytes
    FrameLayout layout;   // form, planes, and width, height, byteLength of the ARGB frame
    int32_t extra = 0;    // the engine's rotation sent with it
};

// What ActionScript is told of a frame: its size and extra value (the
// rotation).
struct FrameFacts {
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t extra = 0;

    static FrameFacts of(const VideoFrame& frame) {
        return FrameFacts{frame.layout.width, frame.layout.height, frame.extra};
    }
};

}  // namespace mirelta::video
