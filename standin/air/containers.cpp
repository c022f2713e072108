// Arrays and named properties. Objects and Arrays are dynamic and take any
// property (an Array's "length" resizes it) unless sealed; a ByteArray's
// one property is "length"; a BitmapData takes none.
#include "call_state.h"

#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

using airstandin::Kind;
using airstandin::Ref;
using airstandin::detail::Gate;

namespace {

// Beyond these the stand-in answers "out of memory" instead of trying.
constexpr uint32_t kMaxArrayLength = 1u << 24;
// This is 1,073,741,824 bytes. A request for exactly this length is still tried, because
// resizeByteArray refuses only larger sizes.
constexpr uint32_t kMaxByteArrayLength = 1u << 30;

// A number that ActionScript converts to uint32 without loss.
bool toUint32(const airstandin::Value& v, uint32_t& out) {
    switch (v.kind) {
        case Kind::Int:
            if (v.intValue < 0) return false;
            out = static_cast<uint32_t>(v.intValue);
            return true;
        case Kind::Uint: out = v.uintValue; return true;
        case Kind::Number:
            if (!(v.number >= 0.0 && v.number <= 4294967295.0) || std::trunc(v.number) != v.number)
                return false;
            out = static_cast<uint32_t>(v.number);
            return true;
        default: return false;
    }
}

bool isNumber(const airstandin::Value& v) {
    return v.kind == Kind::Int || v.kind == Kind::Uint || v.kind == Kind::Number;
}

FREResult resizeByteArray(airstandin::Value& array, const airstandin::Value& length) {
    if (!isNumber(length)) return FRE_TYPE_MISMATCH;
    uint32_t size = 0;
    if (!toUint32(length, size)) return FRE_ACTIONSCRIPT_ERROR;  // a RangeError in ActionScript
    if (size > kMaxByteArrayLength) return FRE_INSUFFICIENT_MEMORY;
    // Same size: nothing moves and no byte is touched. New bytes are zero.
    if (size != array.bytes.size()) array.bytes.resize(size);
    return FRE_OK;
}

}  // namespace

FREResult FRE_CALL FRESetArrayLength(FREObject arrayOrVector, uint32_t length) {
    Gate gate("FRESetArrayLength");
    if (gate.result() != FRE_OK) return gate.result();
    Ref array;
    // Passing the result on this way relies on FRE_OK being 0: a non-zero code ends the call.
    if (FREResult r = gate.resolve(arrayOrVector, array)) return r;
    if (array->kind != Kind::Array) return FRE_TYPE_MISMATCH;
    if (length > kMaxArrayLength) return FRE_INSUFFICIENT_MEMORY;
    try {
        // Added slots are null Refs, which are the Array's holes. Shrinking drops the references
        // past the new length.
        array->elements.resize(length);
    } catch (const std::exception&) {
        return FRE_INSUFFICIENT_MEMORY;
    }
    return FRE_OK;
}

FREResult FRE_CALL FRESetArrayElementAt(FREObject arrayOrVector, uint32_t index, FREObject value) {
    Gate gate("FRESetArrayElementAt");
    if (gate.result() != FRE_OK) return gate.result();
    Ref array, element;
    if (FREResult r = gate.resolve(arrayOrVector, array)) return r;
    if (FREResult r = gate.resolve(value, element)) return r;
    if (array->kind != Kind::Array) return FRE_TYPE_MISMATCH;
    // The limit is on the index, so index + 1 below never exceeds kMaxArrayLength: index 16777215
    // still fits and 16777216 does not.
    if (index >= kMaxArrayLength) return FRE_INSUFFICIENT_MEMORY;
    try {
        // Past the end the Array grows, as in ActionScript.
        if (index >= array->elements.size()) array->elements.resize(size_t{index} + 1);
        // The Ref itself is stored, so the Array and other holders share one Value. Slots skipped
        // while growing stay holes.
        array->elements[index] = element;
    } catch (const std::exception&) {
        return FRE_INSUFFICIENT_MEMORY;
    }
    return FRE_OK;
}

namespace {

// A ReferenceError in ActionScript: a sealed object has no such property.
constexpr FREResult kNoSuchProperty = FRE_ACTIONSCRIPT_ERROR;

FREResult setProperty(airstandin::Value& target, const char* name, const Ref& value) {
    if (target.kind == Kind::ByteArray) {
        if (std::strcmp(name, "length") != 0) return FRE_NO_SUCH_NAME;
        return resizeByteArray(target, *value);
    }
    if (target.kind == Kind::BitmapData) return kNoSuchProperty;
    if (target.kind != Kind::Object && target.kind != Kind::Array) return FRE_TYPE_MISMATCH;
    if (target.kind == Kind::Array && std::strcmp(name, "length") == 0) {
        uint32_t length = 0;
        if (!toUint32(*value, length)) return FRE_ACTIONSCRIPT_ERROR;  // a RangeError
        if (length > kMaxArrayLength) return FRE_INSUFFICIENT_MEMORY;
        target.elements.resize(length);
        return FRE_OK;
    }
    for (auto& p : target.properties) {
        if (p.first == name) {
            p.second = value;
            return FRE_OK;
        }
    }
    if (target.sealed) return kNoSuchProperty;
    target.properties.emplace_back(name, value);
    return FRE_OK;
}

}  // namespace

FREResult FRE_CALL FRESetObjectProperty(FREObject object, const uint8_t* propertyName,
                                        FREObject propertyValue, FREObject* thrownException) {
    Gate gate("FRESetObjectProperty");
    if (gate.result() != FRE_OK) return gate.result();
    if (propertyName == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null property name");
    if (thrownException != nullptr) *thrownException = nullptr;
    Ref target, value;
    if (FREResult r = gate.resolve(object, target)) return r;
    if (FREResult r = gate.resolve(propertyValue, value)) return r;
    const char* name = reinterpret_cast<const char*>(propertyName);
    FREResult result = FRE_OK;
    try {
        result = setProperty(*target, name, value);
    } catch (const std::exception&) {
        return FRE_INSUFFICIENT_MEMORY;
    }
    if (result == FRE_OK && target->afterSet) {
        gate.unlock();
        target->afterSet(name);
    }
    return result;
}

FREResult FRE_CALL FREGetObjectProperty(FREObject object, const uint8_t* propertyName,
                                        FREObject* propertyValue, FREObject* thrownException) {
    Gate gate("FREGetObjectProperty");
    if (gate.result() != FRE_OK) return gate.result();
    if (propertyName == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null property name");
    if (propertyValue == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out value");
    if (thrownException != nullptr) *thrownException = nullptr;
    Ref target;
    if (FREResult r = gate.resolve(object, target)) return r;
    const std::string name(reinterpret_cast<const char*>(propertyName));
    if (target->kind == Kind::ByteArray) {
        if (name != "length") return FRE_NO_SUCH_NAME;
        *propertyValue = gate.issue(airstandin::Value::fromUint(uint32_t(target->bytes.size())));
        return FRE_OK;
    }
    if (target->kind != Kind::Object && target->kind != Kind::Array) return FRE_TYPE_MISMATCH;
    Ref found = target->property(name);
    if (!found && target->sealed) return kNoSuchProperty;
    // A dynamic property never set reads as undefined (the null object).
    *propertyValue = found && found->kind != Kind::Null ? gate.issue(found) : nullptr;
    return FRE_OK;
}
