// A library of the stripe pool alone, loaded and unloaded by the unload
// test to see what the pool's workers do when the library goes under them.
#include "glue/export.h"
#include "threading/stripe_pool.h"

#include <atomic>
#include <new>

namespace {

using mirelta::threading::StripePool;

// As the extension holds its own: in place and never destroyed, so that no
// static destructor ends the workers when the library is unloaded.
StripePool& stripePool() {
    alignas(StripePool) static unsigned char storage[sizeof(StripePool)];
    static StripePool* const pool = new (storage) StripePool();
    return *pool;
}

void countPart(const void* job, unsigned) {
    static_cast<std::atomic<unsigned>*>(const_cast<void*>(job))->fetch_add(1);
}

}  // namespace

// Runs a job of `parts` parts; answers how many ran, or 0 when the pool
// left the job to the caller.
FRE_EXPORT unsigned poolShare(unsigned parts) {
    std::atomic<unsigned> ran{0};
    return stripePool().share(&countPart, &ran, parts) ? ran.load() : 0;
}
