// sendSyncAudio's own failures. The SDK's answers are passed through as
// they are and their meaning is its business, so these lie far below any
// code it plausibly gives, and in both cases nothing reached the SDK.
#pragma once

#include <cstdint>

// No transcriber request is held (none made, creation failed, or released).
constexpr int32_t kSendNoRequest = -90001;
// The audio is no ByteArray that could be acquired, or byteCount is negative
// or larger than the ByteArray.
constexpr int32_t kSendBadAudio = -90002;
