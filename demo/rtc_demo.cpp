// An application that joins a call and draws every frame: it answers each
// "video" event with getVideoData, as ActionScript would.
#include "rtc_demo.h"

#include "alirtc_standin.h"
#include "ane_loader.h"
#include "event_log.h"
#include "png_writer.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>

using namespace aneloader;
using Clock = std::chrono::steady_clock;

namespace {

// Counts for one user and kind. The last frame and its size are set together, on a fetch that
// brought bytes, so the size always belongs to the frame kept.
struct FrameTally {
    uint64_t announced = 0;
    uint64_t fetched = 0;
    std::vector<uint8_t> last;
    uint32_t width = 0;
    uint32_t height = 0;
};

using Key = std::pair<std::string, int>;  // user id, video kind

const char* kindName(int kind) {
    switch (kind) {
        case 0: return "camera";
        case 1: return "screen";
        case 2: return "kind2";
        default: return "other";
    }
}

// Keeps letters, digits and '-' and turns the rest into '_': "a/b.c" becomes "a_b_c", so a user id
// cannot add a folder to the path. The cast is needed because isalnum is undefined for negative
// char values.
std::string safeFileName(const std::string& text) {
    std::string out;
    for (char c : text) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    return out.empty() ? "empty" : out;
}

}  // namespace

// The name Mirelta reads; kept here as the demo uses the library as an
// application would, without its headers.
constexpr const char* kOnePieceVariable = "MIRELTA_ONE_PIECE_FRAMES";

void setOnePieceFrames(bool onePiece) {
#if defined(_WIN32)
    _putenv_s(kOnePieceVariable, onePiece ? "1" : "");
#else
    if (onePiece)
        setenv(kOnePieceVariable, "1", 1);
    else
        unsetenv(kOnePieceVariable);
#endif
}

// Unset, empty and "0" read as off; other values, such as "1", read as on.
bool onePieceFrames() {
    const char* value = std::getenv(kOnePieceVariable);
    return value != nullptr && *value != '\0' && std::string(value) != "0";
}

int runRtcDemo(const RtcDemoOptions& options, double* fetchShare) {
    // The demo plays the call its options describe (simulateCall below), not
    // the one the SDK would play on joinChannel.
    alirtcstandin::reset();
    alirtcstandin::setSimulatedCall(false);
    Extension mirelta(libraryPath("Mirelta"), "MireltaExtInitializer", "MireltaExtFinalizer");
    mirelta.initialize();
    std::printf("== Mirelta: %u native functions\n", mirelta.functionCount());

    const std::string localUser = "local-user";
    mirelta.call("initRTCSdk", {Bool(true), Bool(false)});
    mirelta.call("sharedInstance", {Str(localUser)});
    mirelta.call("setChannelProfile", {Int(1)});
    mirelta.call("setClientRole", {Int(1)});
    mirelta.call("setAutoPublishSubscribe", {Bool(true), Bool(true)});
    mirelta.call("joinChannel",
                 {Str("demo-user-name"), Str("demo-channel"), Str("demo-app"), Str(localUser),
                  Str("demo-nonce"), Str("demo-token"), Int(3600), Str("gslb-a.example,gslb-b.example")});
    std::printf("\n");
    std::fflush(stdout);

    alirtcstandin::CallOptions call;
    call.remoteUsers = options.remoteUsers;
    call.width = options.width;
    call.height = options.height;
    call.fps = options.fps;
    call.durationMs = options.seconds * 1000;
    const auto callStart = Clock::now();
    alirtcstandin::simulateCall(call);

    // Ordered by user id, then kind, so the summary's rows for one user stand together.
    std::map<Key, FrameTally> tally;
    Clock::duration fetchTime{};
    uint64_t events = 0;
    // One ByteArray serves every fetch, so a frame that is to outlive the next fetch must be
    // copied out of it.
    Ref target = Bytes();
    auto drain = [&] {
        for (const auto& event : airstandin::takeEvents()) {
            ++events;
            if (event.code != "video") {
                printEvent("Mirelta", event);
                continue;
            }
            if (options.printVideoEvents) printEvent("Mirelta", event);
            const auto fields = levelFields(event.level);
            // The user id is read from field 0, width and height from 1 and 2, the kind from 5. An
            // event with another number of fields stays in the event count but is not fetched or
            // tallied.
            if (fields.size() != 6) continue;
            const Key key{fields[0], std::atoi(fields[5].c_str())};
            FrameTally& t = tally[key];
            ++t.announced;
            // Emptied first, so that bytes found after the call were put there by it and are not
            // left from the frame before.
            target->bytes.clear();
            const auto start = Clock::now();
            mirelta.call("getVideoData", {target, Str(key.first), Int(key.second)});
            // Only the call itself is timed; splitting the event and copying the frame into the
            // tally stay out of the share.
            fetchTime += Clock::now() - start;
            if (!target->bytes.empty()) {
                ++t.fetched;
                t.last = target->bytes;
                t.width = static_cast<uint32_t>(std::strtoul(fields[1].c_str(), nullptr, 10));
                t.height = static_cast<uint32_t>(std::strtoul(fields[2].c_str(), nullptr, 10));
            }
        }
        std::fflush(stdout);
    };

    // The runtime thread: deliver what arrived until the call has ended.
    std::atomic<bool> ended{false};
    // waitCallEnd blocks, so it gets a thread of its own while this one goes on fetching. The flag
    // is atomic because one thread writes it while the other reads it.
    std::thread waiter([&ended] {
        alirtcstandin::waitCallEnd();
        ended = true;
    });
    while (!ended.load()) {
        drain();
        // The pause keeps the loop from spinning. At 15 frames a second one user's frames are
        // about 67 ms apart, against 5 ms here.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    waiter.join();
    // Fetches what arrived after the loop's last pass, while the channel is still joined and the
    // call's time is still running.
    drain();
    // Taken before leaveChannel and destroy, so that closing down does not lengthen the call the
    // share is measured against.
    const auto callWall = Clock::now() - callStart;

    mirelta.call("leaveChannel");
    mirelta.call("destroy");
    std::printf("\n");
    // Takes what is still queued after leaving, so that it is printed and gets into the summary's
    // event count.
    drain();

    // A folder that exists already is fine; a failure throws, as no error_code is passed.
    std::filesystem::create_directories(options.outDir);
    std::printf("\n== Mirelta summary: %llu status events\n", static_cast<unsigned long long>(events));
    std::printf("%-12s %-7s %10s %8s %8s  %s\n", "user", "kind", "announced", "fetched", "dropped",
                "last frame");
    uint64_t totalFetched = 0;
    for (const auto& [key, t] : tally) {
        std::string png = "-";
        if (!t.last.empty()) {
            png = options.outDir + "/" + safeFileName(key.first) + "-" + kindName(key.second) + ".png";
            // A failed write shows in the table only and leaves the exit status as it is.
            if (!writeArgbPng(png, t.last, t.width, t.height)) png = "(could not write " + png + ")";
        }
        std::printf("%-12s %-7s %10llu %8llu %8llu  %s\n", key.first.c_str(), kindName(key.second),
                    static_cast<unsigned long long>(t.announced), static_cast<unsigned long long>(t.fetched),
                    static_cast<unsigned long long>(t.announced - t.fetched), png.c_str());
        totalFetched += t.fetched;
    }
    const double fetchMs = std::chrono::duration<double, std::milli>(fetchTime).count();
    std::printf("getVideoData: %.1f ms in all, %.3f ms per fetched frame\n", fetchMs,
                totalFetched ? fetchMs / static_cast<double>(totalFetched) : 0.0);
    // The runtime thread also runs the application's code and rendering:
    // what fetching leaves of it is what matters.
    const double callMs = std::chrono::duration<double, std::milli>(callWall).count();
    // 200 ms of fetching in a call of 4000 ms gives 0.05, printed as 5.0 %.
    const double share = callMs > 0 ? fetchMs / callMs : 0.0;
    if (fetchShare != nullptr) *fetchShare = share;
    std::printf("runtime thread: fetching took %.1f %% of the call's %.1f s (frames %s)\n", 100.0 * share,
                callMs / 1000.0, onePieceFrames() ? "in one piece" : "in stripes where large");
    const auto callbacks = alirtcstandin::frameCallbackTime();
    std::printf("frame callbacks (copy and store, on the engine's threads): %.1f ms in all\n",
                std::chrono::duration<double, std::milli>(callbacks).count());
    std::fflush(stdout);
    // One fetched frame, from any user, is enough for success.
    return totalFetched > 0 ? 0 : 1;
}
