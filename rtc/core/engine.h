// The engine SDK as the commands see it, with what this build's SDK headers
// turned out to have (engine_sdk_shape.h, written at configure time).
#pragma once

#include "alirtc_sdk.h"
#include "engine_sdk_shape.h"

#include <cstdint>
#include <optional>

// The SDK's enumerator of the given value when it lies in [first, last];
// nothing otherwise, so that no value the SDK does not define reaches it.
template <typename Enum>
std::optional<Enum> sdkEnum(int32_t value, Enum first, Enum last) {
    if (value < static_cast<int32_t>(first) || value > static_cast<int32_t>(last)) return std::nullopt;
    return static_cast<Enum>(value);
}

// 0 to 3 name a video track (none, camera, screen, both).
inline std::optional<AliRtcVideoTrack> videoTrackSelector(int32_t value) {
    return sdkEnum(value, AliRtcVideoTrackNo, AliRtcVideoTrackBoth);
}

// Prints, once per engine and operation, that this build's SDK has no such
// operation; the command then answers as when the SDK call fails. Runtime
// thread only; sharedInstance starts every engine afresh.
void noSuchOperation(const char* operation);
void forgetMissingOperations();
