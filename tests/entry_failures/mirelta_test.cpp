// Mirelta's entries failing partway: a native function answers its failure
// result, a listener operation raises no event and keeps no frame, and
// each prints one line that names it; nothing escapes into the runtime or
// the engine. Memory runs out inside the library (a test build whose own
// allocations fail on request), or an engine operation throws.
#include "devices_fixture.h"
#include "failing_fixture.h"
#include "i420_picture.h"
#include "volume_reports.h"

#include <libyuv/convert_argb.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace failing {
namespace {

using devices::show;

std::string mireltaFailureLine(const std::string& entry) {
    return "\nMirelta:-" + entry + " failed: out of memory";
}

// What a failed run printed: whatever came before the failure, then the
// failure line, last and once.
void expectFailureLine(const std::string& printed, const std::string& entry) {
    const std::string line = mireltaFailureLine(entry);
    EXPECT_GE(printed.size(), line.size()) << printed;
    if (printed.size() < line.size()) return;
    EXPECT_EQ(printed.substr(printed.size() - line.size()), line);
    EXPECT_EQ(printed.find(line), printed.size() - line.size()) << printed;
}

struct Raised {
    std::string code;
    std::string level;
    bool operator==(const Raised& o) const { return code == o.code && level == o.level; }
};

void PrintTo(const Raised& r, std::ostream* os) { *os << "(\"" << r.code << "\", \"" << r.level << "\")"; }

class MireltaEntryFailureTest : public FailingNewTest<aneloader::MireltaTest> {
protected:
    MireltaEntryFailureTest() : FailingNewTest("MireltaFailingNew") {}

    // What the latest run answered (as show() renders it) and printed.
    std::string lastAnswer_;
    std::string lastPrinted_;

    std::vector<Raised> raised() {
        std::vector<Raised> out;
        for (const auto& e : takeEvents()) out.push_back({e.code, e.level});
        return out;
    }

    // Delivers on this thread, as the engine does from its own; what the
    // listener printed.
    std::string deliver(const std::function<void(AliRtcEventListener&)>& notify) {
        StdoutCapture capture;
        EXPECT_NO_THROW(EXPECT_TRUE(alirtcstandin::deliver(notify)));
        return capture.stop();
    }

    // The bytes getVideoData delivers, or the marker when it left them.
    std::vector<uint8_t> fetch(const std::string& uid, int32_t kind) {
        Ref target = Bytes({0xde, 0xad});
        StdoutCapture quiet;
        call("getVideoData", {target, Str(uid), Int(kind)});
        return target->bytes;
    }
};

struct CommandCase {
    const char* command;
    std::vector<Ref> args;
    std::string failureAnswer;  // as show() renders it
    std::string answer;         // when nothing fails
};

TEST_F(MireltaEntryFailureTest, CommandsAnswerTheirFailureResult) {
    const std::string text = longText("t");
    const std::vector<CommandCase> cases = {
        {"sharedInstance", {Str(longText("me"))}, "Boolean false", "Boolean true"},
        {"setLogDirPath", {Str(longText("logs/"))}, "Boolean false", "Boolean true"},
        {"joinChannel",
         {Str(text), Str(text), Str(text), Str(text), Str(text), Str(text), Int(1), Str(text + "," + text)},
         "Boolean false",
         "Boolean true"},
        {"startLiveStreaming",
         {Str(text), Str(text), Str(text), Str(text), Str(text), Str(text), Int(1), Str(text)},
         "Boolean false",
         "Boolean true"},
        {"setScreenShareSource", {Int(1), Str(text), Str(text)}, "Boolean false", "Boolean true"},
        {"setCurrentCamera", {Str(text)}, "no object", "Boolean true"},
        {"setCurrentAudioCapture", {Str(text)}, "no object", "Boolean true"},
        {"isUserOnline", {Str(text)}, "no object", "Boolean false"},
        {"getVideoData", {Bytes(), Str(text), Int(0)}, "no object", "no object"},
    };
    startEngine("me");
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.command);
        const int failedRuns = failingNew().sweep(
            [&] {
                StdoutCapture capture;
                Ref result;
                EXPECT_NO_THROW(result = call(c.command, c.args));
                const std::string printed = capture.stop();
                lastAnswer_ = show(result);
                lastPrinted_ = printed;
            },
            [&](bool failed) {
                if (failed) {
                    EXPECT_EQ(lastAnswer_, c.failureAnswer);
                    expectFailureLine(lastPrinted_, c.command);
                } else {
                    EXPECT_EQ(lastAnswer_, c.answer);
                    EXPECT_EQ(lastPrinted_.find(" failed: "), std::string::npos) << lastPrinted_;
                }
            });
        EXPECT_GT(failedRuns, 0) << "no allocation of its own to fail";
        takeEvents();
        takeCalls();
    }
}

// A second sharedInstance that fails leaves the listener it would have
// replaced in place, and in the engine's hands.
TEST_F(MireltaEntryFailureTest, FailedSharedInstanceKeepsTheListenerBefore) {
    startEngine("first");
    const std::string second = longText("second");
    const int failedRuns = failingNew().sweep(
        [&] {
            StdoutCapture quiet;
            lastAnswer_ = show(call("sharedInstance", {Str(second)}));
        },
        [&](bool failed) {
            deliver([&](AliRtcEventListener& l) { volumetest::deliverVolumes(l, 2, {{"0", 5, 1}}); });
            const std::string user = failed ? "first" : second;
            EXPECT_EQ(raised(), (std::vector<Raised>{{"AudioVolumeCallback", "2||" + user + "||5||1"}}));
            EXPECT_EQ(lastAnswer_, failed ? "Boolean false" : "Boolean true");
        });
    EXPECT_GT(failedRuns, 0);
}

// A notification that fails raises no event; a frame is then neither kept
// nor announced.
TEST_F(MireltaEntryFailureTest, ListenerOperationsRaiseNothingAndKeepNoFrame) {
    const std::string uid = longText("u");
    const std::string local = longText("me");
    const AliRtc::String sdkUid(uid.c_str());
    const AliRtcRemoteVideoStats stats{sdkUid, AliRtcVideoTrackCamera, 2, 3, 4, 5, 6};
    frames::I420Picture picture = frames::gradientPicture(8, 4);
    AliRtcVideoDataSample sample = picture.sample(3);
    struct Case {
        const char* operation;
        std::function<void(AliRtcEventListener&)> notify;
        std::string printed;  // when nothing fails
        std::vector<Raised> events;
        std::string framesOf;  // the user whose frame of kind 1 it keeps, if any
    };
    const std::vector<Case> cases = {
        {"onRemoteUserOnLineNotify",
         [&](AliRtcEventListener& l) { l.onRemoteUserOnLineNotify(sdkUid); },
         "\n onRemoteUserOnLineNotify-" + uid,
         {{"RemoteUserOnLineNotify", uid}},
         ""},
        {"onRemoteUserOffLineNotify",
         [&](AliRtcEventListener& l) { l.onRemoteUserOffLineNotify(sdkUid); },
         "\n onRemoteUserOffLineNotify-" + uid,
         {{"RemoteUserOffLineNotify", uid}},
         ""},
        {"onRemoteTrackAvailableNotify",
         [&](AliRtcEventListener& l) {
             l.onRemoteTrackAvailableNotify(sdkUid, AliRtcAudioTrackMic, AliRtcVideoTrackScreen);
         },
         "\n onRemoteTrackAvailableNotify-" + uid,
         {{"RemoteTrackAvailableNotify", uid + "||1||2"}},
         ""},
        {"onSubscribeChangedNotify",
         [&](AliRtcEventListener& l) {
             l.onSubscribeChangedNotify(sdkUid, AliRtcAudioTrackNo, AliRtcVideoTrackBoth);
         },
         "\n onSubscribeChangedNotify-" + uid,
         {{"SubscribeChangedNotify", uid + "||0||3"}},
         ""},
        {"onNetworkQualityChanged",
         [&](AliRtcEventListener& l) {
             l.onNetworkQualityChanged(sdkUid, AliRtcNetworkQualityVeryBad, AliRtcNetworkQualityDisconnect);
         },
         "",
         {{"NetworkQualityChanged", uid + "||4||5"}},
         ""},
        {"onExternalDeviceStateChange",
         [&](AliRtcEventListener& l) { l.onExternalDeviceStateChange(sdkUid, AliRtcExternalDeviceRemove); },
         "",
         {{"ExternalDeviceStateChange", uid + "||1"}},
         ""},
        {"onMediaRecordEvent",
         [&](AliRtcEventListener& l) { l.onMediaRecordEvent(4, sdkUid); },
         "\n onMediaRecordEvent",
         {{"MediaRecordEvent", "4||" + uid}},
         ""},
        {"onRTCRemoteVideoStats",
         [&](AliRtcEventListener& l) { l.onRTCRemoteVideoStats(stats); },
         "",
         {{"RTCRemoteVideoStats", uid + "||1||2||3||4||5||6"}},
         ""},
        {"onAudioVolumeCallback",
         [&](AliRtcEventListener& l) {
             volumetest::deliverVolumes(l, 3, {{uid, 7, 1}});
         },
         "",
         {{"AudioVolumeCallback", "3||" + uid + "||7||1"}},
         ""},
        {"onRemoteVideoSample",
         [&](AliRtcEventListener& l) { l.onRemoteVideoSample(sdkUid, AliRtcVideoSource(1), &sample); },
         "",
         {{"video", uid + "||8||4||0||3||1"}},
         uid},
        {"onCaptureVideoSample",
         [&](AliRtcEventListener& l) { l.onCaptureVideoSample(AliRtcVideoSource(1), &sample); },
         "",
         {{"video", local + "||8||4||0||3||1"}},
         local},
    };
    startEngine(local);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        const int failedRuns = failingNew().sweep(
            [&] { lastPrinted_ = deliver(c.notify); },
            [&](bool failed) {
                if (failed) {
                    expectFailureLine(lastPrinted_, c.operation);
                    EXPECT_EQ(raised(), std::vector<Raised>{});
                    if (!c.framesOf.empty()) {
                        EXPECT_EQ(fetch(c.framesOf, 1), (std::vector<uint8_t>{0xde, 0xad}));
                    }
                } else {
                    EXPECT_EQ(lastPrinted_, c.printed);
                    EXPECT_EQ(raised(), c.events);
                    if (!c.framesOf.empty()) {
                        EXPECT_TRUE(frames::isConversionOf(fetch(c.framesOf, 1), picture));
                    }
                }
            });
        EXPECT_GT(failedRuns, 0) << "no allocation of its own to fail";
    }
}

// A frame that runs out of memory while its full queue makes room for it is
// dropped cleanly: the two frames kept before it stay whole and are
// delivered in turn, in one piece or in stripes.
TEST_F(MireltaEntryFailureTest, FullQueueOutOfMemoryKeepsItsFramesWhole) {
    struct Case {
        const char* what;
        int32_t width, height;
    };
    startEngine("me");
    const std::string uid = longText("u");
    for (const Case& c : {Case{"converted in one piece", 64, 48}, Case{"converted in stripes", 1280, 720}}) {
        SCOPED_TRACE(c.what);
        std::vector<frames::I420Picture> pictures = {frames::flatPicture(c.width, c.height, 60),
                                                     frames::flatPicture(c.width, c.height, 120),
                                                     frames::flatPicture(c.width, c.height, 180)};
        std::vector<std::vector<uint8_t>> argb;
        for (const frames::I420Picture& picture : pictures) argb.push_back(frames::referenceArgb(picture));
        frames::I420Picture other = frames::flatPicture(32, 24, 90);
        const auto frame = [&](const std::string& user, int32_t kind, frames::I420Picture& picture) {
            AliRtcVideoDataSample sample = picture.sample();
            return deliver([&](AliRtcEventListener& l) {
                l.onRemoteVideoSample(AliRtc::String(user.c_str()), AliRtcVideoSource(kind), &sample);
            });
        };
        int failedRuns = 0;
        for (uint64_t nth = 1; nth <= 100; ++nth) {
            SCOPED_TRACE("allocations failing from number " + std::to_string(nth));
            // The spare buffers all of another size, so that making room
            // for the new frame has to let one of them go.
            for (int32_t kind : {1, 2}) {
                for (int n = 0; n < 2; ++n) frame("other", kind, other);
            }
            for (int32_t kind : {1, 2}) {
                for (int n = 0; n < 2; ++n) fetch("other", kind);
            }
            frame(uid, 0, pictures[0]);
            frame(uid, 0, pictures[1]);
            raised();
            failingNew().failFrom(nth);
            const std::string printed = frame(uid, 0, pictures[2]);
            const bool failed = failingNew().counted() >= nth;
            failingNew().failFrom(0);
            const std::vector<Raised> events = raised();
            // The older of the two kept, then the other.
            const size_t first = failed ? 0 : 1;
            if (failed) {
                expectFailureLine(printed, "onRemoteVideoSample");
                EXPECT_EQ(events, std::vector<Raised>{});
            } else {
                EXPECT_EQ(printed, "");
                EXPECT_EQ(events.size(), 1u);
            }
            EXPECT_EQ(frames::firstMismatch(fetch(uid, 0), argb[first], 2), -1);
            EXPECT_EQ(frames::firstMismatch(fetch(uid, 0), argb[first + 1], 2), -1);
            EXPECT_EQ(fetch(uid, 0), (std::vector<uint8_t>{0xde, 0xad}));
            if (!failed) break;
            ++failedRuns;
        }
        EXPECT_GT(failedRuns, 0);
    }
}

// A destroy that runs out of memory still ends everything of the engine's:
// the stripe workers and the listeners it replaced; it answers true and
// prints nothing.
TEST_F(MireltaEntryFailureTest, DestroyOutOfMemoryEndsTheWorkersAndListeners) {
    frames::I420Picture picture = frames::gradientPicture(1920, 1080);
    const size_t threadsBefore = aneloader::threadCount();
    for (uint64_t nth = 1; nth <= 100; ++nth) {
        SCOPED_TRACE("allocations failing from number " + std::to_string(nth));
        startEngine("first");
        startEngine(longText("second"));
        // Workers started, a frame kept and spare buffers held.
        for (int n = 0; n < 4; ++n) {
            AliRtcVideoDataSample sample = picture.sample();
            deliver([&](AliRtcEventListener& l) {
                l.onRemoteVideoSample(AliRtc::String("u7"), AliRtcVideoSourceCamera, &sample);
            });
        }
        raised();
        fetch("u7", 0);
        failingNew().failFrom(nth);
        StdoutCapture capture;
        const std::string answer = show(call("destroy"));
        const std::string printed = capture.stop();
        const bool failed = failingNew().counted() >= nth;
        failingNew().failFrom(0);
        EXPECT_EQ(answer, "Boolean true");
        EXPECT_EQ(printed, "");
        EXPECT_TRUE(aneloader::threadsBackTo(threadsBefore, std::chrono::milliseconds(300)))
            << aneloader::threadCount() << " threads, " << threadsBefore << " before";
        if (!failed) break;
    }
}

// A large frame is converted in stripes by workers started when first
// needed. A worker that cannot be started (here: no memory for it) leaves
// the stripes to the runtime thread: the same bytes, no failure line.
TEST_F(MireltaEntryFailureTest, WorkerThatCannotStartLeavesTheSameBytes) {
    frames::I420Picture picture = frames::gradientPicture(1920, 1080);
    std::vector<uint8_t> expected(picture.bytes.size() / 3 * 8);
    const uint8_t* data = picture.bytes.data();
    const int stride = int(picture.chromaStride());
    libyuv::I420ToARGB(data, picture.width, data + picture.uOffset(), stride, data + picture.vOffset(),
                       stride, expected.data(), picture.width * 4, picture.width, picture.height);
    startEngine("me");
    int absorbed = 0;
    for (uint64_t nth = 1; nth <= 50; ++nth) {
        SCOPED_TRACE("allocations failing from number " + std::to_string(nth));
        AliRtcVideoDataSample sample = picture.sample();
        deliver([&](AliRtcEventListener& l) {
            l.onRemoteVideoSample(AliRtc::String("u7"), AliRtcVideoSourceCamera, &sample);
        });
        raised();
        Ref target = Bytes({0xde, 0xad});
        failingNew().failFrom(nth);
        StdoutCapture capture;
        call("getVideoData", {target, Str("u7"), Int(0)});
        const std::string printed = capture.stop();
        const bool failed = failingNew().counted() >= nth;
        failingNew().failFrom(0);
        EXPECT_EQ(printed, "");
        EXPECT_EQ(frames::firstMismatch(target->bytes, expected, 0), -1);
        if (!failed) break;
        ++absorbed;
    }
    // Nothing to fail where there is no core to spare.
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(absorbed, 0);
    }
}

// The same edges when the engine itself throws, as an SDK out of memory
// does: a command answers its failure result, the live-streaming callback
// returns to the engine.
TEST_F(MireltaEntryFailureTest, EngineOperationsThatThrow) {
    if (!sdkExceptionsReachTheExtension()) GTEST_SKIP() << "no unwinding from one DLL into another here";
    struct Case {
        const char* command;
        std::vector<Ref> args;
        std::string failureAnswer;
    };
    const std::vector<Case> cases = {
        {"isInCall", {}, "Boolean false"},
        {"getCameraList", {}, "Boolean false"},
        {"setChannelProfile", {Int(1)}, "int -100"},
        {"getAudioCaptures", {}, "no object"},
        {"getScreenShareSource", {}, "Boolean false"},
    };
    startEngine("me");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        alirtcstandin::setThrows(c.command);
        Ref result;
        StdoutCapture capture;
        EXPECT_NO_THROW(result = call(c.command, c.args));
        EXPECT_EQ(capture.stop(), mireltaFailureLine(c.command));
        EXPECT_EQ(show(result), c.failureAnswer);
        EXPECT_EQ(takeCalls().size(), 1u);
    }

    alirtcstandin::setThrows("setLiveStreamingViewConfig");
    {
        StdoutCapture quiet;
        call("startLiveStreaming",
             {Str("c"), Str("a"), Str("b"), Str("c"), Str("d"), Str("e"), Int(1), Str("g")});
    }
    StdoutCapture capture;
    EXPECT_NO_THROW(EXPECT_TRUE(alirtcstandin::fireLiveStreamingResult(0)));
    EXPECT_EQ(capture.stop(), mireltaFailureLine("liveStreamingResultCallback"));
}

}  // namespace
}  // namespace failing
