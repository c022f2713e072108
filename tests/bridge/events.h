// Status events from the runtime stand-in to JavaScript as the runtime
// delivers them: queued on whatever thread raised them, handed to the
// handler on node's main thread at a later turn, in the order raised.
#pragma once

#include <node_api.h>

#include <cstdint>

namespace bridge::events {

// Takes over the stand-in's events; `handler(context, code, level)` is set
// later by onStatus. The queue does not keep node running.
void start(napi_env env);
// Stops taking events; those still queued are dropped.
void stop();

void setHandler(napi_env env, napi_value handler);

// A context takes events from its creation until its disposal; an event
// for a context disposed by the time it is delivered is dropped.
void contextMade(uint32_t id, uintptr_t runtimeContext);
void contextDisposed(uint32_t id);

uint64_t raised();
uint64_t delivered();  // handed to the handler, or dropped

}  // namespace bridge::events
