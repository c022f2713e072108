// Standard output of the extensions (and of node) captured between two calls.
#include "ane_loader.h"
#include "controls.h"
#include "napi_util.h"

#include <memory>

namespace bridge {
namespace {

std::unique_ptr<aneloader::StdoutCapture> capture;

napi_value captureStdout(napi_env env, napi_callback_info) {
    return guarded(env, [&] {
        if (capture) throw JsError("standard output is already being captured");
        capture = std::make_unique<aneloader::StdoutCapture>();
        return undefinedValue(env);
    });
}

napi_value stopCapture(napi_env env, napi_callback_info) {
    return guarded(env, [&] {
        if (!capture) throw JsError("standard output is not being captured");
        // The text is taken before the capture object is destroyed. It leaves as raw bytes, not a
        // String, so output that is not valid UTF-8 arrives unchanged.
        const std::string text = capture->stop();
        capture.reset();
        return fromBytes(env, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    });
}

}  // namespace

void exportOutputCapture(napi_env env, napi_value exports) {
    exportFunctions(env, exports, {{"captureStdout", captureStdout}, {"stopCapture", stopCapture}});
}

}  // namespace bridge
