// Where the planes of an engine frame lie, and whether it can be converted
// without reading past what the engine handed over. The engine gives a
// format, a stride per plane and a length, but no plane offsets: the planes
// are taken to follow one another, each `stride` x its rows long (Y, then U
// and V, or Y then the interleaved chroma; BGRA is one plane).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace mirelta::video {

// The forms a frame is kept in; the values are the engine's format codes.
enum class PixelForm : int32_t { Bgra = 0, I420 = 1, Nv21 = 2, Nv12 = 3 };

// The engine's record, as far as the layout depends on it.
struct FrameRecord {
    int32_t format = 1;
    int32_t bufferType = 0;  // 0: raw bytes in memory
    bool hasData = false;
    uint64_t dataLength = 0;
    int32_t strides[3] = {};  // Y (or BGRA), U (or interleaved chroma), V
    int32_t width = 0;
    int32_t height = 0;
};

// Why a record is not taken.
enum class Refusal {
    None,
    Format,      // not BGRA, I420, NV12 or NV21
    BufferType,  // not raw bytes in memory
    Size,        // negative, or an ARGB frame beyond 32-bit lengths
    Strides,     // a row shorter than the picture's width
    Length,      // the planes reach past the given length
    NoData,
};

// Words for a diagnostic line.
const char* refusalText(Refusal refusal);

struct FrameLayout {
    PixelForm form = PixelForm::I420;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t byteLength = 0;   // of the ARGB frame
    uint32_t pictureSize = 0;  // of the planes as kept, from the first byte to the end of the last plane
    uint32_t strides[3] = {};  // as in the record; unused planes 0
    uint32_t offsets[3] = {};  // of each plane from the first byte
};

struct LayoutOrRefusal {
    std::optional<FrameLayout> layout;
    Refusal refusal = Refusal::None;
};

// The layout of a record, or why it is refused. An empty frame (width or
// height 0) reads nothing, so neither its strides nor its length matter.
LayoutOrRefusal frameLayout(const FrameRecord& record);

// Packed I420 (strides width and (width + 1) / 2) of that size; nothing when
// the size is refused.
std::optional<FrameLayout> packedI420Layout(int32_t width, int32_t height);

// Where the ARGB rows of a frame go: the image's row 0 at `first`, each next
// row `stride` bytes on (more than the width's 4 bytes a pixel for padded
// rows, negative for rows stored bottom-up).
struct ArgbRows {
    uint8_t* first;
    ptrdiff_t stride;
};

// Rows with no gap, top to bottom.
inline ArgbRows packedRows(uint8_t* argb, const FrameLayout& layout) {
    return ArgbRows{argb, ptrdiff_t(layout.width) * 4};
}

// Converts the picture at `data` (pictureSize bytes) into `argb`
// (byteLength bytes, rows with no gap): B, G, R, A bytes, alpha 255. Nothing
// is read or written for an empty frame.
void convertToArgb(const uint8_t* data, const FrameLayout& layout, uint8_t* argb);

// The same for `rows` rows from row `top`, which must be even so that the
// rows read chroma rows of their own; `argb` is the whole frame's.
void convertRowsToArgb(const uint8_t* data, const FrameLayout& layout, uint8_t* argb, uint32_t top,
                       uint32_t rows);
void convertRowsToArgb(const uint8_t* data, const FrameLayout& layout, const ArgbRows& argb, uint32_t top,
                       uint32_t rows);

}  // namespace mirelta::video
