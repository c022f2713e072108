// The frame path of Mirelta, loaded as the runtime loads it, beside the bare
// work measured in the same run:
//   engine_thread   a frame handed to onRemoteVideoSample (kept, announced),
//                   against libyuv's I420ToARGB alone;
//   runtime_thread  getVideoData of a kept frame into a ByteArray, against
//                   one memcpy of the ARGB frame;
//   frame_path      both, against I420ToARGB followed by that memcpy;
//   fetch_cpu       the CPU time of the whole process (the stripe workers
//                   included) over a delivery and a fetch, less the
//                   delivering thread's own CPU time over that delivery,
//                   against the CPU time of I420ToARGB (conversion_cpu);
//   onepiece_runtime_thread
//                   runtime_thread with the extension's switch for one-piece
//                   conversion set (the engine restarted to read it), the
//                   baseline the stripes must never cost more than;
//   floor_wall, floor_work
//                   the machine's own floor for stripes: a frame copied in
//                   just before, as a delivery copies it, split among this
//                   thread and as many that never sleep as the stripe pool
//                   has workers here, as wall time and as the sum of the
//                   stripes' times, against I420ToARGB. No hand-over costs
//                   less; what the split costs beyond one conversion is the
//                   cores' sharing of memory, the new frame's bytes included,
//                   which sit in the delivering core's caches;
//   warm_floor_wall, warm_floor_work, split2_wall, split2_work, split4_wall,
//   split4_work     the same split of a frame that no one writes, which
//                   every core's caches keep: among as many threads as the
//                   floor, and among two or four. Printed beside it, to show
//                   what a new frame costs the split.
// The runtime thread (striped and in one piece) and the CPU time are
// measured again with every other core kept busy by spinning processes
// ("busy/..."), against I420ToARGB measured under the same load. Prints the
// ratios per size with the floor and the bound beside them ("bound held" or
// "missed": a report, never a test), then the frame store's memory while
// frames arrive faster than they are fetched, and after every user has left.
//
// --one_piece sets the switch for the whole run, so that every ratio can be
// measured again from the same commit without stripes.
#include "air_standin.h"
#include "alirtc_standin.h"
#include "ane_loader.h"
#include "threading/stripe_pool.h"
#include "video/frame_layout.h"
#include "video/frame_store.h"
#include "video/striped_conversion.h"

#include <benchmark/benchmark.h>
#include <libyuv/convert_argb.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <ctime>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace mirelta::threading;
using namespace mirelta::video;

namespace {

struct Resolution {
    const char* name;
    int width;
    int height;
};

const Resolution kResolutions[] = {
    {"480p", 640, 480}, {"720p", 1280, 720}, {"1080p", 1920, 1080}, {"2160p", 3840, 2160}};

size_t argbSize(const Resolution& r) { return size_t(r.width) * size_t(r.height) * 4; }
size_t i420Size(const Resolution& r) { return size_t(r.width) * size_t(r.height) * 3 / 2; }

// An I420 picture laid out as the engine delivers it, with varying content.
std::vector<uint8_t> makeI420(const Resolution& r) {
    std::vector<uint8_t> bytes(i420Size(r));
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(16 + (i * 7 + i / 1021) % 220);
    return bytes;
}

AliRtcVideoDataSample sampleOf(std::vector<uint8_t>& i420, const Resolution& r) {
    AliRtcVideoDataSample sample{};
    sample.data = i420.data();
    sample.format = AliRtcVideoFormatI420;
    sample.bufferType = AliRtcBufferTypeRawData;
    sample.dataLen = i420.size();
    sample.strideY = r.width;
    sample.strideU = sample.strideV = r.width / 2;
    sample.width = r.width;
    sample.height = r.height;
    return sample;
}

void convert(const std::vector<uint8_t>& i420, const Resolution& r, uint8_t* argb) {
    const uint8_t* y = i420.data();
    const uint8_t* u = y + size_t(r.width) * size_t(r.height);
    const uint8_t* v = y + size_t(r.width) * size_t(r.height) * 5 / 4;
    libyuv::I420ToARGB(y, r.width, u, r.width / 2, v, r.width / 2, argb, r.width * 4, r.width, r.height);
}

std::unique_ptr<aneloader::Extension> gMirelta;

// Whether the library's switch for one piece is set for the whole run, and
// whether it is set now.
bool gOnePieceRun = false;
bool gOnePieceNow = false;

void setOnePieceVariable(bool onePiece) {
#if defined(_WIN32)
    _putenv_s(StripePool::kOnePieceVariable, onePiece ? "1" : "");
#else
    if (onePiece)
        setenv(StripePool::kOnePieceVariable, "1", 1);
    else
        unsetenv(StripePool::kOnePieceVariable);
#endif
    gOnePieceNow = onePiece;
}

void startMirelta() {
    airstandin::reset();
    alirtcstandin::reset();
    alirtcstandin::setSimulatedCall(false);  // the benchmark delivers every frame itself
    gMirelta = std::make_unique<aneloader::Extension>(aneloader::libraryPath("Mirelta"),
                                                      "MireltaExtInitializer", "MireltaExtFinalizer");
    aneloader::StdoutCapture quiet;
    gMirelta->initialize();
    gMirelta->call("initRTCSdk", {aneloader::Bool(false), aneloader::Bool(false)});
    gMirelta->call("sharedInstance", {aneloader::Str("me")});
}

void stopMirelta() {
    aneloader::StdoutCapture quiet;
    gMirelta->call("destroy");
    alirtcstandin::reset();
    gMirelta.reset();
}

// The switch is read at the first large frame after the engine starts: a
// new engine reads it again.
void convertInOnePiece(bool onePiece) {
    onePiece = onePiece || gOnePieceRun;
    if (onePiece == gOnePieceNow) return;
    setOnePieceVariable(onePiece);
    aneloader::StdoutCapture quiet;
    gMirelta->call("destroy");
    gMirelta->call("sharedInstance", {aneloader::Str("me")});
}

void deliverFrame(const AliRtc::String& uid, int32_t kind, AliRtcVideoDataSample& sample) {
    alirtcstandin::deliver(
        [&](AliRtcEventListener& l) { l.onRemoteVideoSample(uid, AliRtcVideoSource(kind), &sample); });
}

// ActionScript keeps one ByteArray for its video.
struct Fetcher {
    const airstandin::Ref target = aneloader::Bytes();
    const airstandin::Ref user = aneloader::Str("u7");
    const airstandin::Ref kind = aneloader::Int(0);
    void fetch() { gMirelta->call("getVideoData", {target, user, kind}); }
};

// What an earlier benchmark left kept, of another size, comes out first.
void drainKept() {
    for (;;) {
        Fetcher probe;
        probe.fetch();
        if (probe.target->bytes.empty()) return;
    }
}

using Clock = std::chrono::steady_clock;

// Times `measured` alone in each iteration; `between` runs untimed after it.
// (Pausing the benchmark's own timers costs more than a small frame under
// wine, where they read the process's CPU times.)
template <typename Measured, typename Between>
void timeEach(benchmark::State& state, Measured measured, Between between) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        measured();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        between();
    }
}

void nothing() {}

// CPU time of every thread of this process, or of the calling thread alone.
double cpuSeconds(bool wholeProcess) {
#if defined(_WIN32)
    FILETIME created, exited, kernel, user;
    if (wholeProcess)
        GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    else
        GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME& t) { return (uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return double(ticks(kernel) + ticks(user)) * 1e-7;
#else
    timespec now{};
    clock_gettime(wholeProcess ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
#endif
}

double processCpuSeconds() { return cpuSeconds(true); }
double threadCpuSeconds() { return cpuSeconds(false); }

// The process's CPU time over each iteration, which runs `measured` alone.
template <typename Measured>
void cpuEach(benchmark::State& state, Measured measured) {
    for (auto _ : state) {
        const double start = processCpuSeconds();
        measured();
        state.SetIterationTime(processCpuSeconds() - start);
    }
}

void bareConversion(benchmark::State& state, Resolution r) {
    const std::vector<uint8_t> i420 = makeI420(r);
    std::vector<uint8_t> argb(argbSize(r));
    timeEach(
        state,
        [&] {
            convert(i420, r, argb.data());
            benchmark::DoNotOptimize(argb.data());
            benchmark::ClobberMemory();
        },
        nothing);
}

void bareCopy(benchmark::State& state, Resolution r) {
    std::vector<uint8_t> argb(argbSize(r), 0x80), delivered(argbSize(r));
    timeEach(
        state,
        [&] {
            std::memcpy(delivered.data(), argb.data(), argb.size());
            benchmark::DoNotOptimize(delivered.data());
            benchmark::ClobberMemory();
        },
        nothing);
}

void bareConversionAndCopy(benchmark::State& state, Resolution r) {
    const std::vector<uint8_t> i420 = makeI420(r);
    std::vector<uint8_t> argb(argbSize(r)), delivered(argbSize(r));
    timeEach(
        state,
        [&] {
            convert(i420, r, argb.data());
            std::memcpy(delivered.data(), argb.data(), argb.size());
            benchmark::DoNotOptimize(delivered.data());
            benchmark::ClobberMemory();
        },
        nothing);
}

// Frames of one size from user u7, kind 0, into a store that holds none of
// an earlier benchmark's.
// Converted in stripes unless `onePiece`.
struct Stream {
    explicit Stream(const Resolution& r, bool onePiece = false)
        : i420(makeI420(r)), sample(sampleOf(i420, r)) {
        convertInOnePiece(onePiece);
        drainKept();
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    void deliver() { deliverFrame(uid, 0, sample); }

    std::vector<uint8_t> i420;
    AliRtcVideoDataSample sample{};  // points into i420
    const AliRtc::String uid{"u7"};
};

// Frames faster than fetched: each one pushes out the older of two kept.
void engineThread(benchmark::State& state, Resolution r) {
    Stream stream(r);
    timeEach(
        state, [&] { stream.deliver(); }, [] { airstandin::takeEvents(); });
}

// Each fetch takes a frame delivered (untimed) just before it.
template <bool kOnePiece>
void runtimeThread(benchmark::State& state, Resolution r) {
    Stream stream(r, kOnePiece);
    Fetcher fetcher;
    const auto deliver = [&] {
        stream.deliver();
        airstandin::takeEvents();
    };
    deliver();
    timeEach(
        state, [&] { fetcher.fetch(); }, deliver);
    drainKept();
    if (fetcher.target->bytes.size() != argbSize(r)) state.SkipWithError("no frame");
}

void framePath(benchmark::State& state, Resolution r) {
    Stream stream(r);
    Fetcher fetcher;
    timeEach(
        state,
        [&] {
            stream.deliver();
            fetcher.fetch();
        },
        [] { airstandin::takeEvents(); });
    if (fetcher.target->bytes.size() != argbSize(r)) state.SkipWithError("no frame");
}

// The bare conversion as CPU time: under load its wall time counts the
// moments the spinners held its core.
void bareConversionCpu(benchmark::State& state, Resolution r) {
    const std::vector<uint8_t> i420 = makeI420(r);
    std::vector<uint8_t> argb(argbSize(r));
    cpuEach(state, [&] {
        convert(i420, r, argb.data());
        benchmark::DoNotOptimize(argb.data());
        benchmark::ClobberMemory();
    });
}

// Threads that spin until they are given stripes, and this one. The
// stripes are the extension's. Given `delivered`, each split first copies
// it into the frame split, untimed, as the engine's callback copies a
// picture into the frame it keeps.
class SpinningSplit {
public:
    SpinningSplit(unsigned threads, std::vector<uint8_t>& i420, const Resolution& r, uint8_t* argb,
                  const std::vector<uint8_t>* delivered = nullptr)
        : i420_(i420), delivered_(delivered), layout_(*packedI420Layout(r.width, r.height)), argb_(argb) {
        rows_ = stripeRows(layout_.width);
        count_ = int((layout_.height + rows_ - 1) / rows_);
        for (unsigned i = 1; i < threads; ++i) {
            spinners_.emplace_back([this] {
                uint64_t seen = 0;
                while (!stop_.load()) {
                    const uint64_t now = generation_.load(std::memory_order_acquire);
                    if (now == seen) continue;
                    seen = now;
                    take();
                }
            });
        }
    }
    ~SpinningSplit() {
        stop_ = true;
        for (std::thread& t : spinners_) t.join();
    }
    // Wall time of the split, and the sum of its stripes' times.
    std::pair<double, double> convert() {
        if (delivered_ != nullptr) {
            std::memcpy(i420_.data(), delivered_->data(), i420_.size());
            benchmark::ClobberMemory();
        }
        work_ = 0;
        finished_ = 0;
        next_ = 0;
        const Clock::time_point start = Clock::now();
        generation_.fetch_add(1, std::memory_order_release);
        take();
        while (finished_.load(std::memory_order_acquire) < count_) {
        }
        return {std::chrono::duration<double>(Clock::now() - start).count(), double(work_.load()) * 1e-9};
    }

private:
    void take() {
        for (int i; (i = next_.fetch_add(1)) < count_;) {
            const Clock::time_point start = Clock::now();
            const uint32_t top = uint32_t(i) * rows_;
            convertRowsToArgb(i420_.data(), layout_, argb_, top, std::min(rows_, layout_.height - top));
            work_ += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
            finished_.fetch_add(1, std::memory_order_release);
        }
    }
    std::vector<uint8_t>& i420_;
    const std::vector<uint8_t>* const delivered_;
    const FrameLayout layout_;
    uint8_t* const argb_;
    uint32_t rows_ = 2;
    int count_ = 0;
    std::atomic<uint64_t> generation_{0};
    std::atomic<int> next_{0}, finished_{0};
    std::atomic<int64_t> work_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};

// The stripe pool's workers and the caller.
unsigned floorThreads() { return StripePool::workerLimit() + 1; }

// kThreads 0: as many as the floor. kFresh: a frame copied in before each
// split, as the fetch's frame is delivered just before it.
template <unsigned kThreads, bool kWork, bool kFresh = false>
void spinningSplit(benchmark::State& state, Resolution r) {
    const std::vector<uint8_t> delivered = makeI420(r);
    std::vector<uint8_t> i420 = delivered;
    std::vector<uint8_t> argb(argbSize(r));
    SpinningSplit split(kThreads == 0 ? floorThreads() : kThreads, i420, r, argb.data(),
                        kFresh ? &delivered : nullptr);
    for (auto _ : state) {
        const std::pair<double, double> times = split.convert();
        benchmark::DoNotOptimize(argb.data());
        state.SetIterationTime(kWork ? times.second : times.first);
    }
}

// A delivery and a fetch of its frame, as CPU time of the process, less
// what the delivery cost its own thread in the same iteration. A delivery
// measured on its own would be cheaper than this one: without conversions
// between them its buffers stay in the caches. The windows follow one
// another, so that what a worker does after a fetch has returned is counted
// in the next one.
void fetchCpu(benchmark::State& state, Resolution r) {
    Stream stream(r);
    Fetcher fetcher;
    for (auto _ : state) {
        const double start = processCpuSeconds();
        const double deliveryStart = threadCpuSeconds();
        stream.deliver();
        airstandin::takeEvents();
        const double delivery = threadCpuSeconds() - deliveryStart;
        fetcher.fetch();
        state.SetIterationTime(processCpuSeconds() - start - delivery);
    }
    if (fetcher.target->bytes.size() != argbSize(r)) state.SkipWithError("no frame");
}

// Processes that spin on every core but one while they live; they count in
// no CPU time of this process.
class BusyCores {
public:
    // `perCore` on every core but one: more than one each, and a woken
    // thread waits for its turn.
    explicit BusyCores(const char* program, unsigned perCore = 1) {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 1; i < cores; ++i) {
            for (unsigned j = 0; j < perCore; ++j) start(program);
        }
    }
    ~BusyCores() {
#if defined(_WIN32)
        for (HANDLE process : spinners_) {
            TerminateProcess(process, 0);
            WaitForSingleObject(process, INFINITE);
            CloseHandle(process);
        }
#else
        for (pid_t pid : spinners_) kill(pid, SIGKILL);
        for (pid_t pid : spinners_) waitpid(pid, nullptr, 0);
#endif
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;
    size_t count() const { return spinners_.size(); }

    static void spin() {
        volatile uint64_t turns = 0;
        for (;;) turns = turns + 1;
    }

private:
#if defined(_WIN32)
    void start(const char*) {
        char path[MAX_PATH];
        if (GetModuleFileNameA(nullptr, path, MAX_PATH) == 0) return;
        std::string line = std::string("\"") + path + "\" --spin";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (!CreateProcessA(path, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
            return;
        }
        CloseHandle(info.hThread);
        spinners_.push_back(info.hProcess);
    }
    std::vector<HANDLE> spinners_;
#else
    void start(const char*) {
        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the benchmark
            spin();
        }
        if (pid > 0) spinners_.push_back(pid);
    }
    std::vector<pid_t> spinners_;
#endif
};

// Collects the median time per benchmark name beside the usual output: the
// time of the measured part alone, medians of interleaved repetitions, so
// that a busy moment of the machine falls on one repetition only.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> medians;
};

using Bounds = std::map<std::string, double>;  // per size; none: no bound

struct Ratio {
    const char* what;
    std::string measured;
    std::string baseline;
    Bounds bounds;
    // If set, the bounds are allowances over this floor, as a ratio to the
    // same baseline.
    std::string floor;
    // If set, the same allowance over this one is printed too, for
    // reference: it counts in no verdict.
    std::string warmFloor = "";
};

// The stripes may cost the runtime thread at most what one piece does,
// busy or not, at every size.
const Bounds kNoWorseThanOnePiece = {{"480p", 1.05}, {"720p", 1.05}, {"1080p", 1.05}, {"2160p", 1.05}};
// Where the frame is large enough to pay for the hand-over: near the floor
// of as many threads as the pool has, in wall time and in CPU time.
const Bounds kOverTheFloor = {{"1080p", 0.15}, {"2160p", 0.15}};

const Ratio kRatios[] = {
    {"engine thread / conversion", "engine_thread", "conversion", {{"720p", 0.5}, {"1080p", 0.5}}, ""},
    {"runtime thread / ARGB copy", "runtime_thread", "copy", {}, ""},
    {"runtime thread / conversion", "runtime_thread", "conversion", kOverTheFloor, "floor_wall",
     "warm_floor_wall"},
    {"runtime thread, one piece / conversion", "onepiece_runtime_thread", "conversion", {}, ""},
    {"runtime thread / runtime thread in one piece", "runtime_thread", "onepiece_runtime_thread",
     kNoWorseThanOnePiece, ""},
    {"fetch CPU, all threads / conversion CPU", "fetch_cpu", "conversion_cpu", kOverTheFloor, "floor_work",
     "warm_floor_work"},
    {"floor: a new frame split among the pool's threads, wall / conversion",
     "floor_wall",
     "conversion",
     {},
     ""},
    {"floor: a new frame split among the pool's threads, stripes' times / conversion",
     "floor_work",
     "conversion",
     {},
     ""},
    {"floor: a frame in every cache split among the pool's threads, wall / conversion",
     "warm_floor_wall",
     "conversion",
     {},
     ""},
    {"floor: a frame in every cache split among the pool's threads, stripes' times / conversion",
     "warm_floor_work",
     "conversion",
     {},
     ""},
    {"floor: split between 2 spinning threads, wall / conversion", "split2_wall", "conversion", {}, ""},
    {"floor: split between 2 spinning threads, stripes' times / conversion",
     "split2_work",
     "conversion",
     {},
     ""},
    {"floor: split among 4 spinning threads, wall / conversion", "split4_wall", "conversion", {}, ""},
    {"floor: split among 4 spinning threads, stripes' times / conversion",
     "split4_work",
     "conversion",
     {},
     ""},
    {"frame path / (conversion + copy)",
     "frame_path",
     "conversion+copy",
     {{"720p", 0.75}, {"1080p", 0.75}},
     ""},
    {"busy: runtime thread / conversion", "busy/runtime_thread", "busy/conversion", {}, ""},
    {"busy: runtime thread / runtime thread in one piece", "busy/runtime_thread",
     "busy/onepiece_runtime_thread", kNoWorseThanOnePiece, ""},
    {"busy: fetch CPU, all threads / conversion CPU", "busy/fetch_cpu", "busy/conversion_cpu", {}, ""},
};

// Prints each ratio per size with its floor and bound (where one is set),
// then whether every bound held.
void reportRatios(const std::map<std::string, double>& medians) {
    std::printf("the stripe pool may have %u workers here; floor: the frame split among %u threads%s\n",
                StripePool::workerLimit(), floorThreads(), gOnePieceRun ? "; every frame in one piece" : "");
    bool held = true;
    int checked = 0;
    for (const Ratio& ratio : kRatios) {
        for (const Resolution& r : kResolutions) {
            const auto median = [&](const std::string& name) {
                const auto it = medians.find(name + "/" + r.name);
                return it == medians.end() ? -1.0 : it->second;
            };
            const double measured = median(ratio.measured);
            const double baseline = median(ratio.baseline);
            if (measured < 0 || baseline <= 0) continue;
            const double value = measured / baseline;
            std::printf("ratio %s %s: %.2f", ratio.what, r.name, value);
            const auto bound = ratio.bounds.find(r.name);
            const double floor = ratio.floor.empty() ? 0.0 : median(ratio.floor) / baseline;
            if (bound != ratio.bounds.end() && floor >= 0) {
                const double limit = floor + bound->second;
                if (!ratio.floor.empty())
                    std::printf(" (floor %.2f, bound %.2f", floor, limit);
                else
                    std::printf(" (bound %.2f", limit);
                std::printf(value <= limit ? ", held)" : ", missed)");
                held = held && value <= limit;
                ++checked;
                const double warm = ratio.warmFloor.empty() ? -1.0 : median(ratio.warmFloor);
                if (warm >= 0) {
                    const double warmLimit = warm / baseline + bound->second;
                    std::printf(" (over a frame in every cache: floor %.2f, bound %.2f, %s)", warm / baseline,
                                warmLimit, value <= warmLimit ? "held" : "missed");
                }
            }
            std::printf("\n");
        }
    }
    if (checked > 0) std::printf(held ? "every bound held\n" : "a bound was missed\n");
}

// Frames of 8 users x 3 kinds stored round after round, one queue fetched
// per round, then every user leaves; the frame store itself counts what it
// holds.
void reportStoreMemory(const Resolution& r) {
    constexpr int kUsers = 8, kKinds = 3, kRounds = 60;
    const FrameLayout layout = *packedI420Layout(r.width, r.height);
    FrameStore store;
    FrameStore::Usage peak;
    uint64_t peakTotal = 0;
    int stored = 0, fetched = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int user = 0; user < kUsers; ++user) {
            for (int kind = 0; kind < kKinds; ++kind) {
                std::optional<VideoFrame> frame = store.newFrame(layout);
                if (!frame) continue;
                std::memset(frame->picture.bytes.get(), round, layout.pictureSize);  // as the copy writes it
                store.store("user" + std::to_string(user), kind, std::move(*frame));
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
    const uint64_t spareBound =
        std::min<uint64_t>(SpareBuffers::kMaxCount * uint64_t(layout.pictureSize), SpareBuffers::kMaxBytes);
    const uint64_t bound =
        uint64_t(kUsers) * kKinds * FrameStore::kKeptPerQueue * layout.pictureSize + spareBound;
    std::printf(
        "memory %s (frame store): %d users x %d kinds, %d frames stored, %d fetched: "
        "peak %zu frames held (%llu bytes) + %zu spare buffers (%llu bytes) = %llu bytes; "
        "bound %d I420 frames + spares = %llu bytes%s\n",
        r.name, kUsers, kKinds, stored, fetched, peak.frames,
        static_cast<unsigned long long>(peak.frameBytes), peak.spares,
        static_cast<unsigned long long>(peak.spareBytes), static_cast<unsigned long long>(peakTotal),
        kUsers * kKinds * 2, static_cast<unsigned long long>(bound), peakTotal <= bound ? "" : ", OVER");
    for (int user = 0; user < kUsers; ++user) store.dropUser("user" + std::to_string(user));
    const FrameStore::Usage after = store.usage();
    std::printf(
        "memory %s (frame store) after every user left: %zu entries, %zu frames, "
        "%zu spare buffers (%llu bytes)\n",
        r.name, after.entries, after.frames, after.spares,
        static_cast<unsigned long long>(after.frameBytes + after.spareBytes));
}

#ifdef __GLIBC__
// Large blocks may come from mmap, which glibc counts apart.
size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct HeapGrowth {
    long long peak = 0;
    long long after = 0;
};

// The same pattern through the loaded library, measured as heap in use,
// then every user goes offline.
HeapGrowth libraryHeapGrowth(const Resolution& r) {
    constexpr int kUsers = 8, kKinds = 3, kRounds = 12;
    std::vector<uint8_t> i420 = makeI420(r);
    AliRtcVideoDataSample sample = sampleOf(i420, r);
    const airstandin::Ref target = aneloader::Bytes(std::vector<uint8_t>(argbSize(r)));
    std::vector<AliRtc::String> users;
    for (int user = 0; user < kUsers; ++user) users.emplace_back(("user" + std::to_string(user)).c_str());

    const long long before = static_cast<long long>(heapInUse());
    long long peak = before;
    for (int round = 0; round < kRounds; ++round) {
        for (int user = 0; user < kUsers; ++user) {
            for (int kind = 0; kind < kKinds; ++kind) {
                deliverFrame(users[user], kind, sample);
                peak = std::max(peak, static_cast<long long>(heapInUse()));
            }
        }
        airstandin::takeEvents();
        const int queue = round % (kUsers * kKinds);
        gMirelta->call("getVideoData", {target, aneloader::Str("user" + std::to_string(queue / kKinds)),
                                        aneloader::Int(queue % kKinds)});
    }
    for (const AliRtc::String& user : users) {
        alirtcstandin::deliver([&](AliRtcEventListener& l) { l.onRemoteUserOffLineNotify(user); });
    }
    airstandin::takeEvents();
    return {peak - before, static_cast<long long>(heapInUse()) - before};
}

void reportLibraryMemory(const Resolution& r) {
    startMirelta();
    HeapGrowth growth;
    {
        aneloader::StdoutCapture quiet;  // the listener's offline lines
        // The same calls with tiny frames first, for the first allocations
        // of the stand-ins' own records.
        libraryHeapGrowth(Resolution{"2x2", 2, 2});
        growth = libraryHeapGrowth(r);
    }
    stopMirelta();
    std::printf(
        "memory %s (through the library): peak heap growth %lld bytes = %.1f I420 frames; "
        "after every user went offline %lld bytes\n",
        r.name, growth.peak, double(growth.peak) / double(i420Size(r)), growth.after);
}
#endif

// ---- The drawn frame: from a kept frame to pixels in a bitmap ----------
// Per frame, on the runtime thread: getVideoData into a BitmapData of the
// frame's size, against getVideoData into a ByteArray followed by the
// cheapest conceivable setPixels (one memcpy of the ARGB frame into the
// bitmap's storage). Medians of interleaved rounds, each fetch taking a frame
// delivered untimed just before it. Both roads share the stripe pool; with
// the pool held to one piece both are one conversion.
const Bounds kDrawnFrameBounds = {{"720p", 0.70}, {"1080p", 0.65}};

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void reportDrawnFrame() {
    constexpr int kRounds = 61;
    bool held = true;
    for (const Resolution& r : kResolutions) {
        const auto bound = kDrawnFrameBounds.find(r.name);
        if (bound == kDrawnFrameBounds.end()) continue;
        Stream stream(r);
        const airstandin::Ref user = aneloader::Str("u7"), kind = aneloader::Int(0);
        const airstandin::Ref bitmap =
            airstandin::Value::newBitmapData(uint32_t(r.width), uint32_t(r.height), false, 0);
        bitmap->bitmap.lentDirectly = true;  // as the runtime lends it: no checking copies
        const airstandin::Ref bytes = aneloader::Bytes();
        std::vector<uint32_t>& storage = bitmap->bitmap.storage;
        std::vector<double> drawn, copied;
        const auto timed = [&](auto&& body) {
            stream.deliver();
            airstandin::takeEvents();
            const Clock::time_point start = Clock::now();
            body();
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        for (int round = 0; round < kRounds; ++round) {
            drawn.push_back(timed([&] { gMirelta->call("getVideoData", {bitmap, user, kind}); }));
            copied.push_back(timed([&] {
                gMirelta->call("getVideoData", {bytes, user, kind});
                std::memcpy(storage.data(), bytes->bytes.data(),
                            std::min(bytes->bytes.size(), storage.size() * 4));
                benchmark::ClobberMemory();
            }));
        }
        drainKept();
        const bool same = bitmap->bitmap.imageBytes() == bytes->bytes;
        const double value = medianOf(drawn) / medianOf(copied);
        std::printf("ratio drawn frame: bitmap road / (getVideoData + copy) %s: %.2f (bound %.2f%s)%s\n",
                    r.name, value, bound->second, value <= bound->second ? "" : ", OVER",
                    same ? "" : ", PIXELS DIFFER");
        held = held && same && value <= bound->second;
    }
    std::printf(held ? "every drawn-frame bound held\n" : "a drawn-frame bound was not held\n");
}
// ---- end of the drawn frame ---------------------------------------------

// ---- Busy, then idle: whether stripes come back ------------------------
// A call whose other cores were kept busy for a while, then freed: frames
// fetched 1 ms apart by a fresh engine while three spinning processes a
// core hold every other core, then with the cores free. The runtime thread's fetch past
// the pool's longest back-off (the first kBackOffFrames frames after the
// spinners ended set aside) against the same with every frame in one
// piece, and the frames before it for reference. Medians; a report, never
// a test.
void reportBusyThenIdle(const char* program) {
    constexpr int kBackOffFrames = int(StripePool::kMostAlone) + 64;
    constexpr int kIdleFrames = kBackOffFrames + 900;
    constexpr std::chrono::seconds kBusyTime{8};
    constexpr unsigned kSpinnersPerCore = 3;
    const auto paced = [](Stream& stream, Fetcher& fetcher) {
        stream.deliver();
        airstandin::takeEvents();
        const Clock::time_point start = Clock::now();
        fetcher.fetch();
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return took;
    };
    for (const Resolution& r : kResolutions) {
        if (r.width < 1920) continue;
        std::vector<double> before, after, onePiece;
        {
            // A fresh engine, and so a fresh pool.
            convertInOnePiece(true);
            Stream stream(r);
            Fetcher fetcher;
            {
                BusyCores busy(program, kSpinnersPerCore);
                for (const Clock::time_point until = Clock::now() + kBusyTime; Clock::now() < until;) {
                    paced(stream, fetcher);
                }
            }
            for (int frame = 0; frame < kIdleFrames; ++frame) {
                (frame < kBackOffFrames ? before : after).push_back(paced(stream, fetcher));
            }
            drainKept();
        }
        {
            Stream stream(r, true);
            Fetcher fetcher;
            for (int frame = 0; frame < kIdleFrames - kBackOffFrames; ++frame)
                onePiece.push_back(paced(stream, fetcher));
            drainKept();
        }
        const double value = medianOf(after) / medianOf(onePiece);
        std::printf(
            "ratio busy, then idle: runtime thread / runtime thread in one piece %s: %.2f past the first "
            "%d frames (bound 1.05%s), %.2f within them; one piece %.0f us\n",
            r.name, value, kBackOffFrames, value <= 1.05 ? ", held" : ", missed",
            medianOf(before) / medianOf(onePiece), medianOf(onePiece) * 1e6);
    }
}
// ---- end of busy, then idle ---------------------------------------------

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--spin") == 0) BusyCores::spin();
    // Repetitions of the baselines and of the frame path take turns, so that
    // a change in the machine's load falls on all alike.
    std::vector<char*> args(argv, argv + argc);
    const auto onePiece = std::find_if(args.begin(), args.end(),
                                       [](const char* arg) { return std::strcmp(arg, "--one_piece") == 0; });
    if (onePiece != args.end()) {
        args.erase(onePiece);
        gOnePieceRun = true;
    }
    // As it would be for the library on its own.
    if (StripePool::onePieceAsked()) gOnePieceRun = true;
    setOnePieceVariable(gOnePieceRun);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    using Body = void (*)(benchmark::State&, Resolution);
    const std::pair<const char*, Body> kBenchmarks[] = {
        {"conversion", bareConversion},
        {"copy", bareCopy},
        {"conversion+copy", bareConversionAndCopy},
        {"engine_thread", engineThread},
        {"runtime_thread", runtimeThread<false>},
        {"onepiece_runtime_thread", runtimeThread<true>},
        {"frame_path", framePath},
        {"fetch_cpu", fetchCpu},
        {"conversion_cpu", bareConversionCpu},
        {"split2_wall", spinningSplit<2, false>},
        {"split2_work", spinningSplit<2, true>},
        {"split4_wall", spinningSplit<4, false>},
        {"split4_work", spinningSplit<4, true>},
        {"floor_wall", spinningSplit<0, false, true>},
        {"floor_work", spinningSplit<0, true, true>},
        {"warm_floor_wall", spinningSplit<0, false>},
        {"warm_floor_work", spinningSplit<0, true>},
    };
    const std::pair<const char*, Body> kBusyBenchmarks[] = {
        {"busy/conversion", bareConversion},
        {"busy/runtime_thread", runtimeThread<false>},
        {"busy/onepiece_runtime_thread", runtimeThread<true>},
        {"busy/fetch_cpu", fetchCpu},
        {"busy/conversion_cpu", bareConversionCpu},
    };
    // --benchmark_filter picks among them all; the busy ones run in a phase
    // of their own, with the spinners.
    const std::string filter = benchmark::GetBenchmarkFilter();
    const std::regex picked(filter.empty() || filter == "all" ? "." : filter);
    const auto registerAll = [&](const auto& benchmarks) {
        int registered = 0;
        for (const Resolution& r : kResolutions) {
            for (const auto& b : benchmarks) {
                const std::string name = std::string(b.first) + "/" + r.name;
                if (!std::regex_search(name, picked)) continue;
                benchmark::RegisterBenchmark(name.c_str(), b.second, r)
                    ->Unit(benchmark::kMicrosecond)
                    ->UseManualTime()
                    ->Repetitions(9)
                    ->ReportAggregatesOnly(true);
                ++registered;
            }
        }
        return registered;
    };
    registerAll(kBenchmarks);
    const bool anyBusy = registerAll(kBusyBenchmarks) > 0;

    startMirelta();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, "-^busy/");
    if (anyBusy) {
        BusyCores busy(argv[0]);
        std::printf("with %zu spinning processes:\n", busy.count());
        std::fflush(stdout);
        benchmark::RunSpecifiedBenchmarks(&reporter, "^busy/");
    }
    reportDrawnFrame();
    if (std::regex_search("busy_then_idle", picked) && !gOnePieceRun) reportBusyThenIdle(argv[0]);
    stopMirelta();

    reportRatios(reporter.medians);
    reportStoreMemory(kResolutions[0]);
#ifdef __GLIBC__
    reportLibraryMemory(kResolutions[0]);
#endif
    benchmark::Shutdown();
    return 0;
}
