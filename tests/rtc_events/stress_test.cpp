// SDK threads delivering frames and notifications for many users while
// ActionScript fetches, then destroys the engine. Every delivered frame must
// be whole (one frame's bytes, of its own size), and nothing may race (run
// under ThreadSanitizer and AddressSanitizer too).
#include "events_fixture.h"

#include <memory>

namespace events {
namespace {

using aneloader::Int;
using aneloader::Str;

constexpr int kThreads = 4;
constexpr int kUsers = 12;
constexpr int kRounds = 40;

// Sizes differ per user, so spare buffers of several sizes are in play.
int32_t widthOf(int user) { return 8 + 2 * (user % 3); }
int32_t heightOf(int user) { return 4 + 2 * (user % 2); }

class StressTest : public EventsTest {};

TEST_F(StressTest, FramesStayWholeWhileSdkThreadsDeliverAndDestroyEndsIt) {
    // Four flat shades per user; a frame delivered whole is one of them.
    auto pictures = std::make_shared<std::vector<frames::I420Picture>>();
    for (int user = 0; user < kUsers; ++user) {
        for (int shade = 0; shade < 4; ++shade) {
            pictures->push_back(frames::flatPicture(widthOf(user), heightOf(user), uint8_t(30 + 40 * shade)));
        }
    }
    auto isWhole = [&](int user, const std::vector<uint8_t>& argb) {
        for (int shade = 0; shade < 4; ++shade) {
            if (frames::isConversionOf(argb, (*pictures)[size_t(user * 4 + shade)])) return true;
        }
        return false;
    };

    // Offline notifications print from the SDK threads, so standard output
    // is captured throughout; what goes wrong is collected and shown after.
    std::vector<std::string> problems;
    int delivered = 0;
    aneloader::StdoutCapture capture;
    for (int round = 0; round < kRounds; ++round) {
        for (int user = 0; user < kUsers; ++user) {
            const int thread = user % kThreads;
            const size_t which = size_t(user * 4 + round % 4);
            alirtcstandin::deliverOnThread(thread, [pictures, which, user, round](AliRtcEventListener& l) {
                AliRtcVideoDataSample sample = (*pictures)[which].sample(round);
                const AliRtc::String uid(("u" + std::to_string(user)).c_str());
                l.onRemoteVideoSample(uid, AliRtcVideoSource(round % 3), &sample);
                if (user == 0) l.onCaptureVideoSample(AliRtcVideoSource(round % 3), &sample);
                if (round % 9 == 8 && user % 4 == 1) l.onRemoteUserOffLineNotify(uid);
                AliRtcStats stats{1, 2, 3, 4, 5, 6, 7, 8, 9};
                l.onRTCStats(stats);
            });
        }
        // Now and then the SDK catches up, so that some fetches surely find
        // frames; the others race with the deliveries.
        if (round % 8 == 7) alirtcstandin::waitIdle();
        for (int user = 0; user < kUsers; ++user) {
            const std::string uid = "u" + std::to_string(user);
            Ref target = markedByteArray();
            if (call("getVideoData", {target, Str(uid), Int(round % 3)}) != nullptr) {
                problems.push_back(uid + ": an object answered");
            }
            if (target->bytes == marker()) continue;
            ++delivered;
            if (target->bytes.size() != size_t(widthOf(user) * heightOf(user) * 4)) {
                problems.push_back(uid + ": " + std::to_string(target->bytes.size()) + " bytes");
            } else if (!isWhole(user, target->bytes)) {
                problems.push_back(uid + ": a frame not delivered whole");
            }
        }
        if (round % 10 == 0) takeEvents();
    }
    // Destroy while the SDK threads are still busy.
    Ref destroyed = call("destroy");
    Ref target = markedByteArray();
    Ref afterwards = call("getVideoData", {target, Str("u0"), Int(0)});
    const std::string printed = capture.stop();

    EXPECT_THAT(problems, ::testing::IsEmpty());
    EXPECT_GT(delivered, 0);
    EXPECT_THAT(destroyed, aneloader::IsBool(true));
    EXPECT_EQ(afterwards, nullptr);
    EXPECT_EQ(target->bytes, marker());
    EXPECT_THAT(printed, ::testing::EndsWith("\nMirelta:-RTC not init"));
    for (const auto& e : takeEvents()) {
        EXPECT_EQ(e.context, ext().context());
        EXPECT_THAT(e.code, ::testing::AnyOf("video", "RTCStats", "RemoteUserOffLineNotify"));
    }
}

}  // namespace
}  // namespace events
