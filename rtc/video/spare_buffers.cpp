/*
 * Keeps the spares packed at the front of a fixed array, in order of arrival, with count_ and
 * bytes_ kept in step by give and removeAt. Slots from count_ on are ignored, whatever size they
 * still show.
 */
#include "video/spare_buffers.h"

#include <utility>

namespace mirelta::video {

void SpareBuffers::Released::add(FrameBuffer buffer) noexcept {
    if (count_ < buffers_.size()) buffers_[count_++] = std::move(buffer);
}

FrameBuffer SpareBuffers::removeAt(size_t index) noexcept {
    FrameBuffer buffer = std::move(buffers_[index]);
    for (size_t i = index + 1; i < count_; ++i) buffers_[i - 1] = std::move(buffers_[i]);
    --count_;
    bytes_ -= buffer.size;
    return buffer;
}

FrameBuffer SpareBuffers::take(uint32_t size) noexcept {
    for (size_t i = 0; i < count_; ++i) {
        if (buffers_[i].size == size) return removeAt(i);
    }
    return FrameBuffer();
}

void SpareBuffers::give(FrameBuffer buffer, Released& released) noexcept {
    if (buffer.bytes == nullptr) return;
    // Must go first: the loop below would empty the list and still find no room. A buffer of
    // exactly kMaxBytes is kept, alone.
    if (buffer.size > kMaxBytes) {
        released.add(std::move(buffer));
        return;
    }
    // Room first, in count and in bytes; it always fits an empty list.
    while (count_ == kMaxCount || bytes_ + buffer.size > kMaxBytes) released.add(removeAt(0));
    bytes_ += buffer.size;
    buffers_[count_++] = std::move(buffer);
}

// Goes from the last slot down, so that removeAt has nothing to shift.
void SpareBuffers::releaseAll(Released& released) noexcept {
    while (count_ > 0) released.add(removeAt(count_ - 1));
    bytes_ = 0;
}

}  // namespace mirelta::video
