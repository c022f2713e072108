// A short simulated call, seen from the listener: who comes and goes, the
// frames (sizes, a picture that moves, one hue per user) and the reports;
// and destroy in the middle of a call.
#include "alirtc_standin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::ElementsAre;
using Clock = std::chrono::steady_clock;

struct Frame {
    int32_t width, height, extraValue;
    std::vector<uint8_t> bytes;  // the three planes
};

class CallListener : public AliRtcEventListener {
public:
    void onJoinChannelResult(int result) override { note("", "join " + std::to_string(result)); }
    void onRemoteUserOnLineNotify(const AliRtc::String& uid) override { note(uid.c_str(), "online"); }
    void onRemoteUserOffLineNotify(const AliRtc::String& uid) override { note(uid.c_str(), "offline"); }
    void onRemoteTrackAvailableNotify(const AliRtc::String& uid, AliRtcAudioTrack a, AliRtcVideoTrack v) override {
        note(uid.c_str(), "tracks " + std::to_string(a) + " " + std::to_string(v));
    }
    void onSubscribeChangedNotify(const AliRtc::String& uid, AliRtcAudioTrack, AliRtcVideoTrack) override {
        note(uid.c_str(), "subscribed");
    }
    void onRemoteVideoFrame(const AliRtc::String& uid, int32_t kind, VideoSample* sample) override {
        keep(uid.c_str(), kind, *sample);
    }
    void onLocalVideoFrame(int32_t kind, VideoSample* sample) override { keep("local", kind, *sample); }
    void onRTCStats(const AliRtcStats&) override { report("stats"); }
    void onRTCLocalVideoStats(const AliRtcLocalVideoStats& s) override {
        report("local track " + std::to_string(s.track) + " " + std::to_string(s.sent_fps) + " fps");
    }
    void onRTCRemoteVideoStats(const AliRtcRemoteVideoStats& s) override {
        report(std::string("remote ") + s.user_id.c_str() + " " + std::to_string(s.width) + "x" +
               std::to_string(s.height));
    }
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    void onAudioVolumeCallback(int, const VolumeEntry* entries, int count) override {
        std::string line = "volume";
        for (int i = 0; i < count; ++i) line += std::string(" ") + entries[i].userId.c_str();
        report(line);
    }
#else
    void onAudioVolumeCallback(AliRtcAudioSource type, int, const AliRtc::String& uid, int) override {
        report("volume " + std::to_string(type) + " " + uid.c_str());
    }
#endif
    void onNetworkQualityChanged(const AliRtc::String& uid, AliRtcNetworkQuality, AliRtcNetworkQuality) override {
        report(std::string("network ") + uid.c_str());
    }

    std::map<std::string, std::vector<std::string>> events() {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    std::map<std::string, std::vector<Frame>> frames() {
        std::lock_guard<std::mutex> lock(mutex_);
        return frames_;
    }
    std::vector<std::string> reports() {
        std::lock_guard<std::mutex> lock(mutex_);
        return reports_;
    }
    size_t frameCount() {
        std::lock_guard<std::mutex> lock(mutex_);
        size_t n = 0;
        for (const auto& [user, list] : frames_) n += list.size();
        return n;
    }

private:
    void note(const std::string& user, const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_[user].push_back(what);
    }
    void report(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        reports_.push_back(what);
    }
    void keep(const std::string& user, int32_t kind, const VideoSample& s) {
        const size_t size = static_cast<size_t>(s.width) * s.height * 3 / 2;
        std::lock_guard<std::mutex> lock(mutex_);
        events_[user].push_back("frame " + std::to_string(kind));
        frames_[user].push_back({s.width, s.height, s.extraValue, {s.data, s.data + size}});
    }

    std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> events_;
    std::map<std::string, std::vector<Frame>> frames_;
    std::vector<std::string> reports_;
};

class CallTest : public ::testing::Test {
protected:
    void SetUp() override {
        alirtcstandin::reset();
        alirtcstandin::setSimulatedCall(false);  // the calls here are started by simulateCall
        ASSERT_NE(AliRtcEngine::sharedInstance(&listener_, ""), nullptr);
    }
    void TearDown() override { alirtcstandin::reset(); }

    static alirtcstandin::CallOptions shortCall() {
        alirtcstandin::CallOptions options;
        options.remoteUsers = 2;
        options.width = 160;
        options.height = 120;
        options.fps = 30;
        options.durationMs = 300;
        options.statsIntervalMs = 100;
        return options;
    }

    CallListener listener_;
};

// Y value at (x, y) of an I420 frame laid out as the engine hands it over.
uint8_t luma(const Frame& f, int x, int y) { return f.bytes[static_cast<size_t>(y) * f.width + x]; }

TEST_F(CallTest, UsersComeOnlineSendFramesAndGoOfflineInOrder) {
    alirtcstandin::simulateCall(shortCall());
    alirtcstandin::waitCallEnd();
    const auto events = listener_.events();
    EXPECT_THAT(events.at(""), ElementsAre("join 0"));
    for (const std::string user : {"user1", "user2"}) {
        SCOPED_TRACE(user);
        const auto& list = events.at(user);
        ASSERT_GE(list.size(), 6u);
        EXPECT_THAT(std::vector<std::string>(list.begin(), list.begin() + 3),
                    ElementsAre("online", "tracks 1 1", "subscribed"));
        EXPECT_EQ(list.back(), "offline");
        for (size_t i = 3; i + 1 < list.size(); ++i) EXPECT_EQ(list[i], "frame 0");
        EXPECT_EQ(alirtcstandin::framesDelivered(user, 0), list.size() - 4);
    }
    EXPECT_EQ(events.count("user3"), 0u);
    EXPECT_EQ(alirtcstandin::framesDelivered("0", 0), listener_.frames().at("local").size());
    EXPECT_EQ(alirtcstandin::framesDelivered("user1", 1), 0u);
}

TEST_F(CallTest, FramesHaveTheCallSizeAndAPictureThatMovesWithAHuePerUser) {
    alirtcstandin::simulateCall(shortCall());
    alirtcstandin::waitCallEnd();
    const auto frames = listener_.frames();
    for (const std::string user : {"user1", "user2", "local"}) {
        SCOPED_TRACE(user);
        const auto& list = frames.at(user);
        // 300 ms at 30 fps is ten frames; a slow machine may run late but
        // never sends more.
        ASSERT_GE(list.size(), 3u);
        EXPECT_LE(list.size(), 10u);
        for (const Frame& f : list) {
            EXPECT_EQ(f.width, 160);
            EXPECT_EQ(f.height, 120);
            EXPECT_EQ(f.extraValue, 0);
        }
        EXPECT_NE(list[0].bytes, list[1].bytes);
        EXPECT_NE(list[1].bytes, list[2].bytes);
        // The bright square is somewhere on the middle row.
        int bright = 0;
        for (int x = 0; x < 160; ++x) bright += luma(list[0], x, 60) == 235;
        EXPECT_GT(bright, 0);
    }
    // Same frame number, other user: the bars' colours differ.
    const size_t chroma = 160 * 120;
    const auto& a = frames.at("user1")[0].bytes;
    const auto& b = frames.at("user2")[0].bytes;
    EXPECT_NE(std::vector<uint8_t>(a.begin() + chroma, a.end()),
              std::vector<uint8_t>(b.begin() + chroma, b.end()));
}

TEST_F(CallTest, ReportsCoverEveryUserAndTheLocalOne) {
    alirtcstandin::simulateCall(shortCall());
    alirtcstandin::waitCallEnd();
    const auto reports = listener_.reports();
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    ASSERT_GE(reports.size(), 7u);
    EXPECT_THAT(std::vector<std::string>(reports.begin(), reports.begin() + 7),
                ElementsAre("stats", "local track 1 30 fps", "remote user1 160x120", "remote user2 160x120",
                            "volume user1 user2 0", "network user1", "network user2"));
#else
    // One volume report per user, the local one ("0") last.
    ASSERT_GE(reports.size(), 9u);
    EXPECT_THAT(std::vector<std::string>(reports.begin(), reports.begin() + 9),
                ElementsAre("stats", "local track 1 30 fps", "remote user1 160x120", "remote user2 160x120",
                            "volume 3 user1", "volume 3 user2", "volume 3 0", "network user1", "network user2"));
#endif
}

TEST_F(CallTest, WithoutLocalVideoOnlyRemoteFramesArrive) {
    auto options = shortCall();
    options.localVideo = false;
    options.remoteUsers = 1;
    options.statsIntervalMs = 0;
    alirtcstandin::simulateCall(options);
    alirtcstandin::waitCallEnd();
    const auto frames = listener_.frames();
    EXPECT_EQ(frames.count("local"), 0u);
    EXPECT_GT(frames.at("user1").size(), 0u);
    EXPECT_TRUE(listener_.reports().empty());
}

TEST_F(CallTest, DestroyDuringTheCallReturnsPromptlyAndStopsEverything) {
    auto options = shortCall();
    options.durationMs = 60000;
    alirtcstandin::simulateCall(options);
    while (listener_.frameCount() < 6) std::this_thread::sleep_for(std::chrono::milliseconds(2));

    const auto before = Clock::now();
    AliRtcEngine::destroy();
    // A call a minute long: destroy did not wait for its end.
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(10));
    alirtcstandin::waitCallEnd();

    const size_t atDestroy = listener_.frameCount();
    const auto events = listener_.events();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(listener_.frameCount(), atDestroy);
    EXPECT_EQ(listener_.events(), events);
    EXPECT_NE(events.at("user1").back(), "offline");
}

TEST_F(CallTest, WithoutAnEngineTheCallEndsAtOnce) {
    AliRtcEngine::destroy();
    alirtcstandin::simulateCall(shortCall());
    alirtcstandin::waitCallEnd();
    EXPECT_TRUE(listener_.events().empty());
    EXPECT_EQ(alirtcstandin::framesDelivered("user1", 0), 0u);
}

// The simulated call is a switch of its own: the other control calls leave
// it as it is, and reset turns it off.
TEST(SimulatedCallSwitch, OnlyItsOwnCallAndResetChangeIt) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        alirtcstandin::setSimulatedCall(on);
        alirtcstandin::clearCalls();
        alirtcstandin::setIntResult("joinChannel", 0);
        alirtcstandin::setGivesEngine(true);
        (void)alirtcstandin::calls();
        (void)alirtcstandin::engine();
        alirtcstandin::waitIdle();
        EXPECT_EQ(alirtcstandin::simulatedCall(), on);
    }
    alirtcstandin::setSimulatedCall(true);
    alirtcstandin::reset();
    EXPECT_FALSE(alirtcstandin::simulatedCall());
}

}  // namespace
