// A listener operation of the engine SDK named by the tests, with its
// arguments read from JavaScript now, to be delivered on any thread later.
#pragma once

#include "alirtc_sdk.h"

#include <node_api.h>

#include <functional>
#include <string>

namespace bridge {

using Notify = std::function<void(AliRtcEventListener&)>;

// Throws JsError for an unknown operation or arguments of the wrong kind.
Notify notification(napi_env env, const std::string& operation, napi_value args);

}  // namespace bridge
