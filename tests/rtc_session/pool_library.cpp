// A library of the stripe pool alone, loaded and unloaded by the unload
// test to see what the pool's workers do when the library goes under them.
#include "core/stripe_pool.h"

#include <atomic>

#if defined(_WIN32)
#define POOL_EXPORT extern "C" __declspec(dllexport)
#else
#define POOL_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

void countPart(const void* job, unsigned) {
    static_cast<std::atomic<unsigned>*>(const_cast<void*>(job))->fetch_add(1);
}

}  // namespace

// Runs a job of `parts` parts; answers how many ran, or 0 when the pool
// left the job to the caller.
POOL_EXPORT unsigned poolShare(unsigned parts) {
    std::atomic<unsigned> ran{0};
    return stripePool().share(&countPart, &ran, parts) ? ran.load() : 0;
}
