// The stripe pool on its own: every part of a job it shares runs once and
// has returned when share() does, whoever ran it, and none of a job it
// leaves to the caller; a second caller at once, threads that cannot be
// started and a process on one core all leave the job whole to the caller;
// and the choice of how many workers to wake from what waking has cost.
#include "threading/stripe_pool.h"
#include "own_cores.h"
#include "threading/hand_over_costs.h"
#include "video/frame_layout.h"
#include "video/striped_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using namespace mirelta::threading;
using namespace mirelta::video;

namespace {

struct Counted {
    std::unique_ptr<std::atomic<int>[]> runs;
};

void countRun(const void* job, unsigned index) {
    const Counted& counted = *static_cast<const Counted*>(job);
    counted.runs[index].fetch_add(1, std::memory_order_relaxed);
}

// Runs a job of `count` parts through the pool: each part once if shared,
// none if not. Answers whether it was shared.
bool shareCounted(StripePool& pool, unsigned count, int repeat) {
    Counted counted;
    counted.runs = std::make_unique<std::atomic<int>[]>(count + 1);
    const bool shared = pool.share(&countRun, &counted, count);
    unsigned wrong = 0;
    for (unsigned i = 0; i < count; ++i) wrong += counted.runs[i].load() != (shared ? 1 : 0);
    EXPECT_EQ(wrong, 0u) << count << " parts, repeat " << repeat << (shared ? ", shared" : ", not shared");
    return shared;
}

TEST(StripePoolTest, EveryPartOfASharedJobRunsOnceAndHasReturned) {
    StripePool pool;
    // Many jobs in a row, so that workers come late to some and early to
    // others; the largest count is the most the claims can hold, one more
    // and fewer than two are left to the caller.
    for (const unsigned count : {2u, 3u, 60u, 500u, StripePool::kMostParts}) {
        for (int repeat = 0; repeat < 20; ++repeat) shareCounted(pool, count, repeat);
    }
    for (const unsigned count : {0u, 1u, StripePool::kMostParts + 1}) {
        EXPECT_FALSE(shareCounted(pool, count, 0)) << count;
    }
    pool.stop();
    // Stopped, it knows nothing of the machine and tries its workers again.
    EXPECT_EQ(shareCounted(pool, 64, 0), StripePool::workerLimit() > 0);
    pool.stop();
}

// Parts that take a while, so that workers do arrive: a part's writes are
// seen by the caller once share() has returned (the sanitizers check the
// order), and other threads ran some where there are cores to spare.
struct Slow {
    std::vector<uint64_t> sums;
    std::vector<std::thread::id> ranOn;
};

// Some microseconds of arithmetic that depend on the part.
uint64_t scrambled(unsigned index) {
    uint64_t sum = index;
    for (unsigned i = 0; i < 20000; ++i) sum = sum * 6364136223846793005ull + 1442695040888963407ull;
    return sum;
}

void slowPart(const void* job, unsigned index) {
    Slow& slow = *static_cast<Slow*>(const_cast<void*>(job));
    slow.sums[index] = scrambled(index);
    slow.ranOn[index] = std::this_thread::get_id();
}

TEST(StripePoolTest, WorkersWritesAreSeenAfterRun) {
    StripePool pool;
    constexpr unsigned kParts = 48;
    bool helped = false;
    for (int repeat = 0; repeat < 30; ++repeat) {
        Slow slow{std::vector<uint64_t>(kParts, 0), std::vector<std::thread::id>(kParts)};
        if (!pool.share(&slowPart, &slow, kParts)) {
            for (unsigned index = 0; index < kParts; ++index) slowPart(&slow, index);
        }
        for (unsigned index = 0; index < kParts; ++index) {
            ASSERT_EQ(slow.sums[index], scrambled(index)) << index;
            helped = helped || slow.ranOn[index] != std::this_thread::get_id();
        }
    }
    pool.stop();
    if (StripePool::workerLimit() > 0) {
        EXPECT_TRUE(helped) << "no worker ever ran a part";
    }
}

// A job whose parts wait until the test lets them go (or a few seconds
// pass, so that a pool that never returns fails rather than hangs).
struct Held {
    std::atomic<bool> entered{false};
    std::atomic<bool> go{false};
    std::atomic<int> runs[8] = {};
};

void heldPart(const void* job, unsigned index) {
    Held& held = *static_cast<Held*>(const_cast<void*>(job));
    held.entered = true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!held.go.load() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    held.runs[index].fetch_add(1);
}

// A host that breaks the one-caller rule: the second caller gets its job
// back whole, untouched, while the first's is under way, and the first's
// runs intact.
TEST(StripePoolTest, ASecondCallerAtOnceRunsItsJobAlone) {
    if (StripePool::workerLimit() == 0) GTEST_SKIP() << "no core to spare";
    StripePool pool;
    Held first;
    bool firstShared = false;
    std::thread caller([&] { firstShared = pool.share(&heldPart, &first, 8); });
    while (!first.entered.load()) std::this_thread::yield();
    EXPECT_FALSE(shareCounted(pool, 64, 0));
    EXPECT_EQ(pool.overlappingCalls(), 1u);
    first.go = true;
    caller.join();
    EXPECT_TRUE(firstShared);
    for (unsigned i = 0; i < 8; ++i) EXPECT_EQ(first.runs[i].load(), 1) << i;
    pool.stop();
}

// Picture bytes that differ by frame and by place.
std::vector<uint8_t> pictureOf(const FrameLayout& layout, unsigned seed) {
    std::vector<uint8_t> bytes(layout.pictureSize);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(16 + (i * 7 + i / 1021 + seed * 31) % 220);
    return bytes;
}

// Two threads converting large frames through one pool at once each get
// their own frame's bytes, every time.
TEST(StripePoolTest, TwoThreadsConvertingAtOnceGetTheirOwnBytes) {
    StripePool pool;
    const FrameLayout layout = *packedI420Layout(1280, 720);
    constexpr int kFrames = 12;
    auto converter = [&](unsigned seed, int& wrong) {
        const std::vector<uint8_t> picture = pictureOf(layout, seed);
        std::vector<uint8_t> expected(layout.byteLength), argb(layout.byteLength);
        convertToArgb(picture.data(), layout, expected.data());
        for (int frame = 0; frame < kFrames; ++frame) {
            std::memset(argb.data(), 0, argb.size());
            convertToArgbStriped(picture.data(), layout, argb.data(), pool);
            wrong += argb != expected;
        }
    };
    int wrongA = 0, wrongB = 0;
    std::thread other(converter, 2u, std::ref(wrongB));
    converter(1u, wrongA);
    other.join();
    EXPECT_EQ(wrongA, 0);
    EXPECT_EQ(wrongB, 0);
    pool.stop();
}

// Every form a frame is kept in, odd sizes and padded rows: converted in
// stripes of even rows (by hand, every stripe size, and by the pool, into
// packed and into bottom-up padded rows) it gives the bytes of one piece.
TEST(StripePoolTest, EveryFormInStripesGivesTheBytesOfOnePiece) {
    struct Form {
        PixelForm form;
        int32_t strides[3];
    };
    constexpr int32_t kWidth = 1281, kHeight = 721, kChroma = 641;
    const Form forms[] = {
        {PixelForm::I420, {kWidth + 31, kChroma + 5, kChroma + 17}},
        {PixelForm::Nv12, {kWidth + 3, kChroma * 2 + 64, 0}},
        {PixelForm::Nv21, {kWidth, kChroma * 2, 0}},
        {PixelForm::Bgra, {kWidth * 4 + 12, 0, 0}},
    };
    StripePool pool;
    for (const Form& f : forms) {
        SCOPED_TRACE(int(f.form));
        FrameRecord record;
        record.format = int32_t(f.form);
        record.hasData = true;
        record.width = kWidth;
        record.height = kHeight;
        std::memcpy(record.strides, f.strides, sizeof record.strides);
        record.dataLength = UINT64_MAX;
        const std::optional<FrameLayout> layout = frameLayout(record).layout;
        ASSERT_TRUE(layout);
        const std::vector<uint8_t> picture = pictureOf(*layout, unsigned(f.form));
        std::vector<uint8_t> expected(layout->byteLength);
        convertToArgb(picture.data(), *layout, expected.data());

        for (uint32_t rows : {2u, 8u, 26u, stripeRows(kWidth)}) {
            std::vector<uint8_t> argb(layout->byteLength, 0);
            for (uint32_t top = 0; top < layout->height; top += rows) {
                convertRowsToArgb(picture.data(), *layout, argb.data(), top,
                                  std::min(rows, layout->height - top));
            }
            EXPECT_EQ(argb, expected) << "stripes of " << rows << " rows";
        }
        std::vector<uint8_t> argb(layout->byteLength, 0);
        convertToArgbStriped(picture.data(), *layout, argb.data(), pool);
        EXPECT_EQ(argb, expected) << "by the pool";

        const ptrdiff_t stride = ptrdiff_t(kWidth) * 4 + 20;
        std::vector<uint8_t> storage(size_t(stride) * kHeight, 0x5a);
        convertToArgbStriped(picture.data(), *layout,
                             ArgbRows{storage.data() + (kHeight - 1) * stride, -stride}, pool);
        size_t wrong = 0, padding = 0;
        for (int32_t row = 0; row < kHeight; ++row) {
            const uint8_t* stored = storage.data() + size_t(kHeight - 1 - row) * size_t(stride);
            wrong += std::memcmp(stored, expected.data() + size_t(row) * kWidth * 4, size_t(kWidth) * 4) != 0;
            for (ptrdiff_t x = ptrdiff_t(kWidth) * 4; x < stride; ++x) padding += stored[x] != 0x5a;
        }
        EXPECT_EQ(wrong, 0u) << "rows bottom-up";
        EXPECT_EQ(padding, 0u) << "padding written";
    }
    pool.stop();
}

std::atomic<int> gStartsAsked{0};
std::atomic<bool> gStartsAllowed{false};
bool startGate() {
    gStartsAsked.fetch_add(1);
    return gStartsAllowed.load();
}

// No thread can be started: every job is left whole to the caller, and the
// pool does not ask for threads on every job; after a while it asks again.
TEST(StripePoolTest, ThreadsThatCannotStartLeaveTheJobWholeAndAreAskedForOnlyNowAndThen) {
    if (StripePool::workerLimit() == 0) GTEST_SKIP() << "no core to spare";
    gStartsAsked = 0;
    gStartsAllowed = false;
    StripePool pool(&startGate);
    for (int repeat = 0; repeat < 200; ++repeat) EXPECT_FALSE(shareCounted(pool, 64, repeat)) << repeat;
    EXPECT_LE(gStartsAsked.load(), 1);

    gStartsAllowed = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    bool shared = false;
    for (int repeat = 0; repeat < 5 && !shared; ++repeat) shared = shareCounted(pool, 64, repeat);
    EXPECT_TRUE(shared);
    pool.stop();
}

// One core: the caller's own, so no worker, whatever the machine has.
TEST(StripePoolTest, OnOneCoreNoWorkerStarts) {
    OwnCores cores;
    ASSERT_TRUE(cores.restrictToOne());
    EXPECT_EQ(StripePool::workerLimit(), 0u);
    gStartsAsked = 0;
    gStartsAllowed = true;
    StripePool pool(&startGate);
    for (int repeat = 0; repeat < 20; ++repeat) EXPECT_FALSE(shareCounted(pool, 64, repeat)) << repeat;
    EXPECT_EQ(gStartsAsked.load(), 0);
    pool.stop();
}

// Parts of a job that cost the caller's thread a fixed time each; on any
// other thread, as much or, while `workersSlowed` holds (workers whose
// cores are busy), far more.
struct Paced {
    static constexpr std::chrono::microseconds kPart{60};
    static constexpr std::chrono::milliseconds kSlowedPart{2};
    std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> workersSlowed{true};
    unsigned parts = 8;  // the caller's
    mutable std::atomic<unsigned> wholes{0};
};

void spinFor(std::chrono::steady_clock::duration length) {
    const auto until = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < until) {
    }
}

void pacedPart(const void* job, unsigned) {
    const Paced& paced = *static_cast<const Paced*>(job);
    if (std::this_thread::get_id() != paced.caller && paced.workersSlowed.load()) {
        std::this_thread::sleep_for(Paced::kSlowedPart);
    } else {
        spinFor(Paced::kPart);
    }
}

void pacedWhole(const void* job, unsigned) {
    const Paced& paced = *static_cast<const Paced*>(job);
    spinFor(Paced::kPart * paced.parts);
    paced.wholes.fetch_add(1);
}

// Runs one job through run(); answers whether it was shared.
bool runPaced(StripePool& pool, const Paced& paced) {
    const unsigned wholes = paced.wholes.load();
    pool.run(&pacedPart, &pacedWhole, &paced, paced.parts);
    return paced.wholes.load() == wholes;
}

// While the workers' parts cost far more than the caller's (their cores
// busy), jobs run whole, with a look at sharing now and then: never more
// than kMostAlone jobs apart, however long it lasts. Once the workers have
// their cores again, and have ended after an idle second meanwhile, the
// next look brings stripes back for good.
TEST(StripePoolTest, UnderLoadLooksStayWithinTheirBoundAndStripesComeBackOnceTheCoresAreFree) {
    if (StripePool::workerLimit() == 0) GTEST_SKIP() << "no core to spare";
    StripePool pool;
    Paced paced;
    constexpr unsigned kLoadedJobs = 6000;
    unsigned alone = 0, mostAlone = 0, lastLookAt = 0;
    for (unsigned job = 0; job < kLoadedJobs; ++job) {
        if (runPaced(pool, paced)) {
            mostAlone = std::max(mostAlone, alone);
            alone = 0;
            lastLookAt = job;
        } else {
            ++alone;
        }
    }
    EXPECT_LE(mostAlone, StripePool::kMostAlone) << "jobs alone between two looks under load";
    EXPECT_GE(mostAlone, StripePool::kMostAlone / 2) << "the looks did not back off under load";

    paced.workersSlowed = false;
    // Longer jobs of parts as long: a look with one worker that comes late
    // (a slow wake under a sanitizer) still saves the caller a good part.
    paced.parts = 32;
    std::this_thread::sleep_for(StripePool::kIdleEnd + std::chrono::milliseconds(200));
    // The look falls due within kMostAlone jobs of the last one.
    const unsigned due =
        StripePool::kMostAlone - std::min(StripePool::kMostAlone, kLoadedJobs - 1 - lastLookAt);
    unsigned firstShared = 0;
    while (firstShared <= due + 1 && !runPaced(pool, paced)) ++firstShared;
    EXPECT_LE(firstShared, due) << "jobs alone before the first look with the cores free";
    // Then sharing holds: soon a run of jobs all shared (a machine busy
    // with other work may hold it off for a while; a pool that kept what it
    // learnt under load shares none).
    constexpr unsigned kWithin = 300, kInARow = 10;
    unsigned inARow = 0, job = 0;
    for (; job < kWithin && inARow < kInARow; ++job) inARow = runPaced(pool, paced) ? inARow + 1 : 0;
    EXPECT_EQ(inARow, kInARow) << "no " << kInARow << " jobs in a row shared within " << kWithin
                               << " after the first look with the cores free";
    pool.stop();
}

constexpr double kMicro = 1e-6;

HandOverCosts costsOf(double callerPart, double workerPart, double ring, double lateness) {
    return {callerPart * kMicro, workerPart * kMicro, ring * kMicro, lateness * kMicro};
}

TEST(HandOverCostsTest, WakesOnlyTheWorkersThatPay) {
    struct Case {
        const char* what;
        HandOverCosts costs;
        unsigned parts;
        unsigned limit;
        unsigned expected;
    };
    const Case cases[] = {
        {"wakes as cheap as on a quiet desktop", costsOf(6, 6, 2, 10), 60, 3, 3},
        {"no more than the limit", costsOf(6, 6, 2, 10), 60, 1, 1},
        {"no core to spare", costsOf(6, 6, 2, 10), 60, 0, 0},
        {"a worker that comes when the job is done", costsOf(6, 6, 2, 400), 60, 3, 0},
        {"a ring that costs the caller the whole job", costsOf(6, 6, 400, 10), 60, 3, 0},
        {"a short job does not pay for dear wakes", costsOf(6, 6, 15, 50), 4, 3, 0},
        {"a long one does", costsOf(6, 6, 15, 50), 120, 3, 3},
        {"workers five times as slow add more than they save", costsOf(6, 30, 2, 10), 60, 3, 0},
        {"nothing measured", costsOf(0, 0, 0, 0), 60, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(workersThatPay(c.costs, c.parts, c.limit), c.expected) << c.what;
    }
}

// More parts never make fewer workers pay, and dearer wakes never more.
TEST(HandOverCostsTest, MoreWorkOrCheaperWakesNeverWakeFewer) {
    for (const double lateness : {5.0, 30.0, 70.0, 150.0}) {
        unsigned byParts = 0;
        for (const unsigned parts : {2u, 8u, 28u, 60u, 240u}) {
            const unsigned now = workersThatPay(costsOf(6, 8, 12, lateness), parts, 3);
            EXPECT_GE(now, byParts) << parts << " parts, " << lateness << " us late";
            byParts = now;
        }
        unsigned byRing = 3;
        for (const double ring : {1.0, 5.0, 15.0, 40.0, 120.0}) {
            const unsigned now = workersThatPay(costsOf(6, 8, ring, lateness), 60, 3);
            EXPECT_LE(now, byRing) << ring << " us a ring, " << lateness << " us late";
            byRing = now;
        }
    }
}

}  // namespace
