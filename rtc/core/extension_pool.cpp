#include "core/extension_pool.h"

#include "glue/never_destroyed.h"

mirelta::threading::StripePool& stripePool() {
    static fre::NeverDestroyed<mirelta::threading::StripePool> pool;
    return pool.get();
}
