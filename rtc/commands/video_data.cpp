// getVideoData: moves the oldest kept frame of a user and video kind into
// the caller's ByteArray. Always answers no object.
#include "commands/commands.h"
#include "events/listener.h"

#include <cstring>

namespace {

// The ByteArray takes the frame's size, then its bytes. When the size cannot
// be set or the array is shorter than the frame, nothing is copied.
void copyInto(FREObject byteArray, const VideoFrame& frame) {
    if (fre::setProperty(byteArray, "length", fre::newUint(frame.byteLength)) != FRE_OK) return;
    fre::ByteArrayAccess access(byteArray);
    if (!access.acquired() || access.length() < frame.byteLength) return;
    if (frame.byteLength > 0) std::memcpy(access.bytes(), frame.pixels.bytes.get(), frame.byteLength);
}

}  // namespace

MIRELTA_COMMAND(getVideoData) {
    if (engineOrComplain() == nullptr) return nullptr;
    ANEAliRtcEventListener* listener = RtcGlobals.listener;
    if (listener == nullptr) return nullptr;

    const fre::Args args(argc, argv);
    const FREObject byteArray = args[0];
    const std::string userId = freToString(args[1]);
    // No line for a kind that does not convert: it counts as 0.
    int32_t videoKind = 0;
    if (args[2] != nullptr) FREGetObjectAsInt32(args[2], &videoKind);

    std::optional<VideoFrame> frame = listener->frameStore.take(userId, videoKind);
    if (!frame) return nullptr;
    copyInto(byteArray, *frame);
    listener->frameStore.recycle(std::move(*frame));
    return nullptr;
}
