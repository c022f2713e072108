// A listener operation of the engine SDK named by the tests, with its
// arguments read from JavaScript now, to be delivered on any thread later.
#pragma once

#include "alirtc_sdk.h"

#include <node_api.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bridge {

using Notify = std::function<void(AliRtcEventListener&)>;

// Throws JsError for an unknown operation or arguments of the wrong kind.
Notify notification(napi_env env, const std::string& operation, napi_value args);

// libyuv's own conversion of a video sample read as `notification` reads
// one: B, G, R, A bytes, rows with no gap, alpha 255. What a test compares
// the extension's pixels with.
std::vector<uint8_t> libyuvArgb(napi_env env, napi_value sample);

}  // namespace bridge
