// Buffers of frames that left the store, kept for the next frames of the
// same size so that a steady stream costs no allocation. Bounded in count and
// in bytes, the oldest pushed out first. Not locked: the frame store calls it
// under its own lock, and frees what comes out only after releasing it.
// Nothing here allocates, so no step of the store can fail halfway in it.
#pragma once

#include "video/video_frame.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace mirelta::video {

class SpareBuffers {
public:
    static constexpr size_t kMaxCount = 4;
    // Four 1080p pictures.
    static constexpr uint64_t kMaxBytes = 4ull * 1920 * 1080 * 3 / 2;

    // Buffers that came out, to be freed once the lock is released. It has
    // room for all that one step of the store lets go; any beyond are freed
    // at once.
    class Released {
    public:
        void add(FrameBuffer buffer) noexcept;

    private:
        std::array<FrameBuffer, kMaxCount + 2> buffers_;
        size_t count_ = 0;
    };

    // A spare of exactly that size, or a buffer without bytes.
    FrameBuffer take(uint32_t size) noexcept;
    void give(FrameBuffer buffer, Released& released) noexcept;
    void releaseAll(Released& released) noexcept;

    size_t count() const { return count_; }
    uint64_t bytes() const { return bytes_; }

private:
    FrameBuffer removeAt(size_t index) noexcept;

    std::array<FrameBuffer, kMaxCount> buffers_;  // oldest first
    size_t count_ = 0;
    uint64_t bytes_ = 0;
};

}  // namespace mirelta::video
