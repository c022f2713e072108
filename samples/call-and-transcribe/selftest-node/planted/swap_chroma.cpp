// A fault planted in the native frame path, loaded before libyuv: the
// conversion the extension calls gets its U and V planes swapped, so every
// colour but the greys comes out wrong while sizes and byte counts stay right.
#include <dlfcn.h>

#include <cstdint>

namespace {

using Convert = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*, int, int,
                        int);

}  // namespace

extern "C" int I420ToARGB(const uint8_t* y, int strideY, const uint8_t* u, int strideU, const uint8_t* v,
                          int strideV, uint8_t* argb, int strideArgb, int width, int height) {
    // The extension's own libyuv, loaded by then; not in the global scope
    // the preload sees, so asked for by name.
    static const auto real =
        reinterpret_cast<Convert>(dlsym(dlopen("libyuv.so.0", RTLD_NOW | RTLD_NOLOAD), "I420ToARGB"));
    return real(y, strideY, v, strideV, u, strideU, argb, strideArgb, width, height);
}
