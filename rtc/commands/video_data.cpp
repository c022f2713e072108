// getVideoData: moves the oldest kept frame of a user and video kind into
// the caller's ByteArray, or draws it straight into the caller's BitmapData,
// and tells an optional size Object the frame's width, height and extra
// value. Always answers no object.
#include "commands/commands.h"
#include "core/extension_pool.h"
#include "events/listener.h"
#include "video/frame_layout.h"
#include "video/striped_conversion.h"

#include <climits>

using mirelta::video::ArgbRows;
using mirelta::video::convertToArgbStriped;
using mirelta::video::FrameFacts;
using mirelta::video::VideoFrame;

namespace {

// The ByteArray takes the frame's ARGB size, then the frame is converted
// straight into its bytes (the conversion calls nothing of the runtime; a
// large frame is converted in stripes, this thread waiting for the last).
// When the size cannot be set or the array is shorter, nothing is written
// and the answer is false. Setting the length can run ActionScript (a
// subclass's setter), which may destroy the engine: then nothing is
// converted, as destroy drops every frame.
bool convertInto(FREObject byteArray, const VideoFrame& frame, const ANEAliRtcEventListener* listener)
    REQUIRES(fre::runtimeThread) {
    const uint32_t byteLength = frame.layout.byteLength;
    if (fre::setProperty(byteArray, "length", fre::newUint(byteLength)) != FRE_OK) return false;
    if (RtcGlobals.listener != listener) return false;
    fre::ByteArrayAccess access(byteArray);
    if (!access.acquired() || access.length() < byteLength) return false;
    convertToArgbStriped(frame.picture.bytes.get(), frame.layout, access.bytes(), stripePool());
    return true;
}

// A frame that left the store goes back to the listener there is now: a
// call that ran ActionScript may have destroyed the one it came from.
void giveBack(VideoFrame frame) REQUIRES(fre::runtimeThread) {
    if (ANEAliRtcEventListener* listener = RtcGlobals.listener)
        listener->frameStore.recycle(std::move(frame));
}

// The bitmap's rows as the conversion writes them; none when the storage is
// not one the conversion can step through.
std::optional<ArgbRows> rowsOf(const FREBitmapData2& bitmap) {
    if (bitmap.bits32 == nullptr || bitmap.height == 0 || bitmap.lineStride32 < bitmap.width ||
        bitmap.lineStride32 > INT_MAX / 4) {
        return std::nullopt;
    }
    const ptrdiff_t stride = ptrdiff_t(bitmap.lineStride32) * 4;
    uint8_t* bits = reinterpret_cast<uint8_t*>(bitmap.bits32);
    if (!bitmap.isInvertedY) return ArgbRows{bits, stride};
    return ArgbRows{bits + ptrdiff_t(bitmap.height - 1) * stride, -stride};
}

// Converts the oldest kept frame into the bitmap when its size is the
// bitmap's (an empty frame is used up, as no bitmap fits it); any other
// frame stays kept. Between acquire and release the runtime is called for
// nothing else, and every stripe is done before the release. The pixels are
// those setPixels of the ByteArray road's bytes gives: each is 0xFFRRGGBB,
// opaque, and an opaque pixel is the same premultiplied or not, so neither
// isPremultiplied nor hasAlpha changes what is written. Answers what the
// oldest frame was, when there was one.
std::optional<FrameFacts> drawInto(FREObject bitmap, ANEAliRtcEventListener& listener,
                                   const std::string& userId, int32_t videoKind) {
    std::optional<FrameFacts> oldest;
    fre::BitmapAccess access(bitmap);
    // A disposed bitmap cannot be acquired: nothing is drawn or told.
    if (!access.acquired()) return oldest;
    const FREBitmapData2& d = access.data();
    const std::optional<ArgbRows> rows = rowsOf(d);
    if (!rows) return oldest;
    std::optional<VideoFrame> frame =
        listener.frameStore.takeFitting(userId, videoKind, d.width, d.height, oldest);
    if (!frame) return oldest;
    if (frame->layout.byteLength > 0) {
        convertToArgbStriped(frame->picture.bytes.get(), frame->layout, *rows, stripePool());
        access.invalidate(0, 0, d.width, d.height);
    }
    access.release();
    listener.frameStore.recycle(std::move(*frame));
    return oldest;
}

// Called only once the target is released. Width and height are set both or
// neither: when the height is refused, the width gets back the value it had
// (what is not an Object or an Array has no width to read and is left as it
// was). The extra value comes last and may be refused on its own (a sealed
// object with only a width and a height still learns the size).
void tellFrame(FREObject sizeObject, const FrameFacts& facts) {
    if (sizeObject == nullptr) return;
    FREObject oldWidth = nullptr;
    if (!fre::getProperty(sizeObject, "width", oldWidth)) return;
    if (fre::setProperty(sizeObject, "width", fre::newInt(int32_t(facts.width))) != FRE_OK) return;
    if (fre::setProperty(sizeObject, "height", fre::newInt(int32_t(facts.height))) != FRE_OK) {
        fre::setProperty(sizeObject, "width", oldWidth);
        return;
    }
    fre::setProperty(sizeObject, "extra", fre::newInt(facts.extra));
}

}  // namespace

FREObject getVideoData(const fre::Call& call, AliRtcEngine&) {
    ANEAliRtcEventListener* listener = RtcGlobals.listener;
    if (listener == nullptr) return nullptr;

    const FREObject target = call[0];
    const std::string userId = call.string(1);
    // No line for a kind that does not convert: it counts as 0.
    const int32_t videoKind = fre::readInt32Quietly(call[2], 0);

    if (fre::isBitmapData(target)) {
        // Told even when the bitmap's size is not the frame's, so that the
        // caller can make one of that size.
        if (std::optional<FrameFacts> oldest = drawInto(target, *listener, userId, videoKind)) {
            tellFrame(call[3], *oldest);
        }
        return nullptr;
    }

    std::optional<VideoFrame> frame = listener->frameStore.take(userId, videoKind);
    if (!frame) return nullptr;
    const bool delivered = convertInto(target, *frame, listener);
    const FrameFacts facts = FrameFacts::of(*frame);
    giveBack(std::move(*frame));
    if (delivered) tellFrame(call[3], facts);
    return nullptr;
}
