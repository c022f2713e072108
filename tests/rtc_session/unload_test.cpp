// The runtime may unload a library once its finalizers have returned, or
// without running them. The library stays loaded while anything of it can
// still run: an engine that was never destroyed (its threads call the
// listener), a stripe worker that has not ended yet.
#include "alirtc_standin.h"
#include "ane_loader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

// Workers that end after the library has gone without its finalizers are
// never joined: nothing is left to join them. That costs their thread
// records, not a crash; ThreadSanitizer would report it as a leak.
extern "C" const char* __tsan_default_options() { return "report_thread_leaks=0"; }

namespace {

using aneloader::Extension;
using aneloader::StdoutCapture;
using aneloader::Str;

const char* const kInit = "MireltaExtInitializer";
const char* const kFinal = "MireltaExtFinalizer";

// Until the library at `path` is unloaded, or `limit` passes.
bool unloadedWithin(const std::string& path, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (aneloader::isLoaded(path)) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class UnloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        airstandin::reset();
        alirtcstandin::reset();
        alirtcstandin::setSimulatedCall(false);
    }
    void TearDown() override { alirtcstandin::reset(); }
};

// Both finalizers run, as always, while an SDK thread keeps calling the
// listener; the runtime unloads the library. It stays loaded, and later
// notifications still find the listener's code, until the application's
// next run of the extension destroys the engine.
TEST_F(UnloadTest, EngineNeverDestroyedKeepsTheLibraryLoaded) {
    const std::string path = aneloader::libraryPath("Mirelta");
    std::atomic<bool> calling{true};
    std::string finalizers;
    {
        Extension ext(path, kInit, kFinal);
        ext.initialize();
        {
            StdoutCapture quiet;
            ext.call("sharedInstance", {Str("me")});
        }
        alirtcstandin::deliverOnThread(0, [&](AliRtcEventListener& l) {
            while (calling.load()) l.onFirstRemoteVideoFrameDrawn(AliRtc::String(), AliRtcVideoTrackCamera);
        });
        StdoutCapture capture;
        ext.finalizeContext();
        ext.finalizeExtension();
        finalizers = capture.stop();
    }
    EXPECT_EQ(finalizers,
              "\nMirelta:,MireltaContextFinalizer\xA3\xBArelease()\nMirelta:,MireltaExtFinalizer");
    EXPECT_TRUE(aneloader::isLoaded(path)) << "unloaded while the engine calls it";

    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    calling = false;
    StdoutCapture capture;
    alirtcstandin::deliverOnThread(
        1, [](AliRtcEventListener& l) { l.onAudioSampleCallback(AliRtcAudiosourcePub, nullptr); });
    alirtcstandin::waitIdle();
    EXPECT_EQ(capture.stop(), "\n onAudioSampleCallback");

    {
        Extension again(path, kInit, kFinal);
        again.initialize();
        StdoutCapture quiet;
        again.call("destroy");
        again.finalizeExtension();
    }
    EXPECT_FALSE(aneloader::isLoaded(path)) << "still loaded once the engine is gone";
}

// The same runtime without the finalizers: the library goes at once once
// the engine is gone.
TEST_F(UnloadTest, DestroyedEngineLetsTheLibraryGo) {
    const std::string path = aneloader::libraryPath("Mirelta");
    {
        Extension ext(path, kInit, kFinal);
        ext.initialize();
        StdoutCapture quiet;
        ext.call("sharedInstance", {Str("me")});
        ext.call("sharedInstance", {Str("again")});
        ext.call("destroy");
        ext.skipFinalizers();
    }
    EXPECT_FALSE(aneloader::isLoaded(path));
}

#ifdef _WIN32
void* openLibrary(const std::string& path) { return reinterpret_cast<void*>(LoadLibraryA(path.c_str())); }
void closeLibrary(void* module) { FreeLibrary(reinterpret_cast<HMODULE>(module)); }
void (*symbol(void* module, const char* name))() {
    return reinterpret_cast<void (*)()>(GetProcAddress(reinterpret_cast<HMODULE>(module), name));
}
#else
void* openLibrary(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }
void closeLibrary(void* module) { dlclose(module); }
void (*symbol(void* module, const char* name))() { return reinterpret_cast<void (*)()>(dlsym(module, name)); }
#endif

// Stripe workers idle after a job when the library is unloaded without
// any finalizer: each keeps it loaded until it ends after its idle second,
// and the last one lets it go.
TEST_F(UnloadTest, IdleWorkersKeepTheLibraryLoadedUntilTheyEnd) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "no worker without a core to spare";
    const std::string path = aneloader::libraryPath("PoolLibrary");
    void* module = openLibrary(path);
    ASSERT_NE(module, nullptr);
    using Share = unsigned (*)(unsigned);
    const auto share = reinterpret_cast<Share>(symbol(module, "poolShare"));
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share(8), 8u) << "the first job goes to every worker";
    closeLibrary(module);
    EXPECT_TRUE(aneloader::isLoaded(path)) << "unloaded under its idle workers";
    // Past the idle second, when the workers wake and end, unloaded or not.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(unloadedWithin(path, std::chrono::seconds(10))) << "the workers keep it loaded for good";
}

// The engine may answer a live-streaming start after destroy, on a thread
// of its own, and after the runtime has let the library go (finalizers run,
// library closed): the answer still finds the library loaded. Last in this
// program, as the library stays loaded for the rest of the process from
// the start on.
TEST_F(UnloadTest, LiveStreamingResultAfterTheLibraryWasLetGoFindsItLoaded) {
    const std::string path = aneloader::libraryPath("Mirelta");
    {
        Extension ext(path, kInit, kFinal);
        ext.initialize();
        StdoutCapture quiet;
        ext.call("initRTCSdk", {aneloader::Bool(true), aneloader::Bool(false)});
        ext.call("sharedInstance", {Str("me")});
        ext.call("startLiveStreaming",
                 {Str(""), Str("a"), Str("b"), Str("c"), Str("d"), Str("e"), aneloader::Int(1), Str("u")});
        ext.call("destroy");
        ext.finalizeContext();
        ext.finalizeExtension();
    }
    ASSERT_TRUE(aneloader::isLoaded(path)) << "let go while the engine holds its live-streaming callback";
    for (const int32_t code : {0, 3}) {
        StdoutCapture capture;
        EXPECT_TRUE(alirtcstandin::fireLiveStreamingResultOnThread(0, code));
        EXPECT_EQ(capture.stop(),
                  "\nMirelta:-startLiveStreaming CallBack_Result   code=" + std::to_string(code));
    }
    EXPECT_TRUE(aneloader::isLoaded(path));
}

}  // namespace
