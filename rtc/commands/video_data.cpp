// getVideoData: moves the oldest kept frame of a user and video kind into
// the caller's ByteArray, and tells an optional size Object the frame's
// width and height. Always answers no object.
#include "commands/commands.h"
#include "core/stripe_pool.h"
#include "events/i420_layout.h"
#include "events/listener.h"
#include "events/striped_conversion.h"

namespace {

// The ByteArray takes the frame's ARGB size, then the frame is converted
// straight into its bytes (the conversion calls nothing of the runtime; a
// large frame is converted in stripes, this thread waiting for the last).
// When the size cannot be set or the array is shorter, nothing is written
// and the answer is false.
bool convertInto(FREObject byteArray, const VideoFrame& frame) {
    const uint32_t byteLength = frame.layout.byteLength;
    if (fre::setProperty(byteArray, "length", fre::newUint(byteLength)) != FRE_OK) return false;
    fre::ByteArrayAccess access(byteArray);
    if (!access.acquired() || access.length() < byteLength) return false;
    convertI420ToArgbStriped(frame.picture.bytes.get(), frame.layout, access.bytes(), stripePool());
    return true;
}

// Called only once the ByteArray is released. Whatever is not an Object
// refuses the properties, which leaves it as it was.
void tellSize(FREObject sizeObject, const I420Layout& layout) {
    if (sizeObject == nullptr) return;
    if (fre::setProperty(sizeObject, "width", fre::newInt(int32_t(layout.width))) != FRE_OK) return;
    fre::setProperty(sizeObject, "height", fre::newInt(int32_t(layout.height)));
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
    const bool delivered = convertInto(byteArray, *frame);
    const I420Layout layout = frame->layout;
    listener->frameStore.recycle(std::move(*frame));
    if (delivered) tellSize(args[3], layout);
    return nullptr;
}
