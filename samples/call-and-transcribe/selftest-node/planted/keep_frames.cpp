// A leak planted in the native frame path, loaded before libyuv: one
// conversion in 64 keeps a copy of the luma it converted and never frees
// it, as a frame store that forgets to give a frame back would. The
// pictures stay right; only memory tells.
#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using Convert = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*, int, int,
                        int);

std::atomic<unsigned> conversions{0};
// Where the copies went: seen from outside, so that none is optimised away.
std::atomic<void*> lastKept{nullptr};

}  // namespace

extern "C" int I420ToARGB(const uint8_t* y, int strideY, const uint8_t* u, int strideU, const uint8_t* v,
                          int strideV, uint8_t* argb, int strideArgb, int width, int height) {
    // The extension's own libyuv, loaded by then; not in the global scope
    // the preload sees, so asked for by name.
    static const auto real =
        reinterpret_cast<Convert>(dlsym(dlopen("libyuv.so.0", RTLD_NOW | RTLD_NOLOAD), "I420ToARGB"));
    if (conversions.fetch_add(1) % 64 == 0 && width > 0 && height > 0) {
        const size_t rows = size_t(height < 0 ? -height : height);
        auto* kept = static_cast<uint8_t*>(std::malloc(size_t(width) * rows));
        for (size_t row = 0; kept != nullptr && row < rows; ++row) {
            std::memcpy(kept + row * size_t(width), y + row * size_t(strideY), size_t(width));
        }
        lastKept.store(kept);
    }
    return real(y, strideY, u, strideU, v, strideV, argb, strideArgb, width, height);
}
