// sendSyncAudio's own failures. The SDK's answers are passed through as
// they are and their meaning is its business, so these lie far below any
// code it plausibly gives. In the first two cases nothing reached the SDK.
// Each is also a constant of Quillora.as, named beside it (a test compares
// them).
#pragma once

#include <cstdint>

// No transcriber request is held (none made, creation failed, or released).
constexpr int32_t kSendNoRequest = -90001;  // Quillora.NO_REQUEST
// The audio is no ByteArray that could be acquired, or byteCount is negative
// or larger than the ByteArray.
constexpr int32_t kSendBadAudio = -90002;  // Quillora.BAD_AUDIO
// The call failed partway (out of memory, an exception from the SDK): the
// chunk may have reached the SDK, and its pending events that were not yet
// raised are lost.
constexpr int32_t kSendFailed = -90003;  // Quillora.FAILED
