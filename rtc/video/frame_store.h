// The frames kept for ActionScript: per user id three FIFO queues (video
// kinds 0, 1, 2) of at most two frames each, the oldest dropped first.
// Buffers of taken and dropped frames serve again as spares while any user
// has an entry; with the last entry gone they are freed. Every step holds
// storeMutex briefly (it guards the entries and the spares); copying and
// converting happen outside it.
#pragma once

#include "thread_annotations.h"
#include "video/spare_buffers.h"
#include "video/video_frame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

namespace mirelta::video {

class FrameStore {
public:
    static constexpr size_t kKinds = 3;
    static constexpr size_t kKeptPerQueue = 2;

    FrameStore() = default;
    FrameStore(const FrameStore&) = delete;
    FrameStore& operator=(const FrameStore&) = delete;

    static bool isKeptKind(int32_t videoKind) { return videoKind >= 0 && videoKind < int32_t(kKinds); }

    // A frame of that layout whose picture is yet to be written: a spare
    // buffer of the same size when there is one, else a new one. Nothing
    // when the memory is not there.
    std::optional<VideoFrame> newFrame(const FrameLayout& layout);

    // Appends the frame to its queue, then drops the oldest while more than
    // two are kept. A kind outside 0..2 is not kept (the buffer is spared).
    // Throws std::bad_alloc when there is no memory for the entry or the
    // queue: the frame is not kept, and the store is as it was (but for a
    // new, empty entry).
    void store(const std::string& key, int32_t videoKind, VideoFrame frame);

    // The oldest frame of that queue, removed; nothing when there is none.
    // Creates no entry.
    std::optional<VideoFrame> take(const std::string& key, int32_t videoKind);

    // As take, for a bitmap of width x height: the oldest frame is removed
    // when it has that size or is empty (no bitmap fits one), else it stays
    // kept. `oldest` gets what the oldest frame is, when there is one.
    std::optional<VideoFrame> takeFitting(const std::string& key, int32_t videoKind, uint32_t width,
                                          uint32_t height, std::optional<FrameFacts>& oldest);

    // Hands back a frame that left the store; its buffer may serve again.
    void recycle(VideoFrame frame) noexcept;

    void dropUser(const std::string& key) noexcept;
    void clear() noexcept;

    struct Usage {
        size_t entries = 0;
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
    using Entries = std::map<std::string, FrameQueues>;

    // The non-empty queue of a kept kind.
    Queue* keptQueue(const std::string& key, int32_t videoKind) REQUIRES(storeMutex);

    mutable fre::Mutex storeMutex;
    Entries entries_ GUARDED_BY(storeMutex);  // bytewise order of std::string
    SpareBuffers spares_ GUARDED_BY(storeMutex);
};

}  // namespace mirelta::video
