// A call on the simulator flavour, as an AIR application makes it: join, then
// draw what arrives. Nothing here drives the engine SDK; the call plays by
// itself, shortened by the ALIRTC_SIM_* environment that CTest sets.
#include "ane_loader.h"
#include "event_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace aneloader;
using ::testing::Contains;
using ::testing::IsEmpty;
using Clock = std::chrono::steady_clock;

const std::string kLocalUser = "me";

// Loaded once for the whole run, as an application loads its extensions,
// so the SDK stays loaded with it.
Extension& mirelta() {
    static Extension* const extension = [] {
        auto* e = new Extension(libraryPath("Mirelta"), "MireltaExtInitializer", "MireltaExtFinalizer");
        e->initialize();
        return e;
    }();
    return *extension;
}

struct Frame {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> bytes;  // B, G, R, A

    const uint8_t* pixel(uint32_t x, uint32_t y) const { return &bytes[(size_t{y} * width + x) * 4]; }
    std::vector<uint8_t> row(uint32_t y) const {
        return {bytes.begin() + size_t{y} * width * 4, bytes.begin() + size_t{y + 1} * width * 4};
    }
    // Left edge of the first run of white pixels in row `y`, or -1.
    int whiteRunAt(uint32_t y) const {
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* p = pixel(x, y);
            if (p[0] >= 250 && p[1] >= 250 && p[2] >= 250) return static_cast<int>(x);
        }
        return -1;
    }
};

// What the application saw of the call.
struct CallSeen {
    std::vector<airstandin::StatusEvent> events;       // "video" left out
    std::map<std::string, std::vector<Frame>> frames;  // by user, camera kind only
    uint64_t videoEvents = 0;
};

class OfflineCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        airstandin::takeEvents();
        airstandin::clearViolations();
        mirelta().call("initRTCSdk", {Bool(false), Bool(false)});
        Ref engine = mirelta().call("sharedInstance", {Str(kLocalUser)});
        ASSERT_TRUE(engine && engine->kind == airstandin::Kind::Boolean && engine->boolean);
    }

    void TearDown() override {
        {
            StdoutCapture quiet;
            mirelta().call("destroy");
        }
        EXPECT_THAT(airstandin::violations(), IsEmpty());
    }

    void join() {
        Ref joined = mirelta().call("joinChannel", {Str("Me"), Str("channel"), Str("app"), Str(kLocalUser),
                                                    Str("nonce"), Str("token"), Int(3600), Str("gslb")});
        ASSERT_TRUE(joined && joined->kind == airstandin::Kind::Boolean && joined->boolean);
    }

    // The runtime's thread: takes what arrived and answers each "video" event
    // with getVideoData, until `done` says so or time runs out.
    template <typename Done>
    void play(CallSeen& seen, Done done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = Clock::now() + limit;
        while (!done(seen) && Clock::now() < deadline) {
            takeWhatArrived(seen);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void takeWhatArrived(CallSeen& seen) {
        for (const auto& event : airstandin::takeEvents()) {
            if (event.code != "video") {
                seen.events.push_back(event);
                continue;
            }
            ++seen.videoEvents;
            const auto fields = levelFields(event.level);
            ASSERT_EQ(fields.size(), 6u) << event.level;
            Ref target = Bytes();
            mirelta().call("getVideoData", {target, Str(fields[0]), Int(std::atoi(fields[5].c_str()))});
            if (target->bytes.empty()) continue;  // already fetched with an earlier event
            Frame frame;
            frame.width = static_cast<uint32_t>(std::strtoul(fields[1].c_str(), nullptr, 10));
            frame.height = static_cast<uint32_t>(std::strtoul(fields[2].c_str(), nullptr, 10));
            frame.bytes = target->bytes;
            if (fields[5] == "0") seen.frames[fields[0]].push_back(std::move(frame));
        }
    }

    static std::set<std::string> usersWith(const CallSeen& seen, const std::string& code) {
        std::set<std::string> users;
        for (const auto& event : seen.events) {
            if (event.code == code) users.insert(event.level);
        }
        return users;
    }

    static std::set<std::string> codes(const CallSeen& seen) {
        std::set<std::string> all;
        for (const auto& event : seen.events) all.insert(event.code);
        return all;
    }
};

// The test pattern as ActionScript receives it: colour bars, one colour per
// eighth of the width, over the whole height but for a band in the middle
// where a white square moves across.
void expectTestPattern(const Frame& frame) {
    ASSERT_EQ(frame.bytes.size(), size_t{frame.width} * frame.height * 4);
    for (size_t i = 3; i < frame.bytes.size(); i += 4) ASSERT_EQ(frame.bytes[i], 255) << "alpha at " << i / 4;
    const auto bottom = frame.row(frame.height - 1);
    for (uint32_t y = 0; y < frame.height / 8; ++y) ASSERT_EQ(frame.row(y), bottom) << "row " << y;
    const uint32_t bar = frame.width / 8;
    for (uint32_t x = 0; x < frame.width; ++x) {
        const uint8_t* first = frame.pixel(x / bar * bar, frame.height - 1);
        ASSERT_TRUE(std::equal(first, first + 4, frame.pixel(x, frame.height - 1))) << "bar broken at " << x;
        if (x % bar == 0 && x > 0) {
            ASSERT_FALSE(std::equal(first, first + 4, frame.pixel(x - 1, frame.height - 1)))
                << "no bar edge at " << x;
        }
    }
    EXPECT_GE(frame.whiteRunAt(frame.height / 2), 0) << "no square in the middle row";
}

TEST_F(OfflineCallTest, UsersComeOnlineSendFramesReportAndLeaveByThemselves) {
    join();
    CallSeen seen;
    play(seen, [](const CallSeen& s) { return usersWith(s, "RemoteUserOffLineNotify").size() == 2; });
    {
        StdoutCapture quiet;
        mirelta().call("leaveChannel");
    }
    play(seen,
         [](const CallSeen& s) { return !s.events.empty() && s.events.back().code == "LeaveChannelResult"; });
    {
        StdoutCapture quiet;
        mirelta().call("destroy");
    }

    ASSERT_FALSE(seen.events.empty());
    EXPECT_EQ(seen.events.front().code, "JoinChannelResult");
    EXPECT_EQ(seen.events.front().level, "0");
    const std::set<std::string> users = {"user1", "user2"};
    EXPECT_EQ(usersWith(seen, "RemoteUserOnLineNotify"), users);
    EXPECT_EQ(usersWith(seen, "RemoteUserOffLineNotify"), users);
    EXPECT_EQ(seen.events.back().code, "LeaveChannelResult");
    for (const char* report : {"RTCStats", "RTCLocalVideoStats", "RTCRemoteVideoStats", "AudioVolumeCallback",
                               "NetworkQualityChanged"}) {
        EXPECT_THAT(codes(seen), Contains(report));
    }

    for (const std::string& user : {std::string("user1"), std::string("user2"), kLocalUser}) {
        SCOPED_TRACE(user);
        const auto& frames = seen.frames[user];
        ASSERT_GE(frames.size(), 2u);
        for (const Frame& frame : frames) {
            ASSERT_EQ(frame.width, 160u);
            ASSERT_EQ(frame.height, 120u);
            expectTestPattern(frame);
        }
        EXPECT_NE(frames.front().whiteRunAt(60), frames.back().whiteRunAt(60)) << "the square does not move";
    }
    // Each source has a hue of its own.
    EXPECT_NE(seen.frames["user1"].front().row(119), seen.frames["user2"].front().row(119));
    EXPECT_NE(seen.frames["user1"].front().row(119), seen.frames[kLocalUser].front().row(119));

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_THAT(airstandin::takeEvents(), IsEmpty()) << "events after destroy";
}

TEST_F(OfflineCallTest, LeaveChannelEndsTheCall) {
    join();
    CallSeen seen;
    play(seen, [](const CallSeen& s) { return s.videoEvents > 0; });
    ASSERT_GT(seen.videoEvents, 0u);
    {
        StdoutCapture quiet;
        mirelta().call("leaveChannel");
    }
    // What was on its way before the call ended, then the outcome, then nothing.
    play(seen,
         [](const CallSeen& s) { return !s.events.empty() && s.events.back().code == "LeaveChannelResult"; });
    ASSERT_EQ(seen.events.back().code, "LeaveChannelResult");
    EXPECT_EQ(seen.events.back().level, "0");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_THAT(airstandin::takeEvents(), IsEmpty()) << "events after LeaveChannelResult";

    // A new join plays a new call.
    join();
    CallSeen again;
    play(again, [](const CallSeen& s) { return s.frames.count("user1") > 0; });
    ASSERT_FALSE(again.events.empty());
    EXPECT_EQ(again.events.front().code, "JoinChannelResult");
    ASSERT_FALSE(again.frames["user1"].empty());
    expectTestPattern(again.frames["user1"].front());
    StdoutCapture quiet;
    mirelta().call("destroy");
}

}  // namespace
