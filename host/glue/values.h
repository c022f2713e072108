// A thin typed layer over the runtime's constructors and ByteArray access,
// shared by both extensions. Result codes of the constructors are not
// examined: a failed constructor leaves the null FREObject.
#pragma once

#include "fre.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace fre {

inline FREObject newBool(bool value) {
    FREObject object = nullptr;
    FRENewObjectFromBool(value ? 1u : 0u, &object);
    return object;
}

inline FREObject newInt(int32_t value) {
    FREObject object = nullptr;
    FRENewObjectFromInt32(value, &object);
    return object;
}

inline FREObject newUint(uint32_t value) {
    FREObject object = nullptr;
    FRENewObjectFromUint32(value, &object);
    return object;
}

// A String of the zero-terminated text; the length handed over counts the
// terminating zero byte, as the runtime expects.
inline FREObject newString(const char* text) {
    FREObject object = nullptr;
    if (text == nullptr) text = "";
    const auto length = static_cast<uint32_t>(std::strlen(text) + 1);
    FRENewObjectFromUTF8(length, reinterpret_cast<const uint8_t*>(text), &object);
    return object;
}

inline FREObject newString(const std::string& text) { return newString(text.c_str()); }

inline FREObject newInstance(const char* className) {
    FREObject object = nullptr;
    FRENewObject(reinterpret_cast<const uint8_t*>(className), 0, nullptr, &object, nullptr);
    return object;
}

inline FREObject newArray() { return newInstance("Array"); }
inline FREObject newObject() { return newInstance("Object"); }

inline void setArrayLength(FREObject array, uint32_t length) { FRESetArrayLength(array, length); }

inline void setArrayElement(FREObject array, uint32_t index, FREObject value) {
    FRESetArrayElementAt(array, index, value);
}

inline FREResult setProperty(FREObject object, const char* name, FREObject value) {
    return FRESetObjectProperty(object, reinterpret_cast<const uint8_t*>(name), value, nullptr);
}

// Holds a ByteArray acquired for the lifetime of the object. Nothing but a
// byte copy may happen while it is alive.
class ByteArrayAccess {
public:
    explicit ByteArrayAccess(FREObject array) : array_(array) {
        acquired_ = array_ != nullptr && FREAcquireByteArray(array_, &bytes_) == FRE_OK;
    }
    ~ByteArrayAccess() {
        if (acquired_) FREReleaseByteArray(array_);
    }
    ByteArrayAccess(const ByteArrayAccess&) = delete;
    ByteArrayAccess& operator=(const ByteArrayAccess&) = delete;

    bool acquired() const { return acquired_; }
    uint32_t length() const { return acquired_ ? bytes_.length : 0; }
    uint8_t* bytes() const { return acquired_ ? bytes_.bytes : nullptr; }

private:
    FREObject array_;
    FREByteArray bytes_{0, nullptr};
    bool acquired_ = false;
};

// Holds a BitmapData acquired for the lifetime of the object; nothing but
// writing its pixels and invalidating them may happen while it is alive.
class BitmapAccess {
public:
    explicit BitmapAccess(FREObject bitmap) : bitmap_(bitmap) {
        acquired_ = bitmap_ != nullptr && FREAcquireBitmapData2(bitmap_, &data_) == FRE_OK;
    }
    ~BitmapAccess() {
        if (acquired_) FREReleaseBitmapData(bitmap_);
    }
    BitmapAccess(const BitmapAccess&) = delete;
    BitmapAccess& operator=(const BitmapAccess&) = delete;

    bool acquired() const { return acquired_; }
    const FREBitmapData2& data() const { return data_; }
    void invalidate(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
        if (acquired_) FREInvalidateBitmapDataRect(bitmap_, x, y, width, height);
    }
    // Ends the access early (before calls that are not allowed during it).
    void release() {
        if (acquired_) FREReleaseBitmapData(bitmap_);
        acquired_ = false;
    }

private:
    FREObject bitmap_;
    FREBitmapData2 data_{};
    bool acquired_ = false;
};

inline bool isBitmapData(FREObject object) {
    FREObjectType type = FRE_TYPE_NULL;
    return object != nullptr && FREGetObjectType(object, &type) == FRE_OK && type == FRE_TYPE_BITMAPDATA;
}

// A property's value; false when the object has no such property to read.
inline bool getProperty(FREObject object, const char* name, FREObject& value) {
    value = nullptr;
    return FREGetObjectProperty(object, reinterpret_cast<const uint8_t*>(name), &value, nullptr) == FRE_OK;
}

}  // namespace fre
