/*
 * Converts between JavaScript values and C++ types, with each Node-API status passed through check
 * so that failures surface as JsError. The readers test a value's type first and do no coercion,
 * which gives the caller a message saying what was expected. Since these functions throw, they
 * belong inside guarded when called from an exported function; an exception must not escape into
 * Node's C callback.
 */
#include "napi_util.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace bridge {

void check(napi_env env, napi_status status) {
    if (status == napi_ok) return;
    const napi_extended_error_info* info = nullptr;
    napi_get_last_error_info(env, &info);
    // Node's message is valid only until the next Node-API call, so the exception keeps its own
    // copy.
    throw JsError(info != nullptr && info->error_message != nullptr ? info->error_message
                                                                    : "Node-API call failed");
}

// Asks for the count first, then fetches the values. With count 3, a call given one argument
// yields three entries, the last two undefined; a call given five yields all five.
std::vector<napi_value> arguments(napi_env env, napi_callback_info info, size_t count) {
    size_t given = 0;
    check(env, napi_get_cb_info(env, info, &given, nullptr, nullptr, nullptr));
    std::vector<napi_value> args(given > count ? given : count);
    size_t n = args.size();
    check(env, napi_get_cb_info(env, info, &n, args.data(), nullptr, nullptr));
    return args;
}

napi_valuetype typeOf(napi_env env, napi_value value) {
    napi_valuetype type = napi_undefined;
    check(env, napi_typeof(env, value, &type));
    return type;
}

bool isArray(napi_env env, napi_value value) {
    bool result = false;
    check(env, napi_is_array(env, value, &result));
    return result;
}

// Fractions are cut and large values keep their low 32 bits: 2.9 gives 2 and 4294967296 gives 0.
// NaN and the infinities give 0.
int32_t toInt(napi_env env, napi_value value) {
    if (typeOf(env, value) != napi_number) throw JsError("a number was expected");
    int32_t v = 0;
    check(env, napi_get_value_int32(env, value, &v));
    return v;
}

double toNumber(napi_env env, napi_value value) {
    if (typeOf(env, value) != napi_number) throw JsError("a number was expected");
    double v = 0;
    check(env, napi_get_value_double(env, value, &v));
    return v;
}

// No truthiness: 0, null or a missing argument throws.
bool toBool(napi_env env, napi_value value) {
    if (typeOf(env, value) != napi_boolean) throw JsError("a boolean was expected");
    bool v = false;
    check(env, napi_get_value_bool(env, value, &v));
    return v;
}

std::string toText(napi_env env, napi_value value) {
    if (typeOf(env, value) != napi_string) throw JsError("a string was expected");
    size_t size = 0;
    // With no buffer this only reports the length in bytes, without the terminator. The second
    // call also writes a terminator, hence the extra byte that resize removes: "é" measures 2, is
    // read into 3 and ends as 2.
    check(env, napi_get_value_string_utf8(env, value, nullptr, 0, &size));
    std::string text(size + 1, '\0');
    check(env, napi_get_value_string_utf8(env, value, text.data(), text.size(), &size));
    text.resize(size);
    return text;
}

namespace {

// A Number goes through a double, so it is exact only up to 2^53: 9007199254740993 arrives as
// 9007199254740992, while the same digits in a String stay intact.
template <typename Integer, typename Parse>
Integer integerOf(napi_env env, napi_value value, Parse parse) {
    const napi_valuetype type = typeOf(env, value);
    if (type == napi_number) return static_cast<Integer>(toNumber(env, value));
    if (type != napi_string) throw JsError("a number or a decimal string was expected");
    const std::string text = toText(env, value);
    char* end = nullptr;
    // The parser sets errno on overflow but does not clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    const auto v = parse(text.c_str(), &end);
    // For "12x" end stops at the x. Empty text needs its own test, because there end already
    // points at the terminator.
    if (text.empty() || *end != '\0' || errno != 0) throw JsError("not a decimal integer: " + text);
    return static_cast<Integer>(v);
}

}  // namespace

int64_t toInt64(napi_env env, napi_value value) {
    return integerOf<int64_t>(env, value, [](const char* s, char** end) { return std::strtoll(s, end, 10); });
}

// Parsed unsigned to reach the upper half of the range: "9223372036854775808" is accepted here and
// overflows in toInt64.
uint64_t toUint64(napi_env env, napi_value value) {
    return integerOf<uint64_t>(env, value,
                               [](const char* s, char** end) { return std::strtoull(s, end, 10); });
}

// One element that is not a string, a hole included, fails the whole array.
std::vector<std::string> toTexts(napi_env env, napi_value array) {
    if (!isArray(env, array)) throw JsError("an array of strings was expected");
    std::vector<std::string> texts;
    for (uint32_t i = 0, n = arrayLength(env, array); i < n; ++i)
        texts.push_back(toText(env, element(env, array, i)));
    return texts;
}

napi_value property(napi_env env, napi_value object, const char* name) {
    napi_value v = nullptr;
    check(env, napi_get_named_property(env, object, name, &v));
    return v;
}

// A property set to undefined counts as absent, one set to null as present.
bool hasProperty(napi_env env, napi_value object, const char* name) {
    bool has = false;
    check(env, napi_has_named_property(env, object, name, &has));
    return has && typeOf(env, property(env, object, name)) != napi_undefined;
}

uint32_t arrayLength(napi_env env, napi_value array) {
    uint32_t n = 0;
    check(env, napi_get_array_length(env, array, &n));
    return n;
}

napi_value element(napi_env env, napi_value array, uint32_t index) {
    napi_value v = nullptr;
    check(env, napi_get_element(env, array, index, &v));
    return v;
}

napi_value undefinedValue(napi_env env) {
    napi_value v = nullptr;
    check(env, napi_get_undefined(env, &v));
    return v;
}

napi_value nullValue(napi_env env) {
    napi_value v = nullptr;
    check(env, napi_get_null(env, &v));
    return v;
}

napi_value fromBool(napi_env env, bool value) {
    napi_value v = nullptr;
    check(env, napi_get_boolean(env, value, &v));
    return v;
}

napi_value fromNumber(napi_env env, double value) {
    napi_value v = nullptr;
    check(env, napi_create_double(env, value, &v));
    return v;
}

// The explicit length keeps any zero bytes inside the text.
napi_value fromText(napi_env env, const std::string& utf8) {
    napi_value v = nullptr;
    check(env, napi_create_string_utf8(env, utf8.data(), utf8.size(), &v));
    return v;
}

napi_value fromTexts(napi_env env, const std::vector<std::string>& texts) {
    napi_value array = nullptr;
    check(env, napi_create_array_with_length(env, texts.size(), &array));
    for (size_t i = 0; i < texts.size(); ++i) {
        check(env, napi_set_element(env, array, static_cast<uint32_t>(i), fromText(env, texts[i])));
    }
    return array;
}

// The bytes are copied into a buffer that Node owns, so data need not outlive the call. Size 0
// gives an empty array without touching data.
napi_value fromBytes(napi_env env, const uint8_t* data, size_t size) {
    void* storage = nullptr;
    napi_value buffer = nullptr;
    check(env, napi_create_arraybuffer(env, size, &storage, &buffer));
    if (size > 0) std::copy(data, data + size, static_cast<uint8_t*>(storage));
    napi_value view = nullptr;
    check(env, napi_create_typedarray(env, napi_uint8_array, size, buffer, 0, &view));
    return view;
}

// f.name must be null-terminated; it becomes both the property and the function's own name.
void exportFunctions(napi_env env, napi_value target, std::initializer_list<Exported> functions) {
    for (const Exported& f : functions) {
        napi_value fn = nullptr;
        check(env, napi_create_function(env, f.name, NAPI_AUTO_LENGTH, f.callback, nullptr, &fn));
        check(env, napi_set_named_property(env, target, f.name, fn));
    }
}

}  // namespace bridge
