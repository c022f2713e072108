// Direct access to a BitmapData's pixels, and the kind of a value. While a
// thread holds a bitmap, it may call nothing but invalidate and release on
// it; only the rectangles it invalidated reach the bitmap.
#include "call_state.h"

#include <new>

using airstandin::Kind;
using airstandin::Ref;
using airstandin::detail::Gate;

FREResult FRE_CALL FREGetObjectType(FREObject object, FREObjectType* objectType) {
    Gate gate("FREGetObjectType");
    if (gate.result() != FRE_OK) return gate.result();
    if (objectType == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out value");
    Ref value;
    if (FREResult r = gate.resolve(object, value)) return r;
    switch (value->kind) {
        case Kind::Null: *objectType = FRE_TYPE_NULL; break;
        case Kind::Boolean: *objectType = FRE_TYPE_BOOLEAN; break;
        case Kind::Int:
        case Kind::Uint:
        case Kind::Number: *objectType = FRE_TYPE_NUMBER; break;
        case Kind::String: *objectType = FRE_TYPE_STRING; break;
        case Kind::Array: *objectType = FRE_TYPE_ARRAY; break;
        case Kind::Object: *objectType = FRE_TYPE_OBJECT; break;
        case Kind::ByteArray: *objectType = FRE_TYPE_BYTEARRAY; break;
        case Kind::BitmapData: *objectType = FRE_TYPE_BITMAPDATA; break;
    }
    return FRE_OK;
}

FREResult FRE_CALL FREAcquireBitmapData2(FREObject object, FREBitmapData2* descriptorToSet) {
    Gate gate("FREAcquireBitmapData2");
    if (gate.result() != FRE_OK) return gate.result();
    if (descriptorToSet == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out record");
    Ref bitmap;
    if (FREResult r = gate.resolve(object, bitmap)) return r;
    if (bitmap->kind != Kind::BitmapData) return FRE_TYPE_MISMATCH;
    // A disposed bitmap has no storage left: ActionScript's doing, not a
    // broken rule.
    if (bitmap->bitmap.disposed) return FRE_INVALID_OBJECT;
    uint32_t* pixels = nullptr;
    gate.hold(bitmap.get());
    try {
        pixels = gate.lendPixels();
    } catch (const std::bad_alloc&) {
        gate.releaseHeld();
        return FRE_INSUFFICIENT_MEMORY;
    }
    const airstandin::Bitmap& b = bitmap->bitmap;
    descriptorToSet->width = b.width;
    descriptorToSet->height = b.height;
    descriptorToSet->hasAlpha = b.transparent ? 1 : 0;
    descriptorToSet->isPremultiplied = b.premultiplied ? 1 : 0;
    descriptorToSet->lineStride32 = b.lineStride32;
    descriptorToSet->isInvertedY = b.invertedY ? 1 : 0;
    descriptorToSet->bits32 = pixels;
    return FRE_OK;
}

namespace {

// The held bitmap `object` names, or the broken rule's code.
FREResult resolveHeld(Gate& gate, FREObject object, Ref& bitmap) {
    if (FREResult r = gate.resolve(object, bitmap)) return r;
    if (gate.held() != nullptr && gate.held()->kind != Kind::BitmapData) {
        return gate.broken(FRE_ILLEGAL_STATE, "called while a ByteArray is acquired");
    }
    if (bitmap->kind != Kind::BitmapData) {
        if (gate.held() != nullptr)
            return gate.broken(FRE_ILLEGAL_STATE, "called while a BitmapData is acquired");
        return FRE_TYPE_MISMATCH;
    }
    if (gate.held() == nullptr) return gate.broken(FRE_ILLEGAL_STATE, "BitmapData that is not acquired");
    if (gate.held() != bitmap.get())
        return gate.broken(FRE_ILLEGAL_STATE, "another BitmapData than the one acquired");
    return FRE_OK;
}

}  // namespace

FREResult FRE_CALL FREInvalidateBitmapDataRect(FREObject object, uint32_t x, uint32_t y, uint32_t width,
                                               uint32_t height) {
    Gate gate("FREInvalidateBitmapDataRect", Gate::Mode::Release);
    if (gate.result() != FRE_OK) return gate.result();
    Ref bitmap;
    if (FREResult r = resolveHeld(gate, object, bitmap)) return r;
    const airstandin::Bitmap& b = bitmap->bitmap;
    if (uint64_t(x) + width > b.width || uint64_t(y) + height > b.height) {
        return gate.broken(FRE_INVALID_ARGUMENT, "rectangle outside the BitmapData");
    }
    gate.invalidate(x, y, width, height);
    return FRE_OK;
}

FREResult FRE_CALL FREReleaseBitmapData(FREObject object) {
    Gate gate("FREReleaseBitmapData", Gate::Mode::Release);
    if (gate.result() != FRE_OK) return gate.result();
    Ref bitmap;
    if (FREResult r = resolveHeld(gate, object, bitmap)) return r;
    gate.releaseHeld();
    return FRE_OK;
}
