// The frames kept for ActionScript: per user id three FIFO queues (video
// kinds 0, 1, 2) of at most two frames each, the oldest dropped first.
// Buffers of taken and dropped frames are kept as a few spares, so that
// frames of a steady size cost no allocation. Every step holds storeMutex
// briefly; converting and copying happen outside it.
#pragma once

#include "events/video_frame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class FrameStore {
public:
    static constexpr size_t kKinds = 3;
    static constexpr size_t kKeptPerQueue = 2;
    static constexpr size_t kSpareBuffers = 4;

    FrameStore() = default;
    FrameStore(const FrameStore&) = delete;
    FrameStore& operator=(const FrameStore&) = delete;

    static bool isKeptKind(int32_t videoKind) {
        return videoKind >= 0 && videoKind < int32_t(kKinds);
    }

    // A frame of that size whose pixels are yet to be written: a spare
    // buffer of the same size when there is one, else a new one. Its pixels
    // are not usable when the memory is not there.
    VideoFrame newFrame(uint32_t width, uint32_t height, uint32_t byteLength);

    // Appends the frame to its queue, first dropping the oldest while two or
    // more are kept. A kind outside 0..2 is not kept (the buffer is spared).
    void store(const std::string& key, int32_t videoKind, VideoFrame frame);

    // The oldest frame of that queue, removed; nothing when there is none.
    // Creates no entry.
    std::optional<VideoFrame> take(const std::string& key, int32_t videoKind);

    // Hands back a frame that left the store; its buffer may serve again.
    void recycle(VideoFrame frame);

    void dropUser(const std::string& key);
    void clear();

    struct Usage {
        size_t frames = 0;
        uint64_t frameBytes = 0;
        size_t spares = 0;
        uint64_t spareBytes = 0;
    };
    Usage usage() const;

private:
    using Queue = std::deque<VideoFrame>;
    struct FrameQueues {
        std::array<Queue, kKinds> queues;
    };

    // Callers hold storeMutex. Returns the spare pushed out, if any, so that
    // it is freed after the lock is released.
    PixelBuffer spareLocked(PixelBuffer buffer);

    mutable std::mutex storeMutex;
    std::map<std::string, FrameQueues> entries_;  // bytewise order of std::string
    std::deque<PixelBuffer> spares_;              // oldest first
};
