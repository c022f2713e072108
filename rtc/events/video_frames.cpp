// Frames from the engine: copied as received outside the lock, kept in the
// frame store, then announced with "video" once the lock is released.
#include "core/extension.h"
#include "events/listener.h"
#include "events/payload.h"
#include "video/i420_layout.h"

#include <cstring>
#include <optional>
#include <utility>

using mirelta::video::FrameStore;
using mirelta::video::I420Layout;
using mirelta::video::i420Layout;
using mirelta::video::VideoFrame;

void ANEAliRtcEventListener::onLocalVideoFrame(int32_t videoKind, VideoSample* sample) {
    guardedEntry("onLocalVideoFrame", [&] { storeFrame(localUserId, videoKind, sample); });
}

void ANEAliRtcEventListener::onRemoteVideoFrame(const AliRtc::String& uid, int32_t videoKind,
                                                VideoSample* sample) {
    guardedEntry("onRemoteVideoFrame", [&] { storeFrame(engineText(uid), videoKind, sample); });
}

void ANEAliRtcEventListener::storeFrame(const std::string& key, int32_t videoKind,
                                        const VideoSample* sample) {
    if (sample == nullptr) return;
    // A frame that cannot be converted safely (sizes that overflow, a layout
    // whose chroma rows reach past the picture, no data, no memory) is
    // neither kept nor announced: "video" tells ActionScript that a frame of
    // that size can be fetched, and a fetch would deliver an older frame.
    const std::optional<I420Layout> layout = i420Layout(sample->width, sample->height);
    if (!layout) return;
    if (layout->byteLength > 0 && sample->data == nullptr) return;

    // Built first: once the frame is kept, nothing may fail before it is
    // announced.
    Payload payload(separator);
    payload.addText(key)
        .addUint(layout->width)
        .addUint(layout->height)
        .addText("0")
        .addInt(sample->extraValue)
        .addInt(videoKind);
    if (FrameStore::isKeptKind(videoKind)) {
        std::optional<VideoFrame> frame = frameStore.newFrame(*layout);
        if (!frame) return;
        // The sample is only valid during this call: keep the picture as it
        // came; it is converted when fetched.
        if (layout->pictureSize > 0) {
            std::memcpy(frame->picture.bytes.get(), sample->data, layout->pictureSize);
        }
        frame->extra = sample->extraValue;
        frameStore.store(key, videoKind, std::move(*frame));
    }
    // Other kinds are never kept, yet announced all the same.
    raise("video", payload.text());
}
