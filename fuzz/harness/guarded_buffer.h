// A buffer whose last byte touches a page that cannot be read, so that a
// read past its end faults at once, also inside libraries that were not
// built with a sanitizer (libyuv's row functions).
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzzing {

class GuardedBuffer {
public:
    explicit GuardedBuffer(size_t size);
    ~GuardedBuffer();
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    void* mapping_ = nullptr;
    size_t mappingSize_ = 0;
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace fuzzing
