// Small helpers over Node-API's C interface: a failed call or a bad
// argument becomes a C++ exception, which each exported function turns into
// a JavaScript exception at its boundary.
#pragma once

#include <node_api.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace bridge {

// A JavaScript TypeError (or Error with `code`) to throw at the boundary.
struct JsError : std::runtime_error {
    explicit JsError(const std::string& message, std::string errorCode = "")
        : std::runtime_error(message), code(std::move(errorCode)) {}
    std::string code;
};

void check(napi_env env, napi_status status);

// The arguments of the current call, at least `count` of them (the rest
// undefined).
std::vector<napi_value> arguments(napi_env env, napi_callback_info info, size_t count);

napi_valuetype typeOf(napi_env env, napi_value value);
bool isArray(napi_env env, napi_value value);

int32_t toInt(napi_env env, napi_value value);
double toNumber(napi_env env, napi_value value);
bool toBool(napi_env env, napi_value value);
std::string toText(napi_env env, napi_value value);
// An int64 or uint64 from a Number or a decimal String, for fields a
// Number cannot hold exactly.
int64_t toInt64(napi_env env, napi_value value);
uint64_t toUint64(napi_env env, napi_value value);
std::vector<std::string> toTexts(napi_env env, napi_value array);

napi_value property(napi_env env, napi_value object, const char* name);  // undefined when absent
bool hasProperty(napi_env env, napi_value object, const char* name);
uint32_t arrayLength(napi_env env, napi_value array);
napi_value element(napi_env env, napi_value array, uint32_t index);

napi_value undefinedValue(napi_env env);
napi_value nullValue(napi_env env);
napi_value fromBool(napi_env env, bool value);
napi_value fromNumber(napi_env env, double value);
napi_value fromText(napi_env env, const std::string& utf8);
napi_value fromTexts(napi_env env, const std::vector<std::string>& texts);
napi_value fromBytes(napi_env env, const uint8_t* data, size_t size);  // a Uint8Array

// Runs `body` as an exported function: exceptions become JavaScript ones.
template <typename Body>
napi_value guarded(napi_env env, Body&& body) {
    try {
        return body();
    } catch (const JsError& e) {
        bool pending = false;
        napi_is_exception_pending(env, &pending);
        if (pending) return nullptr;
        if (e.code.empty()) {
            napi_throw_type_error(env, nullptr, e.what());
        } else {
            napi_throw_error(env, e.code.c_str(), e.what());
        }
    } catch (const std::exception& e) {
        bool pending = false;
        napi_is_exception_pending(env, &pending);
        if (!pending) napi_throw_error(env, nullptr, e.what());
    }
    return nullptr;
}

// Sets each name on `target` to a function made from its callback.
struct Exported {
    const char* name;
    napi_callback callback;
};
void exportFunctions(napi_env env, napi_value target, std::initializer_list<Exported> functions);

}  // namespace bridge
