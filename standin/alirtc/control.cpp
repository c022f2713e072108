// The test side's control of the engine stand-in.
#include "alirtc_standin.h"

#include "autoplay.h"
#include "call_simulation.h"
#include "call_tally.h"
#include "engine_holder.h"
#include "sdk_state.h"
#include "sdk_threads.h"

#include <future>
#include <memory>
#include <utility>

namespace alirtcstandin {

std::vector<std::string> calls() {
    // Every entry point in this file calls markDriven before its own work; a new one has to do the
    // same to keep that true.
    markDriven();
    return state().calls();
}

void clearCalls() {
    markDriven();
    state().clearCalls();
}

void reset() {
    markDriven();
    // Goes first because it joins the call's threads, waits for deliveries on other threads and
    // stops the SDK threads. Were the state and the tally cleared earlier, a delivery still
    // running could write into them again after the clearing.
    releaseEngine();
    state().forget();
    forgetTally();
    setSimulatedCallOn(false);
}

void setSimulatedCall(bool on) {
    markDriven();
    setSimulatedCallOn(on);
}

bool simulatedCall() {
    markDriven();
    return simulatedCallOn();
}

void setIntResult(const std::string& operation, int32_t value) {
    markDriven();
    // The key is the operation's full name as the call record spells it, for example
    // AliRtcEngine::setLogDirPath, which is what that operation passes to intResult.
    state().changeAnswers([&](Answers& a) { a.ints[operation] = value; });
}

void setBoolResult(const std::string& operation, bool value) {
    markDriven();
    state().changeAnswers([&](Answers& a) {
        // This mode has a field of its own because AliRtcEngine::setH5CompatibleMode writes it
        // too. Getter, setter and test share one value, and the last writer wins; an entry in
        // bools would not reach the getter.
        if (operation == "AliRtcEngine::getH5CompatibleMode") {
            a.h5CompatibleMode = value;
        } else {
            a.bools[operation] = value;
        }
    });
}

void setTextResult(const std::string& operation, const std::string& value) {
    markDriven();
    state().changeAnswers([&](Answers& a) { a.texts[operation] = value; });
}

void setSdkVersion(const std::string& version) {
    markDriven();
    state().changeAnswers([&](Answers& a) { a.sdkVersion = version; });
}

void setNameList(const std::string& operation, int64_t count, std::vector<std::string> ids,
                 std::vector<std::string> names) {
    markDriven();
    state().changeAnswers([&](Answers& a) {
        // The count is stored as given and not compared with the lists, so a list can claim 3
        // entries while it carries 2 ids.
        a.nameLists[operation] = NameList{count, std::move(ids), std::move(names)};
    });
}

void setNameListLeavingCount(const std::string& operation, std::vector<std::string> ids,
                             std::vector<std::string> names) {
    markDriven();
    state().changeAnswers([&](Answers& a) {
        // The closing false is the member that setNameList leaves at its default. The 0 only fills
        // the count's place, since the caller gives none.
        a.nameLists[operation] = NameList{0, std::move(ids), std::move(names), false};
    });
}

void setOnlineUsers(std::vector<std::string> users) {
    markDriven();
    state().changeAnswers([&](Answers& a) { a.onlineUsers = std::move(users); });
}

void setUserInfo(std::map<std::string, std::string> info) {
    markDriven();
    state().changeAnswers([&](Answers& a) { a.userInfo = std::move(info); });
}

void setDesktopResolution(bool writes, int32_t width, int32_t height) {
    markDriven();
    state().changeAnswers([&](Answers& a) {
        // Width and height are stored even when `writes` is false.
        a.resolutionWrites = writes;
        a.width = width;
        a.height = height;
    });
}

void setScreenShareSource(int32_t type, const std::string& id, const std::string& title) {
    markDriven();
    state().changeAnswers([&](Answers& a) {
        a.shareType = type;
        a.shareId = id;
        a.shareTitle = title;
    });
}

void setGivesEngine(bool gives) {
    markDriven();
    state().changeAnswers([&](Answers& a) { a.givesEngine = gives; });
}

void setThrows(const std::string& operation) {
    markDriven();
    // Holds one operation at a time: a second call replaces the first.
    state().changeAnswers([&](Answers& a) { a.throwingOperation = operation; });
}

AliRtcEngine* engine() {
    markDriven();
    // The pointer is good only until reset or AliRtcEngine::destroy releases the engine.
    return heldEngine();
}

AliRtcEventListener* listener() {
    markDriven();
    return heldListener();
}

bool deliver(const std::function<void(AliRtcEventListener&)>& notify) {
    markDriven();
    return deliverNow(notify);
}

void deliverOnThread(int thread, std::function<void(AliRtcEventListener&)> notify) {
    markDriven();
    // The callable moves into the task, which therefore does not depend on the caller's copy.
    // Whether an engine is held is decided when the task runs, not when it is posted; if it has
    // been released by then, the notification is dropped without a sign.
    postToSdkThread(thread, [notify = std::move(notify)] { deliverNow(notify); });
}

void waitIdle() {
    markDriven();
    waitSdkThreadsIdle();
}

bool fireLiveStreamingResult(int32_t code) {
    markDriven();
    const LiveStreamingResult result = state().liveStreamingResult();
    // Without a callback there is nothing to report to, and the caller learns that from false.
    if (result.callback == nullptr) return false;
    result.callback(result.userData, code);
    return true;
}

bool fireLiveStreamingResultOnThread(int thread, int32_t code) {
    markDriven();
    const LiveStreamingResult result = state().liveStreamingResult();
    if (result.callback == nullptr) return false;
    // Already on the wanted thread: posting a task and waiting for it here would block the very
    // thread that has to run it, so the callback is called directly.
    if (thread == currentSdkThread()) {
        result.callback(result.userData, code);
        return true;
    }
    // The promise goes with the task: a task dropped by destroy still
    // releases the wait below.
    auto ran = std::make_shared<std::promise<bool>>();
    std::future<bool> done = ran->get_future();
    const bool posted = postToSdkThread(thread, [ran, result, code] {
        result.callback(result.userData, code);
        ran->set_value(true);
    });
    // A task that was not accepted will not fulfil the promise, so this returns before the wait.
    if (!posted) return false;
    // Gives up this function's share, which leaves the task as the owner of the promise. If the
    // task is destroyed without running, the promise breaks and get() throws future_error; with a
    // share kept here, get() would wait forever.
    ran.reset();
    try {
        return done.get();
    } catch (const std::future_error&) {
        return false;  // dropped by destroy before it ran
    }
}

void simulateCall(const CallOptions& options) {
    markDriven();
    startCall(options);
}

void waitCallEnd() {
    markDriven();
    waitForCallEnd();
}

uint64_t framesDelivered(const std::string& userId, int videoKind) {
    markDriven();
    return countedFrames(userId, videoKind);
}

std::chrono::nanoseconds frameCallbackTime() {
    markDriven();
    return countedFrameTime();
}

}  // namespace alirtcstandin
