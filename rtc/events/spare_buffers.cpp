/*
 * Recycles frame buffers by exact size, with bytes_ kept equal to the sum of the sizes held.
 */
#include "events/spare_buffers.h"

#include <utility>

FrameBuffer SpareBuffers::take(uint32_t size) {
    for (auto it = buffers_.begin(); it != buffers_.end(); ++it) {
        if (it->size == size) {
            FrameBuffer buffer = std::move(*it);
            buffers_.erase(it);
            // The size is read from the local buffer, since erase has invalidated the iterator.
            bytes_ -= buffer.size;
            return buffer;
        }
    }
    return FrameBuffer();
}

void SpareBuffers::give(FrameBuffer buffer, Released& released) {
    if (buffer.bytes == nullptr) return;
    // Once added, it would push out every other spare and then itself.
    if (buffer.size > kMaxBytes) {
        released.push_back(std::move(buffer));
        return;
    }
    bytes_ += buffer.size;
    buffers_.push_back(std::move(buffer));
    // A fifth small buffer pushes out the first.
    while (buffers_.size() > kMaxCount || bytes_ > kMaxBytes) {
        bytes_ -= buffers_.front().size;
        released.push_back(std::move(buffers_.front()));
        buffers_.pop_front();
    }
}

void SpareBuffers::releaseAll(Released& released) {
    for (FrameBuffer& buffer : buffers_) released.push_back(std::move(buffer));
    buffers_.clear();
    bytes_ = 0;
}
