// The SDK stand-ins' control interfaces and standard-output capture, as
// objects of functions for JavaScript.
#pragma once

#include <node_api.h>

namespace bridge {

napi_value rtcControls(napi_env env);
napi_value nlsControls(napi_env env);
void exportOutputCapture(napi_env env, napi_value exports);

// Waits for the engine SDK's threads to deliver what was queued, but only
// once the tests drive the SDK: the first control call turns the
// simulator flavour off, which merely waiting must not do.
void waitRtcIdleIfDriven();

}  // namespace bridge
