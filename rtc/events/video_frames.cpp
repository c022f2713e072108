// Frames from the engine: copied as received outside the lock, kept in the
// frame store, then announced with "video" once the lock is released.
#include "core/extension.h"
#include "events/listener.h"
#include "events/payload.h"
#include "video/frame_layout.h"

#include <cstring>
#include <optional>
#include <utility>

using mirelta::video::FrameLayout;
using mirelta::video::frameLayout;
using mirelta::video::FrameRecord;
using mirelta::video::FrameStore;
using mirelta::video::LayoutOrRefusal;
using mirelta::video::Refusal;
using mirelta::video::refusalText;
using mirelta::video::VideoFrame;

namespace {

// The engine is another binary: a value its enum does not define (a later
// release's format, say) is read as the int it is, never loaded as the enum.
template <typename Enum>
int32_t rawValue(const Enum& value) {
    static_assert(sizeof(Enum) == sizeof(int32_t), "the SDK's enums are ints");
    int32_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    return raw;
}

}  // namespace

void ANEAliRtcEventListener::onCaptureVideoSample(AliRtcVideoSource videoSource,
                                                  AliRtcVideoDataSample* sample) {
    guardedEntry("onCaptureVideoSample",
                 [&] { storeFrame("onCaptureVideoSample", localUserId, rawValue(videoSource), sample); });
}

void ANEAliRtcEventListener::onRemoteVideoSample(const AliRtc::String& uid, AliRtcVideoSource videoSource,
                                                 AliRtcVideoDataSample* sample) {
    guardedEntry("onRemoteVideoSample",
                 [&] { storeFrame("onRemoteVideoSample", engineText(uid), rawValue(videoSource), sample); });
}

namespace {

FrameRecord recordOf(const AliRtcVideoDataSample& sample) {
    FrameRecord record;
    record.format = rawValue(sample.format);
    record.bufferType = rawValue(sample.bufferType);
    record.hasData = sample.data != nullptr;
    record.dataLength = sample.dataLen;
    record.strides[0] = sample.strideY;
    record.strides[1] = sample.strideU;
    record.strides[2] = sample.strideV;
    record.width = sample.width;
    record.height = sample.height;
    return record;
}

}  // namespace

void ANEAliRtcEventListener::storeFrame(const char* operation, const std::string& key, int32_t videoKind,
                                        const AliRtcVideoDataSample* sample) {
    if (sample == nullptr) return;
    // A frame that cannot be converted safely (a form not taken, sizes that
    // overflow, strides or a length that disagree with its size, no data) is
    // neither kept nor announced: "video" tells ActionScript that a frame of
    // that size can be fetched, and a fetch would deliver an older frame.
    const FrameRecord record = recordOf(*sample);
    const LayoutOrRefusal checked = frameLayout(record);
    const int refusal = static_cast<int>(checked.refusal);
    if (lastRefusal.exchange(refusal, std::memory_order_relaxed) != refusal &&
        checked.refusal != Refusal::None) {
        printLine("\n %s-frame dropped: %s (format %i, buffer %i, %ix%i)", operation,
                  refusalText(checked.refusal), static_cast<int>(record.format),
                  static_cast<int>(record.bufferType), sample->width, sample->height);
    }
    if (!checked.layout) return;
    const FrameLayout& layout = *checked.layout;

    // Built first: once the frame is kept, nothing may fail before it is
    // announced.
    Payload payload(separator);
    payload.addText(key)
        .addUint(layout.width)
        .addUint(layout.height)
        .addText("0")
        .addInt(sample->rotation)
        .addInt(videoKind);
    if (FrameStore::isKeptKind(videoKind)) {
        std::optional<VideoFrame> frame = frameStore.newFrame(layout);
        if (!frame) return;
        // The sample is only valid during this call: keep the planes as they
        // came (no byte past the record's length); converted when fetched.
        if (layout.pictureSize > 0) {
            std::memcpy(frame->picture.bytes.get(), sample->data, layout.pictureSize);
        }
        frame->extra = sample->rotation;
        frameStore.store(key, videoKind, std::move(*frame));
    }
    // Other kinds are never kept, yet announced all the same.
    raise("video", payload.text());
}
