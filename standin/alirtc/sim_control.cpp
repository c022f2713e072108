// The test side's control of the engine stand-in.
#include "alirtc_sim.h"

#include "call_simulation.h"
#include "call_tally.h"
#include "engine_holder.h"
#include "sdk_threads.h"
#include "sim_state.h"

#include <future>
#include <memory>
#include <utility>

namespace alirtcsim {

std::vector<std::string> calls() { return state().calls(); }

void clearCalls() { state().clearCalls(); }

void reset() {
    releaseEngine();
    state().forget();
    forgetTally();
}

void setIntResult(const std::string& operation, int32_t value) {
    state().changeAnswers([&](Answers& a) { a.ints[operation] = value; });
}

void setBoolResult(const std::string& operation, bool value) {
    state().changeAnswers([&](Answers& a) {
        if (operation == "AliRtcEngine::getH5CompatibleMode") {
            a.h5CompatibleMode = value;
        } else {
            a.bools[operation] = value;
        }
    });
}

void setTextResult(const std::string& operation, const std::string& value) {
    state().changeAnswers([&](Answers& a) { a.texts[operation] = value; });
}

void setSdkVersion(const std::string& version) {
    state().changeAnswers([&](Answers& a) { a.sdkVersion = version; });
}

void setNameList(const std::string& operation, int64_t count, std::vector<std::string> ids,
                 std::vector<std::string> names) {
    state().changeAnswers([&](Answers& a) {
        a.nameLists[operation] = NameList{count, std::move(ids), std::move(names)};
    });
}

void setNameListLeavingCount(const std::string& operation, std::vector<std::string> ids,
                             std::vector<std::string> names) {
    state().changeAnswers([&](Answers& a) {
        a.nameLists[operation] = NameList{0, std::move(ids), std::move(names), false};
    });
}

void setOnlineUsers(std::vector<std::string> users) {
    state().changeAnswers([&](Answers& a) { a.onlineUsers = std::move(users); });
}

void setUserInfo(std::map<std::string, std::string> info) {
    state().changeAnswers([&](Answers& a) { a.userInfo = std::move(info); });
}

void setDesktopResolution(bool writes, int32_t width, int32_t height) {
    state().changeAnswers([&](Answers& a) {
        a.resolutionWrites = writes;
        a.width = width;
        a.height = height;
    });
}

void setScreenShareSource(int32_t type, const std::string& id, const std::string& title) {
    state().changeAnswers([&](Answers& a) {
        a.shareType = type;
        a.shareId = id;
        a.shareTitle = title;
    });
}

void setGivesEngine(bool gives) {
    state().changeAnswers([&](Answers& a) { a.givesEngine = gives; });
}

void setThrows(const std::string& operation) {
    state().changeAnswers([&](Answers& a) { a.throwingOperation = operation; });
}

AliRtcEngine* engine() { return heldEngine(); }

AliRtcEventListener* listener() { return heldListener(); }

bool deliver(const std::function<void(AliRtcEventListener&)>& notify) { return deliverNow(notify); }

void deliverOnThread(int thread, std::function<void(AliRtcEventListener&)> notify) {
    postToSdkThread(thread, [notify = std::move(notify)] { deliverNow(notify); });
}

void waitIdle() { waitSdkThreadsIdle(); }

bool fireLiveStreamingResult(int32_t code) {
    const LiveStreamingResult result = state().liveStreamingResult();
    if (result.callback == nullptr) return false;
    result.callback(result.userData, code);
    return true;
}

bool fireLiveStreamingResultOnThread(int thread, int32_t code) {
    const LiveStreamingResult result = state().liveStreamingResult();
    if (result.callback == nullptr) return false;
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
    if (!posted) return false;
    ran.reset();
    try {
        return done.get();
    } catch (const std::future_error&) {
        return false;  // dropped by destroy before it ran
    }
}

void simulateCall(const CallOptions& options) { startCall(options); }

void waitCallEnd() { waitForCallEnd(); }

uint64_t framesDelivered(const std::string& userId, int videoKind) {
    return countedFrames(userId, videoKind);
}

std::chrono::nanoseconds frameCallbackTime() { return countedFrameTime(); }

}  // namespace alirtcsim
