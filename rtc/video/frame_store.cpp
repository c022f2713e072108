/*
 * Moves frames through a cycle: newFrame finds a buffer, the caller fills it, store queues the
 * frame, take or takeFitting moves it out, and recycle returns its buffer to the spares. Frames
 * change hands by move, so no picture bytes are copied here. Functions that let buffers go declare
 * their holder before the lock guard; locals are destroyed in reverse order, so the mutex is
 * released first and the memory freed after it.
 */
#include "video/frame_store.h"

#include <new>
#include <utility>

namespace mirelta::video {

FrameBuffer FrameBuffer::allocate(uint32_t size) {
    FrameBuffer buffer;
    if (size == 0) return buffer;
    buffer.bytes.reset(new (std::nothrow) uint8_t[size]);
    // The size is set only with bytes behind it, so a failed allocation leaves 0 and cannot upset
    // byte totals.
    if (buffer.bytes != nullptr) buffer.size = size;
    return buffer;
}

std::optional<VideoFrame> FrameStore::newFrame(const FrameLayout& layout) {
    VideoFrame frame;
    frame.layout = layout;
    // An empty frame needs no buffer, and must leave here: its null bytes would read as lack of
    // memory below.
    if (layout.pictureSize == 0) return frame;
    {
        std::lock_guard<std::mutex> lock(storeMutex);
        frame.picture = spares_.take(layout.pictureSize);
    }
    if (frame.picture.bytes == nullptr) frame.picture = FrameBuffer::allocate(layout.pictureSize);
    if (frame.picture.bytes == nullptr) return std::nullopt;
    return frame;
}

void FrameStore::store(const std::string& key, int32_t videoKind, VideoFrame frame) {
    SpareBuffers::Released released;  // freed after the lock
    std::lock_guard<std::mutex> lock(storeMutex);
    if (!isKeptKind(videoKind)) {
        // The kind is tested before it becomes an array index; a negative one would turn into a
        // huge size_t.
        spares_.give(std::move(frame.picture), released);
        return;
    }
    // What may fail for want of memory (the entry, room in the queue) comes
    // before anything is dropped: then the new frame goes, and the kept ones
    // stay as they were.
    Queue& queue = entries_[key].queues[static_cast<size_t>(videoKind)];
    queue.push_back(std::move(frame));
    // With two kept, the push makes three and one pass drops the front, leaving the two newest.
    while (queue.size() > kKeptPerQueue) {
        spares_.give(std::move(queue.front().picture), released);
        queue.pop_front();
    }
}

FrameStore::Queue* FrameStore::keptQueue(const std::string& key, int32_t videoKind) {
    if (!isKeptKind(videoKind)) return nullptr;
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    Queue& queue = it->second.queues[static_cast<size_t>(videoKind)];
    return queue.empty() ? nullptr : &queue;
}

std::optional<VideoFrame> FrameStore::take(const std::string& key, int32_t videoKind) {
    std::lock_guard<std::mutex> lock(storeMutex);
    Queue* queue = keptQueue(key, videoKind);
    if (queue == nullptr) return std::nullopt;
    VideoFrame frame = std::move(queue->front());
    queue->pop_front();
    return frame;
}

std::optional<VideoFrame> FrameStore::takeFitting(const std::string& key, int32_t videoKind, uint32_t width,
                                                  uint32_t height, std::optional<FrameFacts>& oldest) {
    oldest.reset();
    std::lock_guard<std::mutex> lock(storeMutex);
    Queue* queue = keptQueue(key, videoKind);
    if (queue == nullptr) return std::nullopt;
    const VideoFrame& front = queue->front();
    // Copied before the move below, and set even when the frame stays, so the caller learns which
    // size would fit.
    oldest = FrameFacts::of(front);
    const bool fits = front.layout.width == width && front.layout.height == height;
    // With 1280 x 720 at the front and 640 x 480 asked for, the frame stays; a 0 x 0 frame leaves
    // whatever size is asked, or it would block the queue.
    if (!fits && front.layout.byteLength > 0) return std::nullopt;
    VideoFrame frame = std::move(queue->front());
    queue->pop_front();
    return frame;
}

void FrameStore::recycle(VideoFrame frame) noexcept {
    SpareBuffers::Released released;
    std::lock_guard<std::mutex> lock(storeMutex);
    // The last user may have left while the frame was out.
    if (entries_.empty()) {
        // Sparing it now would hold memory that no user's frames need.
        released.add(std::move(frame.picture));
        return;
    }
    spares_.give(std::move(frame.picture), released);
}

void FrameStore::dropUser(const std::string& key) noexcept {
    decltype(entries_)::node_type dropped;
    SpareBuffers::Released released;
    std::lock_guard<std::mutex> lock(storeMutex);
    // Unlinks the node without freeing it; the user's frames go with `dropped`, after the lock,
    // and do not become spares.
    dropped = entries_.extract(key);
    if (entries_.empty()) spares_.releaseAll(released);
}

void FrameStore::clear() noexcept {
    // Frames freed after the lock, when an empty map can be had: some
    // libraries allocate even for that, and then they are freed under it.
    std::optional<Entries> dropped;
    try {
        dropped.emplace();
    } catch (...) {
    }
    SpareBuffers::Released released;
    std::lock_guard<std::mutex> lock(storeMutex);
    if (dropped) {
        dropped->swap(entries_);
    } else {
        entries_.clear();
    }
    spares_.releaseAll(released);
}

FrameStore::Usage FrameStore::usage() const {
    Usage usage;
    std::lock_guard<std::mutex> lock(storeMutex);
    // Counts users whose queues have run empty too, since taking a frame leaves the entry in
    // place.
    usage.entries = entries_.size();
    for (const auto& entry : entries_) {
        for (const Queue& queue : entry.second.queues) {
            usage.frames += queue.size();
            for (const VideoFrame& frame : queue) usage.frameBytes += frame.picture.size;
        }
    }
    usage.spares = spares_.count();
    usage.spareBytes = spares_.bytes();
    return usage;
}

}  // namespace mirelta::video
