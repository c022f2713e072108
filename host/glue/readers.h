// Argument readers. They never fail outward: a failed conversion yields the
// fallback, printed or silent as the extension's policy says
// (glue/extension.h). A missing argument (the null FREObject) counts as one
// that failed to convert.
#pragma once

#include "fre.h"
#include "glue/extension.h"

#include <cstdint>
#include <string>

namespace fre {
namespace detail {

inline bool askRuntime(FREObject object) {
    return object != nullptr || thisExtension.nullArguments == NullArguments::PassedOn;
}

inline void conversionFailed(const char* what) {
    if (thisExtension.readFailures == ReadFailures::Printed) printLine("isFREResultOK = %s", what);
}

}  // namespace detail

// The UTF-8 bytes as the runtime gave them; empty on failure.
inline std::string readString(FREObject object) {
    uint32_t length = 0;
    const uint8_t* bytes = nullptr;
    if (!detail::askRuntime(object) || FREGetObjectAsUTF8(object, &length, &bytes) != FRE_OK) {
        detail::conversionFailed("Could not convert UTF8.");
        return std::string();
    }
    if (bytes == nullptr) return std::string();
    return std::string(reinterpret_cast<const char*>(bytes), length);
}

// 0 unless the runtime wrote a value.
inline int32_t readInt32(FREObject object) {
    int32_t value = 0;
    if (!detail::askRuntime(object) || FREGetObjectAsInt32(object, &value) != FRE_OK) {
        detail::conversionFailed("Could not convert FREObject to int32_t.");
    }
    return value;
}

// 0.0 unless the runtime wrote a value.
inline double readDouble(FREObject object) {
    double value = 0.0;
    if (!detail::askRuntime(object) || FREGetObjectAsDouble(object, &value) != FRE_OK) {
        detail::conversionFailed("Could not convert FREObject to double.");
    }
    return value;
}

// Silent whatever the policy: false unless the runtime wrote a non-zero value.
inline bool readBool(FREObject object) {
    uint32_t value = 0;
    if (detail::askRuntime(object)) FREGetObjectAsBool(object, &value);
    return value != 0;
}

// Silent whatever the policy, and a missing argument is never passed on:
// `fallback` unless the runtime wrote a value.
inline int32_t readInt32Quietly(FREObject object, int32_t fallback) {
    int32_t value = fallback;
    if (object != nullptr) FREGetObjectAsInt32(object, &value);
    return value;
}

// The word the runtime writes for a Boolean, as it wrote it; `current`
// unless it wrote one. Silent, and a missing argument is never passed on.
inline uint32_t readBoolWord(FREObject object, uint32_t current) {
    uint32_t value = current;
    if (object != nullptr) FREGetObjectAsBool(object, &value);
    return value;
}

}  // namespace fre
