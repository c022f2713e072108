// Statistics and volume reports, flattened into one payload each. None of
// them prints a line, unless it fails.
#include "core/extension.h"
#include "events/listener.h"
#include "events/payload.h"

void ANEAliRtcEventListener::onRTCStats(const RtcStatsRecord& stats) {
    guardedEntry("onRTCStats", [&] {
        // Signed division: truncates toward zero, so -1535 reports as -1.
        Payload payload(separator);
        payload.addInt64(stats.stat1 / 1024)
            .addInt64(stats.stat2 / 1024)
            .addInt64(stats.stat3 / 1024)
            .addInt64(stats.stat4 / 1024)
            .addInt64(stats.stat5 / 1024)
            .addInt64(stats.stat6 / 1024)
            .addUint(stats.stat7)
            .addUint(stats.stat8)
            .addUint64(stats.stat9);
        raise("RTCStats", payload.text());
    });
}

void ANEAliRtcEventListener::onRTCLocalVideoStats(const LocalVideoStatsRecord& stats) {
    guardedEntry("onRTCLocalVideoStats", [&] {
        Payload payload(separator);
        payload.addInt(stats.stat1)
            .addUint(stats.stat2 >> 10)
            .addUint(stats.stat3)
            .addUint(stats.stat4);
        raise("RTCLocalVideoStats", payload.text());
    });
}

void ANEAliRtcEventListener::onRTCRemoteVideoStats(const RemoteVideoStatsRecord& stats) {
    guardedEntry("onRTCRemoteVideoStats", [&] {
        Payload payload(separator);
        payload.addText(stats.userId)
            .addInt(stats.stat1)
            .addUint(stats.stat2)
            .addUint(stats.stat3)
            .addUint(stats.stat4)
            .addUint(stats.stat5)
            .addUint(stats.stat6);
        raise("RTCRemoteVideoStats", payload.text());
    });
}

void ANEAliRtcEventListener::onAudioVolumeCallback(int32_t sharedValue, const VolumeEntry* entries,
                                                   int32_t count) {
    guardedEntry("onAudioVolumeCallback", [&] {
        std::string items;
        // A null list with a count would be read past; it reports as empty.
        for (int32_t i = 0; entries != nullptr && i < count; ++i) {
            if (i > 0) items += ',';
            std::string user = engineText(entries[i].userId);
            // The engine names the local user "0".
            if (user == "0") user = localUserId;
            items += Payload(separator)
                         .addInt(sharedValue)
                         .addText(user)
                         .addInt(entries[i].value1)
                         .addInt(entries[i].value2)
                         .text();
        }
        raise("AudioVolumeCallback", items);
    });
}
