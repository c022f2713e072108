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

// One received sample, copied whole: the tests look at it after the call has ended, long after the
// callback that delivered it has returned.
struct Frame {
    int32_t width, height, rotation;
    AliRtcVideoFormat format;
    AliRtcBufferType bufferType;
    // In the order Y, U, V; planesOf expects 0 for a plane that the format does not have.
    int strides[3];
    std::vector<uint8_t> bytes;  // dataLen bytes: the planes
};

// Writes down what the engine reports. Events and frames are filed by user in order of arrival,
// while statistics, volume and network reports go to one common list. The callbacks run while the
// test thread polls or waits, so every access to the containers takes the mutex.
class CallListener : public AliRtcEventListener {
public:
    // The join result belongs to no user and is filed under a key of its own.
    void onJoinChannelResult(int result) override { note("", "join " + std::to_string(result)); }
    void onRemoteUserOnLineNotify(const AliRtc::String& uid) override { note(uid.c_str(), "online"); }
    void onRemoteUserOffLineNotify(const AliRtc::String& uid) override { note(uid.c_str(), "offline"); }
    void onRemoteTrackAvailableNotify(const AliRtc::String& uid, AliRtcAudioTrack a,
                                      AliRtcVideoTrack v) override {
        note(uid.c_str(), "tracks " + std::to_string(a) + " " + std::to_string(v));
    }
    void onSubscribeChangedNotify(const AliRtc::String& uid, AliRtcAudioTrack, AliRtcVideoTrack) override {
        note(uid.c_str(), "subscribed");
    }
    void onRemoteVideoSample(const AliRtc::String& uid, AliRtcVideoSource source,
                             AliRtcVideoDataSample* sample) override {
        keep(uid.c_str(), source, *sample);
    }
    void onCaptureVideoSample(AliRtcVideoSource source, AliRtcVideoDataSample* sample) override {
        keep("local", source, *sample);
    }
    void onRTCStats(const AliRtcStats&) override { report("stats"); }
    void onRTCLocalVideoStats(const AliRtcLocalVideoStats& s) override {
        report("local track " + std::to_string(s.track) + " " + std::to_string(s.sent_fps) + " fps");
    }
    void onRTCRemoteVideoStats(const AliRtcRemoteVideoStats& s) override {
        report(std::string("remote ") + s.user_id.c_str() + " " + std::to_string(s.width) + "x" +
               std::to_string(s.height));
    }
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    // Here one callback carries all users, so it becomes one line with the ids in the order given,
    // such as "volume user1 user2 0".
    void onAudioVolumeCallback(int, const VolumeEntry* entries, int count) override {
        std::string line = "volume";
        for (int i = 0; i < count; ++i) line += std::string(" ") + entries[i].userId.c_str();
        report(line);
    }
#else
    // In this form each user has a callback of its own and so a line of its own, such as "volume 3
    // user1".
    void onAudioVolumeCallback(AliRtcAudioSource type, int, const AliRtc::String& uid, int) override {
        report("volume " + std::to_string(type) + " " + uid.c_str());
    }
#endif
    void onNetworkQualityChanged(const AliRtc::String& uid, AliRtcNetworkQuality,
                                 AliRtcNetworkQuality) override {
        report(std::string("network ") + uid.c_str());
    }

    // This and the two getters below return copies made under the lock, so a test can go through
    // them while callbacks still add entries.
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
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.clear();
        frames_.clear();
        reports_.clear();
    }
    // Counts the frames of all users, the local one included. It is cheap enough to poll during a
    // call, as it copies no picture.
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
    // The event and the frame are added under one lock, so another thread never sees one without
    // the other. The event text holds only the source number, which lets a test compare whole
    // event lists without the pictures.
    void keep(const std::string& user, int32_t kind, const AliRtcVideoDataSample& s) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_[user].push_back("frame " + std::to_string(kind));
        // The braces fill Frame in the order its fields are declared, so the two must change
        // together. The last pair is a range of pointers, from which the vector copies dataLen
        // bytes.
        frames_[user].push_back({s.width,
                                 s.height,
                                 s.rotation,
                                 s.format,
                                 s.bufferType,
                                 {s.strideY, s.strideU, s.strideV},
                                 {s.data, s.data + s.dataLen}});
    }

    // Guards the three containers below.
    std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> events_;
    std::map<std::string, std::vector<Frame>> frames_;
    std::vector<std::string> reports_;
};

class CallTest : public ::testing::Test {
protected:
    // The reset comes first, so nothing set by an earlier test is left. If no engine is given, the
    // fatal failure here keeps the test body from running.
    void SetUp() override {
        alirtcstandin::reset();
        alirtcstandin::setSimulatedCall(false);  // the calls here are started by simulateCall
        ASSERT_NE(AliRtcEngine::sharedInstance(&listener_, ""), nullptr);
    }
    void TearDown() override { alirtcstandin::reset(); }

    // Long enough for ten frames per user, as 300 ms at 30 fps is 10, and with a report interval
    // of 100 ms for at least one round of reports. Tests change single fields of the copy they
    // get.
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

// Y value at (x, y) of a frame as the engine hands it over.
uint8_t luma(const Frame& f, int x, int y) { return f.bytes[static_cast<size_t>(y) * f.strides[0] + x]; }

TEST_F(CallTest, UsersComeOnlineSendFramesAndGoOfflineInOrder) {
    alirtcstandin::simulateCall(shortCall());
    alirtcstandin::waitCallEnd();
    const auto events = listener_.events();
    EXPECT_THAT(events.at(""), ElementsAre("join 0"));
    for (const std::string user : {"user1", "user2"}) {
        SCOPED_TRACE(user);
        const auto& list = events.at(user);
        // Six entries are the three opening events, at least two frames and the closing "offline".
        // The assertion also protects the iterator arithmetic below.
        ASSERT_GE(list.size(), 6u);
        EXPECT_THAT(std::vector<std::string>(list.begin(), list.begin() + 3),
                    ElementsAre("online", "tracks 1 1", "subscribed"));
        EXPECT_EQ(list.back(), "offline");
        // Starts behind the three opening events and stops before the last entry, so everything in
        // between must be a frame from source 0.
        for (size_t i = 3; i + 1 < list.size(); ++i) EXPECT_EQ(list[i], "frame 0");
        // Four entries are not frames: three at the start and one at the end. A list of 14 entries
        // therefore means 10 delivered frames.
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
        // Only the upper limit is exact; the lower one is loose because the number of frames sent
        // depends on how fast the machine runs.
        EXPECT_LE(list.size(), 10u);
        for (const Frame& f : list) {
            EXPECT_EQ(f.width, 160);
            EXPECT_EQ(f.height, 120);
            EXPECT_EQ(f.rotation, 0);
        }
        // Neighbouring frames are compared byte for byte, so a picture that stands still fails.
        EXPECT_NE(list[0].bytes, list[1].bytes);
        EXPECT_NE(list[1].bytes, list[2].bytes);
        // The bright square is somewhere on the middle row.
        int bright = 0;
        // Row 60 is the middle of 120. The pixels with value 235 are counted along the whole row,
        // so the test does not depend on where the square is in the first frame.
        for (int x = 0; x < 160; ++x) bright += luma(list[0], x, 60) == 235;
        EXPECT_GT(bright, 0);
    }
    // Same frame number, other user: the bars' colours differ.
    const size_t chroma = 160 * 120;
    // The offset 160 * 120 = 19200 skips the luma of an unpadded frame. Luma may be the same for
    // both users, so only the bytes behind it are compared.
    const auto& a = frames.at("user1")[0].bytes;
    const auto& b = frames.at("user2")[0].bytes;
    EXPECT_NE(std::vector<uint8_t>(a.begin() + chroma, a.end()),
              std::vector<uint8_t>(b.begin() + chroma, b.end()));
}

// The first frame of a user in a form, its rows without their padding:
// each plane in turn, chroma as U then V rows (interleaved for NV12, VU for
// NV21). Checks the record on the way.
std::vector<std::vector<uint8_t>> planesOf(const Frame& f, int padding) {
    // Chroma sizes are rounded up, so odd frames keep their last column and row: 161x121 gives
    // chroma planes of 81x61.
    const size_t w = size_t(f.width), h = size_t(f.height), cw = (w + 1) / 2, ch = (h + 1) / 2;
    // Starts from the I420 layout with three planes; the branches below adapt it to the other
    // formats, where a row count of 0 marks a plane that is absent.
    size_t rowBytes[3] = {w, cw, cw}, rows[3] = {h, ch, ch};
    if (f.format == AliRtcVideoFormatBGRA) {
        rowBytes[0] = w * 4;
        rows[1] = rows[2] = 0;
    } else if (f.format != AliRtcVideoFormatI420) {
        // The two chroma planes share one plane with two bytes per sample pair position, so a row
        // is 81 * 2 = 162 bytes for a width of 161, one more than the luma row.
        rowBytes[1] = cw * 2;
        rows[2] = 0;
    }
    std::vector<std::vector<uint8_t>> planes;
    size_t at = 0;
    for (size_t i = 0; i < 3; ++i) {
        if (rows[i] == 0) {
            EXPECT_EQ(f.strides[i], 0);
            continue;
        }
        // With a padding of 12, a 161 pixel wide I420 frame has strides 173, 93 and 93. The checks
        // are EXPECT because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(size_t(f.strides[i]), rowBytes[i] + size_t(padding));
        std::vector<uint8_t> plane;
        for (size_t row = 0; row < rows[i]; ++row) {
            const uint8_t* start = f.bytes.data() + at + row * size_t(f.strides[i]);
            // Only the picture bytes are copied. The padding is checked on its own just below, so
            // planes can be compared without regard to their strides.
            plane.insert(plane.end(), start, start + rowBytes[i]);
            for (size_t x = rowBytes[i]; x < size_t(f.strides[i]); ++x) {
                EXPECT_EQ(start[x], alirtcstandin::kFramePaddingByte) << "plane " << i << " row " << row;
            }
        }
        // The next plane starts right behind the last row, whose padding counts too. For 161x121
        // in I420 with padding 12 the offsets are 0, 20933 and 26606, and the total is 32279.
        at += rows[i] * size_t(f.strides[i]);
        planes.push_back(std::move(plane));
    }
    EXPECT_EQ(f.bytes.size(), at);  // dataLen: the planes, no more
    return planes;
}

// Every form the engine can send, packed and padded, odd sizes included:
// the same picture in each (the first frame of a user is always frame 0).
TEST_F(CallTest, FramesComeInTheFormAndPaddingAsked) {
    for (int padding : {0, 12}) {
        std::map<int, std::vector<std::vector<uint8_t>>> byForm;
        for (AliRtcVideoFormat format :
             {AliRtcVideoFormatI420, AliRtcVideoFormatNV12, AliRtcVideoFormatNV21, AliRtcVideoFormatBGRA}) {
            SCOPED_TRACE("format " + std::to_string(int(format)) + " padding " + std::to_string(padding));
            // The listener outlives each simulated call. Without this, the first frame read below
            // would still be the one from the first format tried.
            listener_.clear();
            auto options = shortCall();
            options.remoteUsers = 1;
            // Odd on both sides, so the rounding of the chroma size is put to the test.
            options.width = 161;
            options.height = 121;
            options.durationMs = 100;
            // An interval of 0 turns the periodic reports off.
            options.statsIntervalMs = 0;
            options.frameFormat = format;
            options.rowPadding = padding;
            alirtcstandin::simulateCall(options);
            alirtcstandin::waitCallEnd();
            const auto frames = listener_.frames();
            for (const std::string user : {"user1", "local"}) {
                ASSERT_GT(frames.at(user).size(), 0u);
                const Frame& f = frames.at(user)[0];
                EXPECT_EQ(f.format, format);
                EXPECT_EQ(f.bufferType, AliRtcBufferTypeRawData);
                EXPECT_EQ(f.width, 161);
                EXPECT_EQ(f.height, 121);
                // The local frame has its record checked but not its planes. The comparison
                // between formats needs the same user each time, since the colours differ from
                // user to user.
                if (user == "user1") byForm[format] = planesOf(f, padding);
            }
        }
        const auto& i420 = byForm[AliRtcVideoFormatI420];
        ASSERT_EQ(i420.size(), 3u);
        for (AliRtcVideoFormat format : {AliRtcVideoFormatNV12, AliRtcVideoFormatNV21}) {
            SCOPED_TRACE("format " + std::to_string(int(format)));
            const auto& nv = byForm[format];
            ASSERT_EQ(nv.size(), 2u);
            EXPECT_EQ(nv[0], i420[0]);
            ASSERT_EQ(nv[1].size(), i420[1].size() * 2);
            // For NV12, byte 2i of the shared plane is U sample i and byte 2i + 1 is V sample i;
            // for NV21 the two are swapped.
            const bool uFirst = format == AliRtcVideoFormatNV12;
            // Mismatches are counted and checked once, so a wrong order gives one failure, not
            // thousands.
            size_t wrong = 0;
            for (size_t i = 0; i < i420[1].size(); ++i) {
                wrong += nv[1][i * 2] != (uFirst ? i420[1][i] : i420[2][i]);
                wrong += nv[1][i * 2 + 1] != (uFirst ? i420[2][i] : i420[1][i]);
            }
            EXPECT_EQ(wrong, 0u);
        }
        const auto& bgra = byForm[AliRtcVideoFormatBGRA];
        ASSERT_EQ(bgra.size(), 1u);
        size_t opaque = 0;
        // Every fourth byte, from index 3, is the alpha of a pixel, and all 161 * 121 = 19481 must
        // be 255. The colour bytes are not compared with the I420 picture.
        for (size_t i = 3; i < bgra[0].size(); i += 4) opaque += bgra[0][i] == 255;
        EXPECT_EQ(opaque, size_t(161) * 121);
    }
}

TEST_F(CallTest, ReportsCoverEveryUserAndTheLocalOne) {
    alirtcstandin::simulateCall(shortCall());
    alirtcstandin::waitCallEnd();
    const auto reports = listener_.reports();
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    // One round is seven lines: general, local, two remote, one volume and two network. Only the
    // first round is compared, as the call may be long enough for more.
    ASSERT_GE(reports.size(), 7u);
    EXPECT_THAT(std::vector<std::string>(reports.begin(), reports.begin() + 7),
                ElementsAre("stats", "local track 1 30 fps", "remote user1 160x120", "remote user2 160x120",
                            "volume user1 user2 0", "network user1", "network user2"));
#else
    // One volume report per user, the local one ("0") last.
    ASSERT_GE(reports.size(), 9u);
    // The round has nine lines here, because the volume of the two remote users and the local one
    // takes three lines where the other form needs one.
    EXPECT_THAT(
        std::vector<std::string>(reports.begin(), reports.begin() + 9),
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
    // Counted, not read with at(), because at() throws for a user who never sent a frame.
    EXPECT_EQ(frames.count("local"), 0u);
    EXPECT_GT(frames.at("user1").size(), 0u);
    EXPECT_TRUE(listener_.reports().empty());
}

TEST_F(CallTest, DestroyDuringTheCallReturnsPromptlyAndStopsEverything) {
    auto options = shortCall();
    // A minute is far above the 10 second limit below, so a destroy that waited for the call to
    // run out would be noticed.
    options.durationMs = 60000;
    alirtcstandin::simulateCall(options);
    while (listener_.frameCount() < 6) std::this_thread::sleep_for(std::chrono::milliseconds(2));

    const auto before = Clock::now();
    AliRtcEngine::destroy();
    // A call a minute long: destroy did not wait for its end.
    EXPECT_LT(Clock::now() - before, std::chrono::seconds(10));
    // Must return as well, although the call was cut short and never reached its normal end.
    alirtcstandin::waitCallEnd();

    // Taken after destroy has returned. The 100 ms that follow are about three frame times at 30
    // fps, so a sender still at work would add frames or events.
    const size_t atDestroy = listener_.frameCount();
    const auto events = listener_.events();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(listener_.frameCount(), atDestroy);
    EXPECT_EQ(listener_.events(), events);
    // The call was broken off, so the users do not get the closing "offline" that a completed call
    // sends.
    EXPECT_NE(events.at("user1").back(), "offline");
}

// With the engine gone, the listener must hear nothing, not even a join result, and waitCallEnd
// must not hang.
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
    // Both positions are tried, since a control call that always switched the simulation off would
    // go unnoticed if it were tested only while off.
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
    // The loop ends with the switch off, so it is turned on again to show that the reset is what
    // clears it.
    alirtcstandin::setSimulatedCall(true);
    alirtcstandin::reset();
    EXPECT_FALSE(alirtcstandin::simulatedCall());
}

}  // namespace
