// Where the planes of an engine frame lie and whether it can be converted
// safely. The engine lays the planes one after another: Y (width x height,
// stride width), U at width x height, V at width x height x 5 / 4, both
// chroma planes with stride width / 2; the picture is width x height x 3 / 2
// bytes in all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace mirelta::video {

struct I420Layout {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t byteLength = 0;   // of the ARGB frame
    uint32_t pictureSize = 0;  // of the I420 picture: width x height x 3 / 2
    uint32_t uOffset = 0;
    uint32_t vOffset = 0;
    uint32_t chromaStride = 0;
};

// Nothing when the sizes are negative, when the ARGB frame would not fit a
// 32-bit byte length, or when converting would read past the picture (the
// chroma rows of some odd sizes reach past it, as their stride is halved
// down while the conversion reads (width + 1) / 2 samples per row). That
// happens for an odd height only: with an even width of 4 or more, or an odd
// width not below the height (1 x 1, 3 x 3, 4 x 3, 5 x 3, ...); 2 x 1,
// 2 x 3, 1 x 3 or 3 x 5 stay inside.
std::optional<I420Layout> i420Layout(int32_t width, int32_t height);

// Where the ARGB rows of a frame go: the image's row 0 at `first`, each next
// row `stride` bytes on (more than the width's 4 bytes a pixel for padded
// rows, negative for rows stored bottom-up).
struct ArgbRows {
    uint8_t* first;
    ptrdiff_t stride;
};

// Rows with no gap, top to bottom.
inline ArgbRows packedRows(uint8_t* argb, const I420Layout& layout) {
    return ArgbRows{argb, ptrdiff_t(layout.width) * 4};
}

// Converts the picture at `data` (pictureSize bytes) into `argb`
// (byteLength bytes, rows with no gap). Nothing is read or written for an
// empty frame.
void convertI420ToArgb(const uint8_t* data, const I420Layout& layout, uint8_t* argb);

// The same for `rows` rows from row `top`, which must be even so that the
// rows read chroma rows of their own; `argb` is the whole frame's.
void convertI420RowsToArgb(const uint8_t* data, const I420Layout& layout, uint8_t* argb, uint32_t top,
                           uint32_t rows);
void convertI420RowsToArgb(const uint8_t* data, const I420Layout& layout, const ArgbRows& argb, uint32_t top,
                           uint32_t rows);

}  // namespace mirelta::video
