// Buffers of frames that left the store, kept for the next frames of the
// same size so that a steady stream costs no allocation. Bounded in count and
// in bytes, the oldest pushed out first. Not locked: the frame store calls it
// under its own lock, and frees what comes out only after releasing it.
#pragma once

#include "events/video_frame.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class SpareBuffers {
public:
    static constexpr size_t kMaxCount = 4;
    // Four 1080p pictures.
    static constexpr uint64_t kMaxBytes = 4ull * 1920 * 1080 * 3 / 2;

    // Buffers that came out, to be freed once the lock is released.
    using Released = std::vector<FrameBuffer>;

    // A spare of exactly that size, or a buffer without bytes.
    FrameBuffer take(uint32_t size);
    void give(FrameBuffer buffer, Released& released);
    void releaseAll(Released& released);

    size_t count() const { return buffers_.size(); }
    uint64_t bytes() const { return bytes_; }

private:
    std::deque<FrameBuffer> buffers_;  // oldest first
    uint64_t bytes_ = 0;
};
