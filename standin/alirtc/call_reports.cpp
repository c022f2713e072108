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

    RtcStatsRecord stats{};
    stats.stat1 = sendBitrate;                       // available send bandwidth
    stats.stat2 = sendBitrate * elapsedMs / 8000;    // bytes sent
    stats.stat3 = receiveBitrate * elapsedMs / 8000; // bytes received
    stats.stat4 = sendBitrate;                       // send bitrate
    stats.stat5 = receiveBitrate;                    // receive bitrate
    stats.stat6 = sendBitrate * 9 / 10;              // video send bitrate
    stats.stat7 = 8 + static_cast<uint32_t>(tick % 5);   // process CPU %
    stats.stat8 = 30 + static_cast<uint32_t>(tick % 11); // system CPU %
    stats.stat9 = static_cast<uint64_t>(elapsedMs);      // call length
    deliverNow([&](AliRtcEventListener& l) { l.onRTCStats(stats); });

    if (options.localVideo) {
        LocalVideoStatsRecord local{};
        local.stat1 = options.fps;
        local.stat2 = static_cast<uint32_t>(sendBitrate * 9 / 10);
        local.stat3 = static_cast<uint32_t>(options.width);
        local.stat4 = static_cast<uint32_t>(options.height);
        deliverNow([&](AliRtcEventListener& l) { l.onRTCLocalVideoStats(local); });
    }

    for (int i = 1; i <= users; ++i) {
        RemoteVideoStatsRecord remote{};
        remote.userId = userName(i).c_str();
        remote.stat1 = options.width;
        remote.stat2 = static_cast<uint32_t>(options.height);
        remote.stat3 = static_cast<uint32_t>(options.fps);  // decoded
        remote.stat4 = static_cast<uint32_t>(options.fps);  // rendered
        remote.stat5 = static_cast<uint32_t>(elapsedMs * options.fps / 1000);
        remote.stat6 = 0;  // frozen
        deliverNow([&](AliRtcEventListener& l) { l.onRTCRemoteVideoStats(remote); });
    }

    // Speakers take turns: one of them is loud on each report.
    std::vector<VolumeEntry> volumes;
    for (int i = 1; i <= users + 1; ++i) {
        VolumeEntry entry{};
        entry.userId = i <= users ? userName(i).c_str() : "0";
        const bool speaking = static_cast<uint64_t>(i) % static_cast<uint64_t>(users + 1) ==
                              tick % static_cast<uint64_t>(users + 1);
        entry.value1 = speaking ? 180 + static_cast<int32_t>(tick % 60) : 10 + i;
        entry.value2 = speaking ? 1 : 0;
        volumes.push_back(entry);
    }
    deliverNow([&](AliRtcEventListener& l) {
        l.onAudioVolumeCallback(static_cast<int32_t>(volumes.size()), volumes.data(),
                                static_cast<int32_t>(volumes.size()));
    });

    for (int i = 1; i <= users; ++i) {
        const AliRtc::String uid(userName(i).c_str());
        const int32_t up = 1 + static_cast<int32_t>((tick + i) % 3);
        const int32_t down = 1 + static_cast<int32_t>((tick + 2 * i) % 3);
        deliverNow([&](AliRtcEventListener& l) { l.onNetworkQualityChanged(uid, up, down); });
    }
}

}  // namespace alirtcstandin
