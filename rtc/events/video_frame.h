// One converted frame: ARGB pixels (bytes B, G, R, A), rows top to bottom
// with no gap between them.
#pragma once

#include <cstdint>
#include <memory>

// An owned byte buffer of a fixed size; empty frames own no bytes.
struct PixelBuffer {
    std::unique_ptr<uint8_t[]> bytes;
    uint32_t size = 0;

    // Null bytes (and size 0) when `size` is 0 or the memory is not there.
    static PixelBuffer allocate(uint32_t size);
    bool usable() const { return size == 0 || bytes != nullptr; }
};

struct VideoFrame {
    PixelBuffer pixels;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t byteLength = 0;  // width x height x 4, the size of pixels
};
