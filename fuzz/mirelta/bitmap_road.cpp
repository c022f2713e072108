/*
 * Delivers up to two gradient frames to the engine's listener, calls getVideoData with a bitmap
 * and inspects that bitmap's storage afterwards. The frames and the call share one user and kind,
 * so that a kept frame can match the request. The storage is filled with kFill beforehand, which
 * makes untouched pixels and padding recognizable. A size Object may carry a hook that calls back
 * into the extension while getVideoData runs; it is removed right after the call.
 */
#include "bitmap_road.h"

#include "alirtc_standin.h"
#include "as_values.h"
#include "findings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {
namespace {

using airstandin::Ref;
using airstandin::Value;

constexpr uint32_t kFill = 0x00123456;  // never a drawn pixel: not opaque

// A frame whose rows grow brighter downwards, so that rows drawn upside
// down show; kept for `user` and `kind` if an engine is there to deliver it.
void deliverGradient(const std::string& user, int32_t kind, int32_t width, int32_t height) {
    const size_t lumaSize = size_t(width) * size_t(height);
    // Chroma planes round odd sizes up: 5 by 3 needs 15 luma bytes and twice 3 * 2, so 27. Chroma
    // at 128 is neutral, so brightness follows luma alone.
    std::vector<uint8_t> i420(lumaSize + 2 * (size_t((width + 1) / 2) * size_t((height + 1) / 2)), 128);
    for (int32_t row = 0; row < height; ++row) {
        // Luma runs from 16 to 216: five rows get 16, 66, 116, 166 and 216. A single row divides
        // by 1 instead of 0.
        std::fill_n(i420.begin() + ptrdiff_t(row) * width, width,
                    uint8_t(16 + (row * 200) / (height > 1 ? height - 1 : 1)));
    }
    AliRtcVideoDataSample sample{};
    sample.format = AliRtcVideoFormatI420;
    sample.bufferType = AliRtcBufferTypeRawData;
    sample.data = i420.data();
    sample.dataLen = i420.size();
    sample.strideY = width;
    sample.strideU = sample.strideV = (width + 1) / 2;
    sample.width = width;
    sample.height = height;
    const AliRtc::String uid(user.c_str());
    // The sample points into i420 and the lambda captures by reference, so delivery has to finish
    // before this function returns.
    alirtcstandin::deliver(
        [&](AliRtcEventListener& l) { l.onRemoteVideoSample(uid, AliRtcVideoSource(kind), &sample); });
}

// Sums the three colour bytes and ignores alpha, giving 0 to 765.
uint32_t brightness(uint32_t pixel) {
    return (pixel & 0xff) + ((pixel >> 8) & 0xff) + ((pixel >> 16) & 0xff);
}

// What a setter of the size Object does once a property was set.
void reenterFrom(FuzzedExtension& mirelta, const Ref& size, const Ref& bitmap, int what,
                 const std::string& user, int32_t kind) {
    // The hook keeps its own copies of bitmap, user and kind, but only a reference to mirelta. The
    // flag lives in the closure, hence mutable.
    size->afterSet = [&mirelta, bitmap, what, user, kind, done = false](const std::string&) mutable {
        if (done) return;
        done = true;  // once: a setter that calls getVideoData again sets it again
        switch (what) {
            case 0: mirelta.call("destroy"); break;
            case 1:
                mirelta.call("getVideoData", {bitmap, Value::fromString(user), Value::fromInt(kind)});
                break;
            case 2: mirelta.call("sharedInstance", {Value::fromString("again")}); break;
            default: bitmap->bitmap.disposed = true; break;
        }
    };
}

}  // namespace

void drawIntoAnyBitmap(FuzzedExtension& mirelta, FuzzedDataProvider& in) {
    const std::string user = in.ConsumeBool() ? std::string("u") : anyText(in, 4);
    const int32_t kind = in.ConsumeIntegralInRange(-1, 3);
    const int32_t frameWidth = in.ConsumeIntegralInRange(0, 40),
                  frameHeight = in.ConsumeIntegralInRange(0, 40);
    const int frames = in.ConsumeIntegralInRange(0, 2);
    for (int i = 0; i < frames; ++i) deliverGradient(user, kind, frameWidth, frameHeight);

    // Mostly the frame's size, so that it is drawn.
    const bool frameSize = in.ConsumeIntegralInRange(0, 3) != 0;
    const uint32_t width = frameSize ? uint32_t(frameWidth) : in.ConsumeIntegralInRange<uint32_t>(0, 40);
    const uint32_t height = frameSize ? uint32_t(frameHeight) : in.ConsumeIntegralInRange<uint32_t>(0, 40);
    const uint32_t padding = in.ConsumeIntegralInRange<uint32_t>(0, 3);
    const bool inverted = in.ConsumeBool();
    const Ref bitmap = Value::newBitmapData(width, height, in.ConsumeBool(), kFill, padding, inverted);
    bitmap->bitmap.storage.assign(bitmap->bitmap.storage.size(), kFill);  // padding too
    bitmap->bitmap.disposed = in.ConsumeIntegralInRange(0, 7) == 0;

    Ref size;
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: break;
        case 1: size = anyValue(in); break;
        default:
            size = Value::newObject();
            size->properties.emplace_back("width", Value::fromInt(-1));
            size->properties.emplace_back("height", Value::fromInt(-1));
            if (in.ConsumeBool())
                reenterFrom(mirelta, size, bitmap, in.ConsumeIntegralInRange(0, 3), user, kind);
            break;
    }
    // Saved before the call, because the hook may dispose the bitmap halfway; only one disposed
    // beforehand must stay untouched.
    const bool wasDisposed = bitmap->bitmap.disposed;
    std::vector<airstandin::Ref> args = {bitmap, Value::fromString(user), Value::fromInt(kind)};
    // Without a size, one more bool chooses between leaving the argument out and passing an
    // explicit null.
    if (size || in.ConsumeBool()) args.push_back(size ? size : Value::null());
    mirelta.call("getVideoData", args);
    if (size) size->afterSet = nullptr;

    // The padding is never written; the image is the fill, or a whole frame
    // of opaque pixels whose rows grow brighter downwards.
    const airstandin::Bitmap& b = bitmap->bitmap;
    // Walks storage rows directly, so bottom-up bitmaps need no special case. With width 5 and
    // lineStride32 7, words 5 and 6 of each row are checked.
    for (uint32_t row = 0; row < height; ++row) {
        for (uint32_t x = width; x < b.lineStride32; ++x) {
            if (b.storage[size_t(row) * b.lineStride32 + x] != kFill)
                finding("getVideoData wrote into a bitmap's padding");
        }
    }
    if (width == 0 || height == 0) return;
    // The top left pixel decides for the whole image; the loop then holds the other pixels to the
    // same answer.
    const bool drawn = b.pixel(0, 0) != kFill;
    if (drawn && wasDisposed) finding("getVideoData drew into a disposed bitmap");
    uint32_t above = 0;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t pixel = b.pixel(x, y);
            if (!drawn) {
                if (pixel != kFill) finding("getVideoData drew part of a bitmap");
                continue;
            }
            if (pixel >> 24 != 0xff)
                finding("getVideoData left a pixel of a drawn bitmap that is not opaque");
            // Only the first column is compared, with a slack of 3 for rounding: after 300, 297
            // passes and 296 is a finding.
            if (x == 0 && brightness(pixel) + 3 < above)
                finding("getVideoData drew a frame's rows out of order");
            if (x == 0) above = brightness(pixel);
        }
    }
}

}  // namespace fuzzing
