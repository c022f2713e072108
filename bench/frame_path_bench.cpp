// The frame path of Mirelta, loaded as the runtime loads it: a frame handed
// to onRemoteVideoFrame and fetched with getVideoData into a ByteArray,
// beside the bare work in the same run (libyuv's I420ToARGB into a reused
// buffer and one copy of the result). Prints the ratio per size, then the
// frame store's memory while frames arrive faster than they are fetched.
#include "air_sim.h"
#include "alirtc_sim.h"
#include "ane_host.h"
#include "events/frame_store.h"

#include <benchmark/benchmark.h>
#include <libyuv/convert_argb.h>
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Resolution {
    const char* name;
    int width;
    int height;
};

const Resolution kResolutions[] = {{"480p", 640, 480}, {"720p", 1280, 720}, {"1080p", 1920, 1080}};

// An I420 picture laid out as the engine delivers it, with varying content.
std::vector<uint8_t> makeI420(int width, int height) {
    std::vector<uint8_t> bytes(size_t(width) * height * 3 / 2);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(16 + (i * 7 + i / 1021) % 220);
    return bytes;
}

std::unique_ptr<anehost::Extension> gMirelta;

void startMirelta() {
    airsim::reset();
    alirtcsim::reset();
    gMirelta = std::make_unique<anehost::Extension>(anehost::libraryPath("Mirelta"),
                                                    "MireltaExtInitializer", "MireltaExtFinalizer");
    anehost::StdoutCapture quiet;
    gMirelta->initialize();
    gMirelta->call("initRTCSdk", {anehost::Bool(false), anehost::Bool(false)});
    gMirelta->call("sharedInstance", {anehost::Str("me")});
}

void stopMirelta() {
    anehost::StdoutCapture quiet;
    gMirelta->call("destroy");
    alirtcsim::reset();
    gMirelta.reset();
}

void deliverFrame(const AliRtc::String& uid, int32_t kind, VideoSample& sample) {
    alirtcsim::deliver([&](AliRtcEventListener& l) { l.onRemoteVideoFrame(uid, kind, &sample); });
}

void baseline(benchmark::State& state, Resolution r) {
    std::vector<uint8_t> i420 = makeI420(r.width, r.height);
    const size_t size = size_t(r.width) * r.height * 4;
    std::vector<uint8_t> argb(size), delivered(size);
    const uint8_t* y = i420.data();
    const uint8_t* u = y + size_t(r.width) * r.height;
    const uint8_t* v = y + size_t(r.width) * r.height * 5 / 4;
    for (auto _ : state) {
        libyuv::I420ToARGB(y, r.width, u, r.width / 2, v, r.width / 2, argb.data(), r.width * 4,
                           r.width, r.height);
        std::memcpy(delivered.data(), argb.data(), size);
        benchmark::DoNotOptimize(delivered.data());
        benchmark::ClobberMemory();
    }
}

void framePath(benchmark::State& state, Resolution r) {
    std::vector<uint8_t> i420 = makeI420(r.width, r.height);
    VideoSample sample;
    sample.data = i420.data();
    sample.width = r.width;
    sample.height = r.height;
    const AliRtc::String uid("u7");
    // ActionScript keeps one ByteArray for its video.
    const airsim::Ref target = anehost::Bytes();
    const airsim::Ref user = anehost::Str("u7");
    const airsim::Ref kind = anehost::Int(0);
    for (auto _ : state) {
        deliverFrame(uid, 0, sample);
        gMirelta->call("getVideoData", {target, user, kind});
        airsim::takeEvents();
    }
    if (target->bytes.size() != size_t(r.width) * r.height * 4) state.SkipWithError("no frame");
}

// Collects the median CPU time per benchmark name beside the usual output
// (CPU time, as the machine may be busy with other work meanwhile).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
    }
    std::map<std::string, double> medians;
};

// Frames of 8 users x 3 kinds stored round after round, one queue fetched
// per round; the frame store itself counts what it holds.
void reportStoreMemory(const Resolution& r) {
    constexpr int kUsers = 8, kKinds = 3, kRounds = 60;
    const uint32_t byteLength = uint32_t(r.width) * r.height * 4;
    FrameStore store;
    FrameStore::Usage peak;
    uint64_t peakTotal = 0;
    int stored = 0, fetched = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int user = 0; user < kUsers; ++user) {
            for (int kind = 0; kind < kKinds; ++kind) {
                VideoFrame frame = store.newFrame(r.width, r.height, byteLength);
                std::memset(frame.pixels.bytes.get(), round, byteLength);  // as the conversion writes it
                store.store("user" + std::to_string(user), kind, std::move(frame));
                ++stored;
                const FrameStore::Usage now = store.usage();
                if (now.frameBytes + now.spareBytes > peakTotal) {
                    peakTotal = now.frameBytes + now.spareBytes;
                    peak = now;
                }
            }
        }
        const int queue = round % (kUsers * kKinds);
        if (auto frame = store.take("user" + std::to_string(queue / kKinds), queue % kKinds)) {
            store.recycle(std::move(*frame));
            ++fetched;
        }
    }
    std::printf("memory %s (frame store): %d users x %d kinds, %d frames stored, %d fetched: "
                "peak %zu frames held (%llu bytes) + %zu spare buffers (%llu bytes); "
                "bound %d frames + %zu spares\n",
                r.name, kUsers, kKinds, stored, fetched, peak.frames,
                static_cast<unsigned long long>(peak.frameBytes), peak.spares,
                static_cast<unsigned long long>(peak.spareBytes), kUsers * kKinds * 2,
                FrameStore::kSpareBuffers);
}

// The same pattern through the loaded library, measured as heap in use.
void reportLibraryMemory(const Resolution& r) {
    constexpr int kUsers = 8, kKinds = 3, kRounds = 12;
    std::vector<uint8_t> i420 = makeI420(r.width, r.height);
    VideoSample sample;
    sample.data = i420.data();
    sample.width = r.width;
    sample.height = r.height;
    const airsim::Ref target = anehost::Bytes(std::vector<uint8_t>(size_t(r.width) * r.height * 4));
    std::vector<AliRtc::String> users;
    for (int user = 0; user < kUsers; ++user) users.emplace_back(("user" + std::to_string(user)).c_str());

    startMirelta();
    const size_t before = mallinfo2().uordblks;
    size_t peak = before;
    for (int round = 0; round < kRounds; ++round) {
        for (int user = 0; user < kUsers; ++user) {
            for (int kind = 0; kind < kKinds; ++kind) {
                deliverFrame(users[user], kind, sample);
                peak = std::max(peak, size_t(mallinfo2().uordblks));
            }
        }
        airsim::takeEvents();
        const int queue = round % (kUsers * kKinds);
        gMirelta->call("getVideoData", {target, anehost::Str("user" + std::to_string(queue / kKinds)),
                                        anehost::Int(queue % kKinds)});
    }
    // What is still kept comes out through getVideoData.
    int held = 0;
    for (int user = 0; user < kUsers; ++user) {
        for (int kind = 0; kind < kKinds; ++kind) {
            for (;;) {
                const airsim::Ref probe = anehost::Bytes({1});
                gMirelta->call("getVideoData", {probe, anehost::Str("user" + std::to_string(user)),
                                                anehost::Int(kind)});
                if (probe->bytes.size() == 1) break;
                ++held;
            }
        }
    }
    stopMirelta();
    const double frameBytes = double(r.width) * r.height * 4;
    std::printf("memory %s (through the library): peak heap growth %zu bytes = %.1f frames; "
                "%d frames still held at the end\n",
                r.name, peak - before, double(peak - before) / frameBytes, held);
}

}  // namespace

int main(int argc, char** argv) {
    // Repetitions of the baseline and of the frame path take turns, so that
    // a change in the machine's load falls on both alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    for (const Resolution& r : kResolutions) {
        benchmark::RegisterBenchmark((std::string("baseline/") + r.name).c_str(), baseline, r)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark((std::string("frame_path/") + r.name).c_str(), framePath, r)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
    }

    startMirelta();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    stopMirelta();

    for (const Resolution& r : kResolutions) {
        const auto base = reporter.medians.find(std::string("baseline/") + r.name);
        const auto path = reporter.medians.find(std::string("frame_path/") + r.name);
        if (base == reporter.medians.end() || path == reporter.medians.end()) continue;
        std::printf("ratio %s: %.2fx\n", r.name, path->second / base->second);
    }
    reportStoreMemory(kResolutions[0]);
    reportLibraryMemory(kResolutions[0]);
    benchmark::Shutdown();
    return 0;
}
