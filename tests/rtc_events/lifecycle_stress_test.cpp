// The engine's whole lifecycle under load, round after round: sharedInstance
// (now and then again, replacing the listener while an SDK thread is still
// inside it), SDK threads delivering frames, reports and notifications and
// answering a live-stream start, ActionScript fetching frames and calling
// commands meanwhile, then destroy with deliveries queued and one in
// progress. Once destroy has returned nothing may reach ActionScript or the
// engine. Run under ThreadSanitizer and AddressSanitizer too: a listener
// freed too early or a race shows there.
#include "events_fixture.h"
#include "volume_reports.h"

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <thread>

namespace events {
namespace {

using aneloader::Bool;
using aneloader::Int;
using aneloader::IsBool;
using aneloader::Null;
using aneloader::Str;

constexpr int kRounds = 30;
constexpr int kBursts = 6;         // deliveries queued per user and round, in bursts
constexpr int kUsers = 6;          // remote users u0..u5
constexpr int kLocal = kUsers;     // the local camera, as a picture source
constexpr int kFrameThreads = 4;   // SDK threads 0..3 carry the users' frames
constexpr int kReportThread = 4;   // statistics and volume reports
constexpr int kHoldingThread = 5;  // the delivery the test holds in progress
constexpr int kStreamThread = 6;   // live-streaming results
constexpr int kShades = 4;
constexpr auto kPatience = std::chrono::seconds(30);

struct Size {
    int32_t width, height;
};
// The last is converted in stripes by the extension's workers, which
// destroy must end while such frames keep coming: the local camera's every
// third round, as large frames are slow under the sanitizers.
constexpr Size kSizes[] = {{8, 4}, {10, 6}, {12, 4}, {6, 8}, {1280, 720}};
constexpr int kSmallSizes = int(sizeof kSizes / sizeof kSizes[0]) - 1;

const std::set<std::string> kKnownCodes = {
    "video",    "NetworkQualityChanged", "RemoteUserOffLineNotify", "RemoteUserOnLineNotify",
    "RTCStats", "RTCLocalVideoStats",    "RTCRemoteVideoStats",     "AudioVolumeCallback"};

std::string remoteId(int user) { return "u" + std::to_string(user); }

// Each source's size changes from round to round, and sources differ within
// a round, so spare buffers of several sizes are in play.
int sizeIndex(int source, int round) {
    return source == kLocal && round % 3 == 0 ? kSmallSizes : (source + round) % kSmallSizes;
}
const Size& sizeOf(int source, int round) { return kSizes[sizeIndex(source, round)]; }

// Flat pictures of every size in a few shades: a frame delivered whole is
// the conversion of one of those of its size.
class Pictures {
public:
    Pictures() {
        for (const Size& size : kSizes) {
            for (int shade = 0; shade < kShades; ++shade) {
                all_.push_back(frames::flatPicture(size.width, size.height, uint8_t(30 + 40 * shade)));
                references_.push_back(frames::referenceArgb(all_.back()));
            }
        }
        wholes_.resize(all_.size());
    }

    // The frame's extra value is its round, so a stale frame shows.
    AliRtcVideoDataSample sample(int source, int round, int shade) {
        return all_[size_t(sizeIndex(source, round) * kShades + shade % kShades)].sample(round);
    }

    // On the test's thread only. Each picture's reference is computed once,
    // and bytes equal to a conversion already found whole are whole: 720p
    // frames are checked by the hundred in builds without optimization
    // under the sanitizers.
    bool isWhole(int source, int round, const std::vector<uint8_t>& argb) {
        for (int shade = 0; shade < kShades; ++shade) {
            const size_t i = size_t(sizeIndex(source, round) * kShades + shade);
            if (!wholes_[i].empty() && argb == wholes_[i]) return true;
            if (frames::firstMismatch(argb, references_[i], 2) == -1) {
                wholes_[i] = argb;
                return true;
            }
        }
        return false;
    }

private:
    std::vector<frames::I420Picture> all_;
    std::vector<std::vector<uint8_t>> references_;  // referenceArgb of each of all_
    std::vector<std::vector<uint8_t>> wholes_;      // the last conversion of each found whole
};

// One delivery per user on its frame thread (every video kind, kind 3 being
// announced but never kept; local frames with user 0; now and then the user
// goes off line or a live-streaming result comes inside the delivery), and
// one of reports.
void queueBurst(const std::shared_ptr<Pictures>& pictures, int round, int burst) {
    for (int user = 0; user < kUsers; ++user) {
        const int thread = user % kFrameThreads;
        alirtcstandin::deliverOnThread(
            thread, [pictures, user, round, burst, thread](AliRtcEventListener& l) {
                const AliRtc::String uid(remoteId(user).c_str());
                for (int32_t kind = 0; kind < 4; ++kind) {
                    AliRtcVideoDataSample sample = pictures->sample(user, round, burst + kind);
                    l.onRemoteVideoSample(uid, AliRtcVideoSource(kind), &sample);
                }
                if (user == 0) {
                    AliRtcVideoDataSample sample = pictures->sample(kLocal, round, burst);
                    l.onCaptureVideoSample(AliRtcVideoSource(burst % 3), &sample);
                }
                l.onNetworkQualityChanged(uid, AliRtcNetworkQualityGood, AliRtcNetworkQualityPoor);
                if ((user + burst) % 5 == 4) l.onRemoteUserOffLineNotify(uid);
                if (user == 1 && burst % 2 == 1) l.onRemoteUserOnLineNotify(uid);
                if (user == 2) alirtcstandin::fireLiveStreamingResultOnThread(thread, burst % 2 == 0 ? 0 : 5);
            });
    }
    alirtcstandin::deliverOnThread(kReportThread, [](AliRtcEventListener& l) {
        const AliRtcStats stats{2048, 1024, 3, 4, 5, 6, 7, 8, 9};
        l.onRTCStats(stats);
        const AliRtcLocalVideoStats local{AliRtcVideoTrackCamera, 4096, 3, 4};
        l.onRTCLocalVideoStats(local);
        const AliRtcRemoteVideoStats remote{AliRtc::String("u1"), AliRtcVideoTrackCamera, 2, 3, 4, 5, 6};
        l.onRTCRemoteVideoStats(remote);
        volumetest::deliverVolumes(l, 3, {{"u1", 10, 1}, {"0", 20, 0}});
    });
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> fields;
    size_t from = 0;
    size_t at = text.find(separator);
    while (at != std::string::npos) {
        fields.push_back(text.substr(from, at - from));
        from = at + separator.size();
        at = text.find(separator, from);
    }
    fields.push_back(text.substr(from));
    return fields;
}

std::vector<std::string> codesOf(const std::vector<airstandin::StatusEvent>& events) {
    std::vector<std::string> codes;
    for (const auto& e : events) codes.push_back(e.code);
    return codes;
}

// What a round's engine is known by: its local user ids and its round.
struct RoundIds {
    int round = 0;
    std::string first;   // given to the first sharedInstance
    std::string second;  // given to the one that replaces it; empty when none does
    std::string local;   // the id ActionScript fetches local frames by now

    // The picture source behind a frame key, or -1 for a key of no one here.
    int sourceOf(const std::string& key) const {
        if (key == first || (!second.empty() && key == second)) return kLocal;
        for (int user = 0; user < kUsers; ++user) {
            if (key == remoteId(user)) return user;
        }
        return -1;
    }
};

class LifecycleStressTest : public EventsTest {
protected:
    // Fetches every kept queue of every source once. Whatever comes must be
    // one whole frame of its size; returns how many came.
    int fetchAll(const std::shared_ptr<Pictures>& pictures, const RoundIds& ids) {
        int came = 0;
        for (int source = 0; source <= kUsers; ++source) {
            const std::string key = source == kLocal ? ids.local : remoteId(source);
            for (int32_t kind = 0; kind < 3; ++kind) {
                Ref target = markedByteArray();
                if (call("getVideoData", {target, Str(key), Int(kind)}) != nullptr) {
                    problem(ids, key + ": an object answered");
                }
                if (target->bytes == marker()) continue;
                ++came;
                const Size& size = sizeOf(source, ids.round);
                if (target->bytes.size() != size_t(size.width) * size_t(size.height) * 4) {
                    problem(ids, key + ": " + std::to_string(target->bytes.size()) + " bytes");
                } else if (!pictures->isWhole(source, ids.round, target->bytes)) {
                    problem(ids, key + ": a frame not delivered whole");
                }
            }
        }
        return came;
    }

    // A "video" level names a source of this round, its size this round,
    // the round itself as extra value and a kind the burst used.
    void checkVideoLevel(const RoundIds& ids, const std::string& level) {
        const std::vector<std::string> f = split(level, "||");
        const int source = f.size() == 6 ? ids.sourceOf(f[0]) : -1;
        if (source < 0) return problem(ids, "video event \"" + level + "\"");
        const Size& size = sizeOf(source, ids.round);
        if (f[1] != std::to_string(size.width) || f[2] != std::to_string(size.height) || f[3] != "0" ||
            f[4] != std::to_string(ids.round) || f[5].size() != 1 || f[5][0] < '0' || f[5][0] > '3') {
            problem(ids, "video event \"" + level + "\"");
        }
    }

    // sharedInstance again while an SDK thread is inside the listener it
    // replaces; that delivery goes on with the old listener afterwards.
    void replaceWhileHeld(const std::shared_ptr<Pictures>& pictures, RoundIds& ids) {
        auto inside = std::make_shared<std::promise<void>>();
        auto replaced = std::make_shared<std::promise<void>>();
        std::future<void> entered = inside->get_future();
        std::shared_future<void> done = replaced->get_future().share();
        const int round = ids.round;
        alirtcstandin::deliverOnThread(
            kHoldingThread, [pictures, inside, done, round](AliRtcEventListener& l) {
                inside->set_value();
                (void)done.wait_for(kPatience);
                AliRtcVideoDataSample local = pictures->sample(kLocal, round, 0);
                l.onCaptureVideoSample(AliRtcVideoSourceCamera, &local);
                AliRtcVideoDataSample remote = pictures->sample(3, round, 1);
                l.onRemoteVideoSample(AliRtc::String("u3"), AliRtcVideoSource(1), &remote);
                l.onRemoteUserOffLineNotify(AliRtc::String("u4"));
                const AliRtcStats stats{1, 2, 3, 4, 5, 6, 7, 8, 9};
                l.onRTCStats(stats);
            });
        if (entered.wait_for(kPatience) != std::future_status::ready) {
            problem(ids, "the held delivery never started");
        }
        ids.second = ids.first + "b";
        EXPECT_THAT(call("sharedInstance", {Str(ids.second)}), IsBool(true));
        ids.local = ids.second;
        replaced->set_value();
    }

    // Holds a delivery in progress until destroy can begin: it signals, then
    // goes on delivering frames while destroy runs.
    void deliverThroughDestroy(const std::shared_ptr<Pictures>& pictures, const RoundIds& ids) {
        auto inside = std::make_shared<std::promise<void>>();
        std::future<void> entered = inside->get_future();
        const int round = ids.round;
        alirtcstandin::deliverOnThread(kHoldingThread, [pictures, inside, round](AliRtcEventListener& l) {
            inside->set_value();
            for (int i = 0; i < 16; ++i) {
                AliRtcVideoDataSample sample = pictures->sample(5, round, i);
                l.onRemoteVideoSample(AliRtc::String("u5"), AliRtcVideoSource(i % 3), &sample);
            }
        });
        if (entered.wait_for(kPatience) != std::future_status::ready) {
            problem(ids, "the delivery meant to overlap destroy never started");
        }
    }

    void problem(const RoundIds& ids, const std::string& what) {
        problems_.push_back("round " + std::to_string(ids.round) + ": " + what);
    }

    std::vector<std::string> problems_;
};

// What the commands after destroy print, and the late live-streaming result.
std::string printedAfterDestroy(bool diagnostics) {
    const std::string notInit = "\nMirelta:-RTC not init";
    if (!diagnostics) return notInit + notInit + notInit;
    return notInit + "\nMirelta:-startLiveStreaming" + notInit + "\nMirelta:-stopLiveStreaming" + notInit +
           "\nMirelta:-startLiveStreaming CallBack_Result   code=0";
}

TEST_F(LifecycleStressTest, NothingOutlivesDestroyWhileSdkThreadsDeliverRoundAfterRound) {
    auto pictures = std::make_shared<Pictures>();
    std::map<std::string, int> seen;  // events per code, all rounds
    int fetched = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool diagnostics = round % 4 == 1;
        RoundIds ids;
        ids.round = round;
        ids.first = "me" + std::to_string(round);
        ids.local = ids.first;

        // Listener lines print from the SDK threads, so output is captured
        // from here until every thread of the round has stopped.
        aneloader::StdoutCapture roundOutput;
        // Round 0 replaces the fixture's engine; the others follow a destroy.
        call("initRTCSdk", {Bool(diagnostics), Bool(false)});
        EXPECT_THAT(call("sharedInstance", {Str(ids.first)}), IsBool(true));
        if (fetchAll(pictures, ids) != 0) problem(ids, "a frame of an earlier engine was fetched");
        EXPECT_THAT(call("startLiveStreaming", {Null(), Str("app"), Str("channel"), Str(ids.first),
                                                Str("nonce"), Str("token"), Int(1), Str("gslb-a")}),
                    IsBool(true));

        // The engine's answers to that start keep coming through destroy.
        std::atomic<bool> stopAnswering{false};
        std::thread answers([&stopAnswering] {
            for (int n = 0; !stopAnswering.load(); ++n) {
                alirtcstandin::fireLiveStreamingResultOnThread(kStreamThread, n % 3 == 2 ? 7 : 0);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });

        const bool replaces = round % 3 == 0;
        for (int burst = 0; burst < kBursts; ++burst) {
            queueBurst(pictures, round, burst);
            if (replaces && burst == kBursts / 2) replaceWhileHeld(pictures, ids);
            // Now and then the SDK catches up, so that some fetches surely
            // find frames; the others race with the deliveries.
            if (burst % 3 == 2) alirtcstandin::waitIdle();
            fetched += fetchAll(pictures, ids);
            EXPECT_THAT(call("setLogLevel", {Int(burst)}), IsBool(true));
            EXPECT_THAT(call("stopLiveStreaming"), IsBool(true));
        }

        // Destroy with a delivery in progress and more queued behind it.
        queueBurst(pictures, round, kBursts);
        deliverThroughDestroy(pictures, ids);
        queueBurst(pictures, round, kBursts + 1);
        EXPECT_THAT(call("destroy"), IsBool(true));
        const std::vector<airstandin::StatusEvent> raised = takeEvents();
        alirtcstandin::clearCalls();
        stopAnswering = true;
        answers.join();
        roundOutput.stop();

        for (const auto& e : raised) {
            ++seen[e.code];
            if (e.context != ext().context()) problem(ids, e.code + " raised on another context");
            if (kKnownCodes.count(e.code) == 0) problem(ids, "unknown event " + e.code);
            if (e.code == "video") checkVideoLevel(ids, e.level);
        }

        // After destroy: commands find no engine, the late live-streaming
        // result reaches none, and deliveries raise nothing.
        aneloader::StdoutCapture afterOutput;
        Ref target = markedByteArray();
        Ref videoData = call("getVideoData", {target, Str(ids.local), Int(0)});
        Ref started = call("startLiveStreaming");
        Ref stopped = call("stopLiveStreaming");
        const bool answered = alirtcstandin::fireLiveStreamingResultOnThread(kStreamThread, 0);
        queueBurst(pictures, round, kBursts + 2);
        alirtcstandin::waitIdle();
        const std::string printed = afterOutput.stop();

        EXPECT_EQ(videoData, nullptr);
        EXPECT_EQ(target->bytes, marker());
        EXPECT_THAT(started, IsBool(false));
        EXPECT_THAT(stopped, IsBool(false));
        EXPECT_TRUE(answered) << "the live-streaming callback is kept across destroy";
        EXPECT_EQ(printed, printedAfterDestroy(diagnostics));
        EXPECT_THAT(codesOf(takeEvents()), ::testing::IsEmpty());
        EXPECT_THAT(takeCalls(), ::testing::IsEmpty());
        EXPECT_THAT(airstandin::violations(), ::testing::IsEmpty());
    }

    EXPECT_THAT(problems_, ::testing::IsEmpty());
    // Each kind of traffic really happened.
    EXPECT_GT(fetched, 0);
    for (const std::string& code : kKnownCodes) EXPECT_GT(seen[code], 0) << code;
}

}  // namespace
}  // namespace events
