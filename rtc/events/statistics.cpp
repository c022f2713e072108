// Statistics and volume reports, flattened into one payload each. None of
// them prints a line, unless it fails.
#include "core/extension.h"
#include "events/listener.h"
#include "events/payload.h"

void ANEAliRtcEventListener::onRTCStats(const AliRtcStats& stats) {
    guardedEntry("onRTCStats", [&] {
        // Signed division: truncates toward zero, so -1535 reports as -1.
        Payload payload(separator);
        payload.addInt64(stats.sent_kbitrate / 1024)
            .addInt64(stats.rcvd_kbitrate / 1024)
            .addInt64(stats.sent_bytes / 1024)
            .addInt64(stats.rcvd_bytes / 1024)
            .addInt64(stats.video_rcvd_kbitrate / 1024)
            .addInt64(stats.video_sent_kbitrate / 1024)
            .addUint(stats.system_cpu)
            .addUint(stats.app_cpu)
            .addUint64(stats.call_duration);
        raise("RTCStats", payload.text());
    });
}

void ANEAliRtcEventListener::onRTCLocalVideoStats(const AliRtcLocalVideoStats& stats) {
    guardedEntry("onRTCLocalVideoStats", [&] {
        Payload payload(separator);
        payload.addEnum(stats.track)
            .addUint(stats.sent_bitrate >> 10)
            .addUint(stats.sent_fps)
            .addUint(stats.encode_fps);
        raise("RTCLocalVideoStats", payload.text());
    });
}

void ANEAliRtcEventListener::onRTCRemoteVideoStats(const AliRtcRemoteVideoStats& stats) {
    guardedEntry("onRTCRemoteVideoStats", [&] {
        Payload payload(separator);
        payload.addText(stats.user_id)
            .addEnum(stats.track)
            .addUint(stats.width)
            .addUint(stats.height)
            .addUint(stats.decode_fps)
            .addUint(stats.render_fps)
            .addUint(stats.frozen_times);
        raise("RTCRemoteVideoStats", payload.text());
    });
}

namespace {

// One user's volume item: the report's leading value, the user (the engine
// names the local user "0"), then the user's two values.
std::string volumeItem(const std::string& separator, const std::string& localUserId, int32_t leading,
                       const AliRtc::String& uid, int32_t first, int32_t second) {
    std::string user = engineText(uid);
    if (user == "0") user = localUserId;
    return Payload(separator).addInt(leading).addText(user).addInt(first).addInt(second).text();
}

}  // namespace

#if MIRELTA_ENGINE_VOLUME_LIST
void ANEAliRtcEventListener::onAudioVolumeCallback(int sharedValue, const VolumeEntry* entries, int count) {
    guardedEntry("onAudioVolumeCallback", [&] {
        std::string items;
        // A null list with a count would be read past; it reports as empty.
        for (int i = 0; entries != nullptr && i < count; ++i) {
            if (i > 0) items += ',';
            items += volumeItem(separator, localUserId, sharedValue, entries[i].userId, entries[i].value1,
                                entries[i].value2);
        }
        raise("AudioVolumeCallback", items);
    });
}
#else
// One user per call, one report per call: the source type leads, as the
// list's shared value does.
void ANEAliRtcEventListener::onAudioVolumeCallback(AliRtcAudioSource type, int volume,
                                                   const AliRtc::String& uid, int audiostate) {
    guardedEntry("onAudioVolumeCallback", [&] {
        raise("AudioVolumeCallback",
              volumeItem(separator, localUserId, static_cast<int32_t>(type), uid, volume, audiostate));
    });
}
#endif
