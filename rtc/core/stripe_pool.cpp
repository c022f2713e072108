#include "core/stripe_pool.h"

#include <new>

mirelta::threading::StripePool& stripePool() {
    // In place, so that a finalizer reaching for it allocates nothing.
    using mirelta::threading::StripePool;
    alignas(StripePool) static unsigned char storage[sizeof(StripePool)];
    static StripePool* const pool = new (storage) StripePool();
    return *pool;
}
