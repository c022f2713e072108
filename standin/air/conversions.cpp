// Conversions from ActionScript values: strict, and an out value that does
// not convert stays as the caller preset it.
#include "call_state.h"

#include <cmath>
#include <limits>

using airstandin::Kind;
using airstandin::Ref;
using airstandin::detail::Gate;

namespace {

bool toInt32(const airstandin::Value& v, int32_t& out) {
    switch (v.kind) {
        case Kind::Int: out = v.intValue; return true;
        case Kind::Uint:
            if (v.uintValue > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(v.uintValue);
            return true;
        case Kind::Number:
            // Integral and in range; NaN fails both comparisons.
            if (!(v.number >= -2147483648.0 && v.number <= 2147483647.0)) return false;
            if (std::trunc(v.number) != v.number) return false;
            out = static_cast<int32_t>(v.number);
            return true;
        default: return false;
    }
}

bool toDouble(const airstandin::Value& v, double& out) {
    switch (v.kind) {
        case Kind::Int: out = v.intValue; return true;
        case Kind::Uint: out = v.uintValue; return true;
        case Kind::Number: out = v.number; return true;
        default: return false;
    }
}

}  // namespace

FREResult FRE_CALL FREGetObjectAsBool(FREObject object, uint32_t* value) {
    Gate gate("FREGetObjectAsBool");
    // Tested before the arguments, so a call that the gate refuses reports the gate's result even
    // if its out pointer is null too.
    if (gate.result() != FRE_OK) return gate.result();
    if (value == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out value");
    Ref v;
    if (FREResult r = gate.resolve(object, v)) return r;
    // There is no truthiness here: an int 1 or a non-empty String is a mismatch, not true.
    if (v->kind != Kind::Boolean) return FRE_TYPE_MISMATCH;
    *value = v->boolean ? 1u : 0u;
    return FRE_OK;
}

FREResult FRE_CALL FREGetObjectAsInt32(FREObject object, int32_t* value) {
    Gate gate("FREGetObjectAsInt32");
    if (gate.result() != FRE_OK) return gate.result();
    if (value == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out value");
    Ref v;
    if (FREResult r = gate.resolve(object, v)) return r;
    // The conversion goes into a local, so the caller's variable is written in one place, after
    // success.
    int32_t converted = 0;
    if (!toInt32(*v, converted)) return FRE_TYPE_MISMATCH;
    *value = converted;
    return FRE_OK;
}

FREResult FRE_CALL FREGetObjectAsDouble(FREObject object, double* value) {
    Gate gate("FREGetObjectAsDouble");
    if (gate.result() != FRE_OK) return gate.result();
    if (value == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out value");
    Ref v;
    if (FREResult r = gate.resolve(object, v)) return r;
    double converted = 0.0;
    if (!toDouble(*v, converted)) return FRE_TYPE_MISMATCH;
    *value = converted;
    return FRE_OK;
}

// Hands out a pointer into the Value's own text, not a copy, so the caller must neither free nor
// change it. The length counts UTF-8 bytes without the closing NUL: "é" gives 2. Text with a NUL
// inside can be read in full only by that length.
FREResult FRE_CALL FREGetObjectAsUTF8(FREObject object, uint32_t* length, const uint8_t** value) {
    Gate gate("FREGetObjectAsUTF8");
    if (gate.result() != FRE_OK) return gate.result();
    if (length == nullptr || value == nullptr) {
        // The length is tested first, so when both pointers are null the message names the length.
        return gate.broken(FRE_INVALID_ARGUMENT, length == nullptr ? "null out length" : "null out text");
    }
    Ref v;
    if (FREResult r = gate.resolve(object, v)) return r;
    if (v->kind != Kind::String) return FRE_TYPE_MISMATCH;
    // The handle keeps the String alive until the call returns.
    *length = static_cast<uint32_t>(v->text.size());
    *value = reinterpret_cast<const uint8_t*>(v->text.c_str());
    return FRE_OK;
}
