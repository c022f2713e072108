#include "values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace bridge {

using airstandin::Kind;
using airstandin::Ref;
using airstandin::Value;

ByteArrayHooks ByteArrayHooks::from(napi_env env, napi_value object) {
    if (typeOf(env, object) != napi_object)
        throw JsError("the ByteArray hooks {is, bytes, set, make} are missing");
    ByteArrayHooks h{property(env, object, "is"), property(env, object, "bytes"),
                     property(env, object, "set"), property(env, object, "make")};
    for (napi_value f : {h.is, h.bytes, h.set, h.make}) {
        if (typeOf(env, f) != napi_function) throw JsError("a ByteArray hook is not a function");
    }
    napi_value bitmap = property(env, object, "bitmap");
    if (typeOf(env, bitmap) == napi_function) h.bitmap = bitmap;
    return h;
}

napi_value CallValues::callHook(napi_value hook, std::vector<napi_value> args) {
    napi_value result = nullptr;
    check(env_, napi_call_function(env_, undefinedValue(env_), hook, args.size(), args.data(), &result));
    return result;
}

napi_value CallValues::known(const Ref& value) const {
    for (const auto& [ref, js] : seen_) {
        if (ref == value) return js;
    }
    return nullptr;
}

// Strict equality makes this a test of identity: two separate arrays with equal elements get two
// runtime values.
Ref CallValues::knownRef(napi_value value) const {
    for (const auto& [ref, js] : seen_) {
        bool same = false;
        check(env_, napi_strict_equals(env_, js, value, &same));
        if (same) return ref;
    }
    return nullptr;
}

// As AVM2 stores a number: an integer in int range is an int, one above it
// in uint range a uint, anything else (-0 too) a Number.
Ref CallValues::number(double v) const {
    const bool integral = std::isfinite(v) && v == std::trunc(v) && !(v == 0 && std::signbit(v));
    if (integral && v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
        return Value::fromInt(static_cast<int32_t>(v));
    }
    if (integral && v > 0 && v <= std::numeric_limits<uint32_t>::max())
        return Value::fromUint(static_cast<uint32_t>(v));
    return Value::fromNumber(v);
}

namespace {

// The storage of a bitmap record: lineStride32 x height values.
uint32_t* storageOf(napi_env env, napi_value record, size_t expected) {
    napi_typedarray_type type;
    size_t length = 0;
    void* data = nullptr;
    check(env, napi_get_typedarray_info(env, property(env, record, "pixels"), &type, &length, &data, nullptr,
                                        nullptr));
    if (type != napi_uint32_array || length != expected) {
        throw JsError("a BitmapData's pixels must be a Uint32Array of lineStride32 x height values");
    }
    return static_cast<uint32_t*>(data);
}

}  // namespace

// A BitmapData of the tests: its storage as the runtime's, copied in, and
// copied back after the call (the native side can only have changed the
// rectangles it invalidated).
Ref CallValues::bitmapIn(napi_value value) {
    if (hooks_.bitmap == nullptr) return nullptr;
    napi_value record = callHook(hooks_.bitmap, {value});
    if (typeOf(env_, record) != napi_object) return nullptr;
    const auto field = [&](const char* name) { return toNumber(env_, property(env_, record, name)); };
    Ref made = Value::newBitmapData(0, 0, true, 0);
    airstandin::Bitmap& b = made->bitmap;
    b.width = uint32_t(field("width"));
    b.height = uint32_t(field("height"));
    b.lineStride32 = uint32_t(field("lineStride32"));
    b.transparent = toBool(env_, property(env_, record, "transparent"));
    b.invertedY = toBool(env_, property(env_, record, "invertedY"));
    b.disposed = toBool(env_, property(env_, record, "disposed"));
    b.lentDirectly =
        hasProperty(env_, record, "lentDirectly") && toBool(env_, property(env_, record, "lentDirectly"));
    const size_t values = size_t(b.lineStride32) * b.height;
    const uint32_t* pixels = storageOf(env_, record, values);
    b.storage.assign(pixels, pixels + values);
    seen_.emplace_back(made, value);
    return made;
}

void CallValues::bitmapBack(const Value& bitmap, napi_value js) {
    napi_value record = callHook(hooks_.bitmap, {js});
    if (typeOf(env_, record) != napi_object) return;
    const airstandin::Bitmap& b = bitmap.bitmap;
    uint32_t* pixels = storageOf(env_, record, b.storage.size());
    std::copy(b.storage.begin(), b.storage.end(), pixels);
}

Ref CallValues::in(napi_value value) {
    switch (typeOf(env_, value)) {
        case napi_undefined:
        case napi_null: return Value::null();
        case napi_boolean: return Value::fromBool(toBool(env_, value));
        case napi_number: return number(toNumber(env_, value));
        case napi_string: return Value::fromString(toText(env_, value));
        case napi_object:
        case napi_function: break;
        default: throw JsError("a value the runtime has no object for");
    }
    if (Ref again = knownRef(value)) return again;
    if (Ref bitmap = bitmapIn(value)) {
        passedIn_ = seen_.size();
        return bitmap;
    }
    bool isBytes = false;
    check(env_, napi_get_value_bool(env_, callHook(hooks_.is, {value}), &isBytes));
    Ref made;
    if (isBytes) {
        napi_value view = callHook(hooks_.bytes, {value});
        napi_typedarray_type type;
        size_t length = 0;
        void* data = nullptr;
        check(env_, napi_get_typedarray_info(env_, view, &type, &length, &data, nullptr, nullptr));
        if (type != napi_uint8_array) throw JsError("a ByteArray's bytes must be a Uint8Array");
        const auto* bytes = static_cast<const uint8_t*>(data);
        made = Value::newByteArray(std::vector<uint8_t>(bytes, bytes + length));
        seen_.emplace_back(made, value);
    } else if (isArray(env_, value)) {
        made = Value::newArray();
        seen_.emplace_back(made, value);
        const uint32_t n = arrayLength(env_, value);
        made->elements.resize(n);
        for (uint32_t i = 0; i < n; ++i) {
            bool has = false;
            check(env_, napi_has_element(env_, value, i, &has));
            if (has) made->elements[i] = in(element(env_, value, i));
        }
    } else {
        made = Value::newObject();
        seen_.emplace_back(made, value);
        napi_value names = nullptr;
        check(env_, napi_get_all_property_names(
                        env_, value, napi_key_own_only,
                        static_cast<napi_key_filter>(napi_key_enumerable | napi_key_skip_symbols),
                        napi_key_numbers_to_strings, &names));
        for (uint32_t i = 0, n = arrayLength(env_, names); i < n; ++i) {
            napi_value name = element(env_, names, i);
            napi_value v = nullptr;
            check(env_, napi_get_property(env_, value, name, &v));
            made->properties.emplace_back(toText(env_, name), in(v));
        }
    }
    passedIn_ = seen_.size();
    return made;
}

napi_value CallValues::out(const Ref& value) {
    if (!value) return nullValue(env_);
    if (napi_value same = known(value)) return same;
    switch (value->kind) {
        case Kind::Null: return nullValue(env_);
        case Kind::Boolean: return fromBool(env_, value->boolean);
        case Kind::Int: return fromNumber(env_, value->intValue);
        case Kind::Uint: return fromNumber(env_, value->uintValue);
        case Kind::Number: return fromNumber(env_, value->number);
        case Kind::String: return fromText(env_, value->text);
        case Kind::ByteArray: {
            napi_value made =
                callHook(hooks_.make, {fromBytes(env_, value->bytes.data(), value->bytes.size())});
            seen_.emplace_back(value, made);
            return made;
        }
        case Kind::Array: {
            napi_value array = nullptr;
            check(env_, napi_create_array_with_length(env_, value->elements.size(), &array));
            seen_.emplace_back(value, array);
            for (size_t i = 0; i < value->elements.size(); ++i) {
                if (value->elements[i])
                    check(env_,
                          napi_set_element(env_, array, static_cast<uint32_t>(i), out(value->elements[i])));
            }
            return array;
        }
        case Kind::BitmapData: return nullValue(env_);  // only those passed in come back
        case Kind::Object: {
            napi_value object = nullptr;
            check(env_, napi_create_object(env_, &object));
            seen_.emplace_back(value, object);
            for (const auto& [name, v] : value->properties) {
                check(env_, napi_set_named_property(env_, object, name.c_str(), out(v)));
            }
            return object;
        }
    }
    return nullValue(env_);
}

void CallValues::writeBack() {
    // Entries past passedIn_ are objects made by out(); they already hold
    // what the native side left.
    for (size_t i = 0; i < passedIn_; ++i) {
        const Ref value = seen_[i].first;
        napi_value js = seen_[i].second;
        if (value->kind == Kind::ByteArray) {
            napi_value view = callHook(hooks_.bytes, {js});
            size_t length = 0;
            void* data = nullptr;
            check(env_, napi_get_typedarray_info(env_, view, nullptr, &length, &data, nullptr, nullptr));
            const bool same = length == value->bytes.size() &&
                              (length == 0 || std::memcmp(data, value->bytes.data(), length) == 0);
            if (!same) callHook(hooks_.set, {js, fromBytes(env_, value->bytes.data(), value->bytes.size())});
        } else if (value->kind == Kind::BitmapData) {
            bitmapBack(*value, js);
        } else if (value->kind == Kind::Array) {
            for (size_t e = 0; e < value->elements.size(); ++e) {
                if (value->elements[e])
                    check(env_,
                          napi_set_element(env_, js, static_cast<uint32_t>(e), out(value->elements[e])));
            }
            check(env_, napi_set_named_property(env_, js, "length",
                                                fromNumber(env_, double(value->elements.size()))));
            // An Array is dynamic: named properties set on it stay.
            for (const auto& [name, v] : value->properties) {
                check(env_, napi_set_named_property(env_, js, name.c_str(), out(v)));
            }
        } else if (value->kind == Kind::Object) {
            for (const auto& [name, v] : value->properties) {
                check(env_, napi_set_named_property(env_, js, name.c_str(), out(v)));
            }
        }
    }
}

}  // namespace bridge
