#include "call_reports.h"

#include "engine_holder.h"

#include <string>
#include <vector>

namespace alirtcstandin {

namespace {

constexpr int64_t kKilo = 1024;

std::string userName(int index) { return "user" + std::to_string(index); }

}  // namespace

void deliverReports(const CallOptions& options, uint64_t tick, int64_t elapsedMs) {
    const int users = options.remoteUsers > 0 ? options.remoteUsers : 0;
    const int64_t sendBitrate = options.localVideo ? 600 * kKilo : 40 * kKilo;
    const int64_t receiveBitrate = users * 600 * kKilo;

    AliRtcStats stats{};
    stats.sent_kbitrate = sendBitrate;
    stats.rcvd_kbitrate = receiveBitrate;
    stats.sent_bytes = sendBitrate * elapsedMs / 8000;
    stats.rcvd_bytes = receiveBitrate * elapsedMs / 8000;
    stats.video_rcvd_kbitrate = receiveBitrate * 9 / 10;
    stats.video_sent_kbitrate = sendBitrate * 9 / 10;
    stats.system_cpu = 30 + static_cast<uint32_t>(tick % 11);
    stats.app_cpu = 8 + static_cast<uint32_t>(tick % 5);
    stats.call_duration = static_cast<uint64_t>(elapsedMs);
    deliverNow([&](AliRtcEventListener& l) { l.onRTCStats(stats); });

    if (options.localVideo) {
        AliRtcLocalVideoStats local{};
        local.track = AliRtcVideoTrackCamera;
        local.sent_bitrate = static_cast<uint32_t>(sendBitrate * 9 / 10);
        local.sent_fps = static_cast<uint32_t>(options.fps);
        local.encode_fps = static_cast<uint32_t>(options.fps);
        deliverNow([&](AliRtcEventListener& l) { l.onRTCLocalVideoStats(local); });
    }

    for (int i = 1; i <= users; ++i) {
        AliRtcRemoteVideoStats remote{};
        remote.user_id = userName(i).c_str();
        remote.track = AliRtcVideoTrackCamera;
        remote.width = static_cast<uint32_t>(options.width);
        remote.height = static_cast<uint32_t>(options.height);
        remote.decode_fps = static_cast<uint32_t>(options.fps);
        remote.render_fps = static_cast<uint32_t>(options.fps);
        remote.frozen_times = 0;
        deliverNow([&](AliRtcEventListener& l) { l.onRTCRemoteVideoStats(remote); });
    }

    // Speakers take turns: one of them is loud on each report.
    struct Volume {
        std::string userId;
        int volume;
        int speaking;
    };
    std::vector<Volume> volumes;
    for (int i = 1; i <= users + 1; ++i) {
        const bool speaking = static_cast<uint64_t>(i) % static_cast<uint64_t>(users + 1) ==
                              tick % static_cast<uint64_t>(users + 1);
        volumes.push_back({i <= users ? userName(i) : "0",
                           speaking ? 180 + static_cast<int>(tick % 60) : 10 + i, speaking ? 1 : 0});
    }
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    std::vector<VolumeEntry> entries;
    for (const Volume& v : volumes)
        entries.push_back({AliRtc::String(v.userId.c_str()), v.volume, v.speaking});
    deliverNow([&](AliRtcEventListener& l) {
        l.onAudioVolumeCallback(static_cast<int>(entries.size()), entries.data(),
                                static_cast<int>(entries.size()));
    });
#else
    for (const Volume& v : volumes) {
        const AliRtc::String uid(v.userId.c_str());
        deliverNow([&](AliRtcEventListener& l) {
            l.onAudioVolumeCallback(AliRtcAudioSourceVolume, v.volume, uid, v.speaking);
        });
    }
#endif

    for (int i = 1; i <= users; ++i) {
        const AliRtc::String uid(userName(i).c_str());
        const auto up = static_cast<AliRtcNetworkQuality>(1 + (tick + i) % 3);
        const auto down = static_cast<AliRtcNetworkQuality>(1 + (tick + 2 * i) % 3);
        deliverNow([&](AliRtcEventListener& l) { l.onNetworkQualityChanged(uid, up, down); });
    }
}

}  // namespace alirtcstandin
