// ActionScript values (as the JavaScript of the compiled tests holds them)
// to the runtime stand-in's values and back, for one native-function call.
#pragma once

#include "air_standin.h"
#include "napi_util.h"

#include <utility>
#include <vector>

namespace bridge {

// How the tests' ByteArray class is told apart, read, refilled and made:
// {is(v), bytes(v) -> Uint8Array of its length, set(v, Uint8Array), make(Uint8Array)};
// and, optionally, the BitmapData class: bitmap(v) -> null for anything
// else, or {width, height, transparent, lineStride32, invertedY, disposed,
// pixels: Uint32Array, lentDirectly (optional)}, the bitmap's own storage.
struct ByteArrayHooks {
    napi_value is = nullptr;
    napi_value bytes = nullptr;
    napi_value set = nullptr;
    napi_value make = nullptr;
    napi_value bitmap = nullptr;
    static ByteArrayHooks from(napi_env env, napi_value object);
};

// One call's conversions. Every Array, Object and ByteArray converted in is
// remembered with its JavaScript object, so that a value handed back or
// nested again is the same object, and writeBack() can put into those
// objects what the native side left in them.
class CallValues {
public:
    CallValues(napi_env env, ByteArrayHooks hooks) : env_(env), hooks_(hooks) {}

    airstandin::Ref in(napi_value value);
    napi_value out(const airstandin::Ref& value);
    void writeBack();

private:
    napi_value callHook(napi_value hook, std::vector<napi_value> args);
    napi_value known(const airstandin::Ref& value) const;
    airstandin::Ref knownRef(napi_value value) const;
    airstandin::Ref number(double v) const;
    airstandin::Ref bitmapIn(napi_value value);
    void bitmapBack(const airstandin::Value& bitmap, napi_value js);

    napi_env env_;
    ByteArrayHooks hooks_;
    std::vector<std::pair<airstandin::Ref, napi_value>> seen_;
    size_t passedIn_ = 0;  // seen_ entries made by in()
};

}  // namespace bridge
