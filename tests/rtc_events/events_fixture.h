// Mirelta with a started engine, and the engine's side of a call: delivering
// notifications and frames to the listener the SDK holds, and fetching
// frames as ActionScript does.
#pragma once

#include "i420_picture.h"
#include "mirelta_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace events {

using aneloader::Ref;
using Notify = std::function<void(AliRtcEventListener&)>;

struct Raised {
    std::string code;
    std::string level;
    bool operator==(const Raised& o) const { return code == o.code && level == o.level; }
};

inline void PrintTo(const Raised& r, std::ostream* os) {
    *os << "(\"" << r.code << "\", \"" << r.level << "\")";
}

class EventsTest : public aneloader::MireltaTest {
protected:
    void SetUp() override {
        MireltaTest::SetUp();
        startEngine("me");
    }

    // Delivers on this thread; returns what the listener printed.
    std::string deliverAndCapture(const Notify& notify) {
        aneloader::StdoutCapture capture;
        EXPECT_TRUE(alirtcstandin::deliver(notify));
        return capture.stop();
    }

    void deliverQuietly(const Notify& notify) { deliverAndCapture(notify); }

    // Events raised since the last call, each checked to be on the
    // extension's context.
    std::vector<Raised> raised() {
        std::vector<Raised> out;
        for (const auto& e : takeEvents()) {
            EXPECT_EQ(e.context, ext().context()) << e.code;
            out.push_back({e.code, e.level});
        }
        return out;
    }

    void remoteFrame(const std::string& uid, int32_t kind, frames::I420Picture& picture,
                     int32_t rotation = 0) {
        AliRtcVideoDataSample sample = picture.sample(rotation);
        deliverQuietly([&](AliRtcEventListener& l) {
            l.onRemoteVideoSample(AliRtc::String(uid.c_str()), AliRtcVideoSource(kind), &sample);
        });
    }

    void localFrame(int32_t kind, frames::I420Picture& picture, int32_t rotation = 0) {
        AliRtcVideoDataSample sample = picture.sample(rotation);
        deliverQuietly(
            [&](AliRtcEventListener& l) { l.onCaptureVideoSample(AliRtcVideoSource(kind), &sample); });
    }

    // getVideoData into `target`; checks that it answers no object.
    void fetchInto(const Ref& target, const std::string& uid, int32_t kind) {
        EXPECT_EQ(call("getVideoData", {target, aneloader::Str(uid), aneloader::Int(kind)}), nullptr);
    }

    // A fresh ByteArray holding a marker, so that "untouched" can be seen.
    static Ref markedByteArray() { return aneloader::Bytes({0xde, 0xad}); }
    static const std::vector<uint8_t>& marker() {
        static const std::vector<uint8_t> bytes{0xde, 0xad};
        return bytes;
    }

    // The bytes getVideoData delivered, or the marker when it left the array alone.
    std::vector<uint8_t> fetch(const std::string& uid, int32_t kind) {
        Ref target = markedByteArray();
        fetchInto(target, uid, kind);
        return target->bytes;
    }
};

}  // namespace events
