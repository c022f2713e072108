/*
 * Writes one frame to disk as an 8-bit RGBA PNG through libpng. libpng reports an error by jumping
 * back to the setjmp, which skips the rest of the write block, so success, failure and a half-made
 * writer all meet at the same cleanup and the same fclose.
 */
#include "png_writer.h"

#include <png.h>

#include <cstdio>

bool writeArgbPng(const std::string& path, const std::vector<uint8_t>& bgra, uint32_t width,
                  uint32_t height) {
    // An exact size match keeps every row pointer below inside the buffer: 640 x 360 needs 921600
    // bytes.
    if (width == 0 || height == 0 || bgra.size() != static_cast<size_t>(width) * height * 4) {
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (png != nullptr && info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_set_bgr(png);  // the frame's bytes are B, G, R, A
        for (uint32_t row = 0; row < height; ++row) {
            png_write_row(png, bgra.data() + static_cast<size_t>(row) * width * 4);
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    // fclose comes first so that the file is closed whatever ok says; it also writes out what
    // stdio still buffers, so its failure fails the call.
    return std::fclose(file) == 0 && ok;
}
