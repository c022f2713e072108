#include "events/frame_store.h"

#include <new>
#include <utility>

PixelBuffer PixelBuffer::allocate(uint32_t size) {
    PixelBuffer buffer;
    if (size == 0) return buffer;
    buffer.bytes.reset(new (std::nothrow) uint8_t[size]);
    if (buffer.bytes != nullptr) buffer.size = size;
    return buffer;
}

VideoFrame FrameStore::newFrame(uint32_t width, uint32_t height, uint32_t byteLength) {
    VideoFrame frame;
    frame.width = width;
    frame.height = height;
    frame.byteLength = byteLength;
    if (byteLength == 0) return frame;
    {
        std::lock_guard<std::mutex> lock(storeMutex);
        for (auto it = spares_.begin(); it != spares_.end(); ++it) {
            if (it->size == byteLength) {
                frame.pixels = std::move(*it);
                spares_.erase(it);
                return frame;
            }
        }
    }
    frame.pixels = PixelBuffer::allocate(byteLength);
    return frame;
}

PixelBuffer FrameStore::spareLocked(PixelBuffer buffer) {
    if (buffer.bytes == nullptr) return PixelBuffer();
    spares_.push_back(std::move(buffer));
    if (spares_.size() <= kSpareBuffers) return PixelBuffer();
    PixelBuffer pushedOut = std::move(spares_.front());
    spares_.pop_front();
    return pushedOut;
}

void FrameStore::store(const std::string& key, int32_t videoKind, VideoFrame frame) {
    PixelBuffer pushedOut;  // freed after the lock
    std::lock_guard<std::mutex> lock(storeMutex);
    FrameQueues& entry = entries_[key];
    if (!isKeptKind(videoKind)) {
        pushedOut = spareLocked(std::move(frame.pixels));
        return;
    }
    Queue& queue = entry.queues[static_cast<size_t>(videoKind)];
    while (queue.size() >= kKeptPerQueue) {
        pushedOut = spareLocked(std::move(queue.front().pixels));
        queue.pop_front();
    }
    queue.push_back(std::move(frame));
}

std::optional<VideoFrame> FrameStore::take(const std::string& key, int32_t videoKind) {
    if (!isKeptKind(videoKind)) return std::nullopt;
    std::lock_guard<std::mutex> lock(storeMutex);
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    Queue& queue = it->second.queues[static_cast<size_t>(videoKind)];
    if (queue.empty()) return std::nullopt;
    VideoFrame frame = std::move(queue.front());
    queue.pop_front();
    return frame;
}

void FrameStore::recycle(VideoFrame frame) {
    PixelBuffer pushedOut;
    {
        std::lock_guard<std::mutex> lock(storeMutex);
        pushedOut = spareLocked(std::move(frame.pixels));
    }
}

void FrameStore::dropUser(const std::string& key) {
    decltype(entries_)::node_type dropped;
    {
        std::lock_guard<std::mutex> lock(storeMutex);
        dropped = entries_.extract(key);
    }
}

void FrameStore::clear() {
    decltype(entries_) dropped;
    decltype(spares_) droppedSpares;
    {
        std::lock_guard<std::mutex> lock(storeMutex);
        dropped.swap(entries_);
        droppedSpares.swap(spares_);
    }
}

FrameStore::Usage FrameStore::usage() const {
    Usage usage;
    std::lock_guard<std::mutex> lock(storeMutex);
    for (const auto& entry : entries_) {
        for (const Queue& queue : entry.second.queues) {
            usage.frames += queue.size();
            for (const VideoFrame& frame : queue) usage.frameBytes += frame.pixels.size;
        }
    }
    usage.spares = spares_.size();
    for (const PixelBuffer& spare : spares_) usage.spareBytes += spare.size;
    return usage;
}
