// Notifications reach the held listener on the caller's thread or on the
// SDK's own threads, in order per thread, and never after destroy returns.
#include "engine_fixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace {

using standintest::EngineTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exercises the two routes a notification takes to the listener: deliver runs a handler on the
// calling thread, while deliverOnThread queues it on one of eight SDK threads numbered 0 to 7.
// Handlers call the held listener, which writes each event down as text, and the tests call
// waitIdle before reading notes that come from SDK threads. Starting and destroying engines around
// these calls shows when deliveries run, wait or are dropped. The live streaming callback takes a
// separate route and reports through the global gLive, which outlives each test.
TEST_F(EngineTest, DeliverRunsOnTheCallersThreadOnlyWhileAnEngineExists) {
    EXPECT_FALSE(alirtcstandin::deliver([](AliRtcEventListener& l) { l.onBye(0); }));
    start();
    // A default-constructed id matches no running thread, so the comparison below also fails if
    // the handler never ran.
    std::thread::id seen;
    EXPECT_TRUE(alirtcstandin::deliver([&](AliRtcEventListener& l) {
        seen = std::this_thread::get_id();
        l.onJoinChannelResult(0);
    }));
    EXPECT_EQ(seen, std::this_thread::get_id());
    AliRtcEngine::destroy();
    EXPECT_FALSE(alirtcstandin::deliver([](AliRtcEventListener& l) { l.onBye(1); }));
    EXPECT_THAT(listener_.notes(), ElementsAre("join 0"));
}

TEST_F(EngineTest, EachSdkThreadDeliversItsQueueInOrderOnItsOwnThread) {
    start();
    constexpr int kPerThread = 300;
    // Eight threads insert into the map, so the lock covers both the lookup that may add a key and
    // the insertion into the set.
    std::mutex idsMutex;
    std::map<int, std::set<std::thread::id>> ids;
    for (int i = 0; i < kPerThread; ++i) {
        for (int thread = 0; thread < 8; ++thread) {
            // thread and i are captured by value because the handler runs after the loop has moved
            // on. The references to ids and idsMutex stay valid because waitIdle comes before the
            // end of the test.
            alirtcstandin::deliverOnThread(thread, [&, thread, i](AliRtcEventListener& l) {
                {
                    std::lock_guard<std::mutex> lock(idsMutex);
                    ids[thread].insert(std::this_thread::get_id());
                }
                // Packs thread and position into one number: thread 3, position 42 gives 300042,
                // which is split below into 3 and 42. This works while kPerThread stays at or
                // below 100000.
                l.onOccurWarning(thread * 100000 + i);
            });
        }
    }
    alirtcstandin::waitIdle();
    std::map<int, std::vector<int>> perThread;
    for (const auto& note : listener_.notes()) {
        const int value = std::stoi(note.substr(std::string("warning ").size()));
        perThread[value / 100000].push_back(value % 100000);
    }
    std::set<std::thread::id> all;
    for (int thread = 0; thread < 8; ++thread) {
        // The size is asserted first so that the indexing below stays in range, and the single id
        // asserted further down makes dereferencing begin() valid.
        ASSERT_EQ(perThread[thread].size(), static_cast<size_t>(kPerThread)) << thread;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(perThread[thread][i], i) << thread;
        ASSERT_EQ(ids[thread].size(), 1u) << thread;
        all.insert(*ids[thread].begin());
    }
    EXPECT_EQ(all.size(), 8u);  // eight distinct threads
    EXPECT_EQ(all.count(std::this_thread::get_id()), 0u);
}

TEST_F(EngineTest, ThreadNumbersOutsideTheSdkRangeDeliverNothing) {
    start();
    for (int thread : {-1, 8, 1000}) {
        alirtcstandin::deliverOnThread(thread, [](AliRtcEventListener& l) { l.onBye(9); });
    }
    // Without this wait, a handler wrongly queued could still be pending when the empty notes are
    // checked.
    alirtcstandin::waitIdle();
    EXPECT_THAT(listener_.notes(), IsEmpty());
}

// Thread 0 is held inside a handler while more work queues behind it and destroy runs on a
// separate thread. That makes visible both the wait for the running handler and the loss of the
// queued one.
TEST_F(EngineTest, DestroyWaitsForTheDeliveryInProgressAndDropsTheQueuedOnes) {
    start();
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    alirtcstandin::deliverOnThread(0, [&](AliRtcEventListener& l) {
        entered.set_value();
        released.wait();
        l.onBye(1);  // finishes after destroy has begun
    });
    for (int thread = 0; thread < 8; ++thread) {
        alirtcstandin::deliverOnThread(thread,
                                       [thread](AliRtcEventListener& l) { l.onOccurWarning(thread); });
    }
    // Destroy may begin only once the held handler is running. If it were still queued, it could
    // be dropped like the others and "bye 1" would never be noted.
    entered.get_future().wait();

    std::atomic<bool> returned{false};
    std::vector<std::string> notesAtReturn;
    std::thread destroyer([&] {
        AliRtcEngine::destroy();
        // Copied before returned is set, as the record of what had arrived when destroy came back.
        // The main thread reads it only after join, so it needs no lock of its own.
        notesAtReturn = listener_.notes();
        returned = true;
    });
    // Other threads may have delivered their warning before destroy began;
    // thread 0 is held, so its warning is still queued.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(returned.load());
    // Must come before join: destroy is waiting for the handler, and the handler is waiting for
    // this promise.
    release.set_value();
    destroyer.join();

    EXPECT_THAT(notesAtReturn, ::testing::Contains("bye 1"));
    alirtcstandin::deliverOnThread(0, [](AliRtcEventListener& l) { l.onBye(3); });
    alirtcstandin::waitIdle();
    const auto notes = listener_.notes();
    EXPECT_EQ(notes, notesAtReturn);  // nothing after destroy returned
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "bye 1"), 1);
    // Thread 0's warning was queued behind the held delivery: dropped.
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "warning 0"), 0);
    // "bye 1" being the last note means no warning from threads 1 to 7 arrived after the held
    // handler finished.
    EXPECT_EQ(std::find(notes.begin(), notes.end(), "bye 1") + 1, notes.end());
}

TEST_F(EngineTest, ANewEngineGetsFreshSdkThreads) {
    start();
    alirtcstandin::deliverOnThread(4, [](AliRtcEventListener& l) { l.onBye(1); });
    // Destroy drops queued deliveries, so the first one has to finish before the engine goes.
    alirtcstandin::waitIdle();
    AliRtcEngine::destroy();
    start();
    alirtcstandin::deliverOnThread(4, [](AliRtcEventListener& l) { l.onBye(2); });
    alirtcstandin::waitIdle();
    EXPECT_THAT(listener_.notes(), ElementsAre("bye 1", "bye 2"));
}

// Destroy normally waits for the delivery in progress. Called from inside that delivery it would
// be waiting for itself, so it has to return without doing so, on the caller's thread and on an
// SDK thread alike.
TEST_F(EngineTest, DestroyFromInsideANotificationReturns) {
    start();
    EXPECT_TRUE(alirtcstandin::deliver([](AliRtcEventListener&) { AliRtcEngine::destroy(); }));
    EXPECT_EQ(alirtcstandin::engine(), nullptr);

    start();
    std::promise<void> done;
    alirtcstandin::deliverOnThread(5, [&](AliRtcEventListener&) {
        AliRtcEngine::destroy();
        done.set_value();
    });
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(alirtcstandin::engine(), nullptr);
}

// Held in a global because the callback is a plain function. thread is not atomic: it is written
// before calls is incremented, so a reader that has seen the new count may read it.
struct LiveResult {
    std::atomic<int> calls{0};
    std::atomic<int> code{-1};
    std::atomic<void*> userData{nullptr};
    std::thread::id thread;
};
LiveResult gLive;

void onLiveResult(void* userData, int32_t code) {
    gLive.userData = userData;
    gLive.code = code;
    gLive.thread = std::this_thread::get_id();
    ++gLive.calls;
}

TEST_F(EngineTest, LiveStreamingCallbackIsKeptAcrossDestroyUntilReset) {
    EXPECT_FALSE(alirtcstandin::fireLiveStreamingResult(0));
    int data = 0;
    start().startLiveStreaming(AliRtcAuthInfo{}, &onLiveResult, &data);
    AliRtcEngine::destroy();

    gLive.calls = 0;
    EXPECT_TRUE(alirtcstandin::fireLiveStreamingResult(5));
    EXPECT_EQ(gLive.calls.load(), 1);
    EXPECT_EQ(gLive.code.load(), 5);
    EXPECT_EQ(gLive.userData.load(), &data);
    EXPECT_EQ(gLive.thread, std::this_thread::get_id());

    // Unlike deliverOnThread, this returns after the callback has run, so the count can be checked
    // without waitIdle.
    EXPECT_TRUE(alirtcstandin::fireLiveStreamingResultOnThread(3, 0));
    EXPECT_EQ(gLive.calls.load(), 2);  // already run when it returns
    EXPECT_EQ(gLive.code.load(), 0);
    EXPECT_NE(gLive.thread, std::this_thread::get_id());
    EXPECT_FALSE(alirtcstandin::fireLiveStreamingResultOnThread(8, 0));

    alirtcstandin::reset();
    EXPECT_FALSE(alirtcstandin::fireLiveStreamingResult(0));
    EXPECT_EQ(gLive.calls.load(), 2);
}

TEST_F(EngineTest, ALaterStartReplacesTheLiveStreamingCallback) {
    AliRtcEngine& engine = start();
    int first = 0;
    engine.startLiveStreaming(AliRtcAuthInfo{}, &onLiveResult, &first);
    // A null callback replaces the earlier one too, which leaves nothing to fire, and the next
    // call reports false.
    engine.startLiveStreaming(AliRtcAuthInfo{}, nullptr, nullptr);
    EXPECT_FALSE(alirtcstandin::fireLiveStreamingResult(0));
}

}  // namespace
