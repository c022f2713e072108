#include "call_simulation.h"

#include "call_reports.h"
#include "call_tally.h"
#include "engine_holder.h"
#include "test_pattern.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace alirtcstandin {

namespace {

using Clock = std::chrono::steady_clock;

// The mutex guards stopping, joined and the countdown of running. The options and both times are
// set before a thread is spawned and stay unchanged afterwards, so the threads read them without
// locking.
struct Call {
    CallOptions options;
    Clock::time_point start;
    Clock::time_point end;

    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool joined = false;
    int running = 0;

    // Paces the caller to `when`; false once the call is being stopped.
    bool sleepUntil(Clock::time_point when) {
        // wait_until returns the predicate, so true means stopping. A time already past returns at
        // once, which lets a late thread catch up without pausing.
        std::unique_lock<std::mutex> lock(mutex);
        return !wake.wait_until(lock, when, [&] { return stopping; });
    }
    // Until the reports thread has announced the join; false when stopped.
    bool awaitJoin() {
        std::unique_lock<std::mutex> lock(mutex);
        // A stop wins over a join: if both are set, the caller gets false and sends nothing.
        wake.wait(lock, [&] { return joined || stopping; });
        return !stopping;
    }
    bool stopped() {
        std::lock_guard<std::mutex> lock(mutex);
        return stopping;
    }
    void finishThread() {
        {
            // Changed under the mutex so that a waiter cannot test the count, miss the wake-up and
            // sleep on.
            std::lock_guard<std::mutex> lock(mutex);
            --running;
        }
        wake.notify_all();
    }
    int64_t elapsedMs(Clock::time_point at) const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(at - start).count();
    }
};

struct Control {
    std::mutex mutex;
    std::shared_ptr<Call> call;  // the latest, kept until the next starts
    std::vector<std::thread> threads;
};

Control& control() {
    // Never deleted: destroying a std::thread that is still joinable at process exit would end the
    // program through std::terminate.
    static Control* instance = new Control;
    return *instance;
}

// One video source of the call: its picture, and what a frame delivery needs.
struct Source {
    Source(std::string id, int tint, const CallOptions& options)
        : userId(std::move(id)),
          uid(userId.c_str()),
          pattern(options.width, options.height, tint, options.frameFormat, options.rowPadding) {}

    std::string userId;  // "0" for the local camera
    AliRtc::String uid;
    TestPattern pattern;
    AliRtcVideoDataSample sample{};
};

void deliverFrame(Source& source, bool local) {
    Source* s = &source;
    Clock::duration spent{};
    const bool delivered = deliverNow([s, local, &spent](AliRtcEventListener& l) {
        const auto before = Clock::now();
        if (local) {
            l.onCaptureVideoSample(AliRtcVideoSourceCamera, &s->sample);
        } else {
            l.onRemoteVideoSample(s->uid, AliRtcVideoSourceCamera, &s->sample);
        }
        spent = Clock::now() - before;
    });
    if (delivered) {
        countFrame(source.userId, 0, std::chrono::duration_cast<std::chrono::nanoseconds>(spent));
    }
}

// Camera frames at the call's pace until it ends or is stopped.
void sendFrames(Call& call, Source& source, bool local) {
    // The lower bound keeps the division defined: an fps of 0 or less plays as 1.
    const int fps = std::clamp(call.options.fps, 1, 1000);
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / fps;
    for (uint64_t frame = 0;; ++frame) {
        // Reckoned from the start of the call and not from the last frame, so delays do not add
        // up. At 10 fps a call of 1 second sends frames 0 to 9; frame 10 falls on the end and is
        // dropped.
        const Clock::time_point due = call.start + period * static_cast<int64_t>(frame);
        if (due >= call.end || !call.sleepUntil(due)) return;
        source.pattern.draw(frame);
        // Stamped with the due time, not the actual one, so timestamps stay evenly spaced even
        // when a frame goes out late.
        source.sample = source.pattern.sample(call.elapsedMs(due));
        deliverFrame(source, local);
    }
}

void remoteUser(std::shared_ptr<Call> call, std::shared_ptr<Source> source) {
    if (call->awaitJoin()) {
        const AliRtc::String& uid = source->uid;
        deliverNow([&](AliRtcEventListener& l) { l.onRemoteUserOnLineNotify(uid); });
        deliverNow([&](AliRtcEventListener& l) {
            l.onRemoteTrackAvailableNotify(uid, AliRtcAudioTrackMic, AliRtcVideoTrackCamera);
        });
        deliverNow([&](AliRtcEventListener& l) {
            l.onSubscribeChangedNotify(uid, AliRtcAudioTrackMic, AliRtcVideoTrackCamera);
        });
        sendFrames(*call, *source, false);
        if (!call->stopped()) {
            deliverNow([&](AliRtcEventListener& l) { l.onRemoteUserOffLineNotify(uid); });
        }
    }
    call->finishThread();
}

void localCamera(std::shared_ptr<Call> call, std::shared_ptr<Source> source) {
    if (call->awaitJoin()) sendFrames(*call, *source, true);
    call->finishThread();
}

void reports(std::shared_ptr<Call> call) {
    // Sent before joined is set, because the other threads start their own notifications as soon
    // as they see that flag.
    deliverNow([](AliRtcEventListener& l) { l.onJoinChannelResult(0); });
    {
        std::lock_guard<std::mutex> lock(call->mutex);
        call->joined = true;
    }
    call->wake.notify_all();
    const int interval = call->options.statsIntervalMs;
    // An interval of 0 or less turns the reports off, while the join is still announced.
    if (interval > 0) {
        for (uint64_t tick = 1;; ++tick) {
            // The first report comes one interval after the start: every 2000 ms in a call of 10
            // seconds gives 2, 4, 6 and 8 seconds.
            const Clock::time_point due =
                call->start + std::chrono::milliseconds(interval) * static_cast<int64_t>(tick);
            if (due >= call->end || !call->sleepUntil(due)) break;
            deliverReports(call->options, tick, call->elapsedMs(due));
        }
    }
    call->finishThread();
}

}  // namespace

void startCall(const CallOptions& options) {
    // Comes before forgetTally so that frames from the old call's joined threads are not counted
    // for the new one.
    stopCall();
    forgetTally();
    auto call = std::make_shared<Call>();
    call->options = options;
    call->options.remoteUsers = std::max(0, options.remoteUsers);
    call->options.width = std::max(0, options.width);
    call->options.height = std::max(0, options.height);
    call->start = Clock::now();
    // A negative duration counts as 0. The end then equals the start, and not even frame 0 is
    // sent.
    call->end = call->start + std::chrono::milliseconds(std::max(0, options.durationMs));

    // Spawned under the lock, so that a stop from anywhere sees every thread.
    std::lock_guard<std::mutex> lock(control().mutex);
    control().call = call;
    // With no engine the call is kept but running stays 0, so waitForCallEnd returns at once.
    if (heldEngine() == nullptr) return;
    auto& threads = control().threads;
    const int users = call->options.remoteUsers;
    // Set before the first thread starts, since each one counts it down as it ends. 3 users with
    // local video make 5.
    call->running = users + 1 + (options.localVideo ? 1 : 0);
    threads.emplace_back(reports, call);
    for (int i = 1; i <= users; ++i) {
        auto source = std::make_shared<Source>("user" + std::to_string(i), i, call->options);
        threads.emplace_back(remoteUser, call, source);
    }
    if (options.localVideo) {
        threads.emplace_back(localCamera, call, std::make_shared<Source>("0", 0, call->options));
    }
}

// The control lock is released before waiting, so another thread can still stop the call. This
// joins nothing: finished threads stay in Control until the next stopCall.
void waitForCallEnd() {
    std::shared_ptr<Call> call;
    {
        std::lock_guard<std::mutex> lock(control().mutex);
        call = control().call;
    }
    if (!call) return;
    std::unique_lock<std::mutex> lock(call->mutex);
    call->wake.wait(lock, [&] { return call->running == 0; });
}

void stopCall() {
    std::shared_ptr<Call> call;
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(control().mutex);
        call = control().call;
        // Swapped out under the lock, so two concurrent stops never join the same thread. The
        // joins run without the lock, because a listener on one of these threads may itself call
        // in here and need it.
        threads.swap(control().threads);
    }
    if (!call) return;
    {
        std::lock_guard<std::mutex> lock(call->mutex);
        call->stopping = true;
    }
    call->wake.notify_all();
    for (auto& thread : threads) {
        // A listener can end the call from one of its own threads, and a thread cannot join
        // itself. Detached, it ends by itself once it sees stopping.
        if (thread.get_id() == std::this_thread::get_id()) {
            thread.detach();
        } else {
            thread.join();
        }
    }
}

}  // namespace alirtcstandin
