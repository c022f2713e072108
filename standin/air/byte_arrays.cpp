// Direct access to a ByteArray's bytes. While a thread holds one, it may
// make no other runtime call but the release.
#include "call_state.h"

using airstandin::Kind;
using airstandin::Ref;
using airstandin::detail::Gate;

FREResult FRE_CALL FREAcquireByteArray(FREObject object, FREByteArray* byteArrayToSet) {
    Gate gate("FREAcquireByteArray");
    if (gate.result() != FRE_OK) return gate.result();
    if (byteArrayToSet == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out record");
    Ref array;
    if (FREResult r = gate.resolve(object, array)) return r;
    if (array->kind != Kind::ByteArray) return FRE_TYPE_MISMATCH;
    // An empty array still hands over a usable pointer, as for any length.
    static uint8_t emptyBytes[1];
    byteArrayToSet->length = static_cast<uint32_t>(array->bytes.size());
    byteArrayToSet->bytes = array->bytes.empty() ? emptyBytes : array->bytes.data();
    gate.hold(array.get());
    return FRE_OK;
}

FREResult FRE_CALL FREReleaseByteArray(FREObject object) {
    Gate gate("FREReleaseByteArray", Gate::Mode::Release);
    if (gate.result() != FRE_OK) return gate.result();
    Ref array;
    if (FREResult r = gate.resolve(object, array)) return r;
    if (array->kind != Kind::ByteArray) {
        if (gate.held() != nullptr)
            return gate.broken(FRE_ILLEGAL_STATE, "called while a ByteArray is acquired");
        return FRE_TYPE_MISMATCH;
    }
    if (gate.held() == nullptr) return gate.broken(FRE_ILLEGAL_STATE, "ByteArray that is not acquired");
    if (gate.held()->kind != Kind::ByteArray) {
        return gate.broken(FRE_ILLEGAL_STATE, "called while a BitmapData is acquired");
    }
    if (gate.held() != array.get()) {
        return gate.broken(FRE_ILLEGAL_STATE, "another ByteArray than the one acquired");
    }
    gate.releaseHeld();
    return FRE_OK;
}
