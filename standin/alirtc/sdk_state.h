// What the engine stand-in keeps for the test side: the record of calls and
// the answers it was told to give. One lock; never held while calling out.
#pragma once

#include "alirtc_standin.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace alirtcstandin {

struct NameList {
    int64_t count = 0;
    std::vector<std::string> ids;
    std::vector<std::string> names;
    bool writesCount = true;
};

struct Answers {
    std::map<std::string, int32_t> ints;
    std::map<std::string, bool> bools;
    std::map<std::string, std::string> texts;
    std::map<std::string, NameList> nameLists;
    std::string sdkVersion;
    std::vector<std::string> onlineUsers;
    std::map<std::string, std::string> userInfo;
    bool resolutionWrites = false;
    int32_t width = 0;
    int32_t height = 0;
    int32_t shareType = 0;
    std::string shareId;
    std::string shareTitle;
    bool givesEngine = true;
    std::string throwingOperation;
    bool h5CompatibleMode = false;
};

struct LiveStreamingResult {
    AliRtcLiveStreamingResultCallback callback = nullptr;
    void* userData = nullptr;
};

class SdkState {
public:
    void record(std::string line);
    std::vector<std::string> calls();
    void clearCalls();

    int32_t intResult(const std::string& operation);
    bool boolResult(const std::string& operation);
    std::string textResult(const std::string& operation);
    NameList nameList(const std::string& operation);

    // Runs `change` on the answers under the lock.
    template <typename Change>
    void changeAnswers(Change change) {
        std::lock_guard<std::mutex> lock(mutex_);
        change(answers_);
    }
    Answers answers();
    // Stays valid until the next setSdkVersion or reset.
    const char* sdkVersion();

    void keepLiveStreamingResult(LiveStreamingResult result);
    LiveStreamingResult liveStreamingResult();

    // Calls, answers and the live-streaming callback.
    void forget();

private:
    std::mutex mutex_;
    std::vector<std::string> calls_;
    Answers answers_;
    LiveStreamingResult liveStreaming_;
};

// Never destroyed: an extension may still call in while the process exits.
SdkState& state();

}  // namespace alirtcstandin
