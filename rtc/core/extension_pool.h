// The extension's stripe pool, which the frame fetches share and destroy and
// the finalizers end.
#pragma once

#include "threading/stripe_pool.h"

// It is never destroyed: its workers are ended by destroy and by the
// finalizers, never from a static destructor, which on Windows would run
// under the loader lock.
mirelta::threading::StripePool& stripePool();
