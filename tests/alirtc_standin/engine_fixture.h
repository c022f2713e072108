// A fresh engine stand-in per test, and a listener that notes what reached it.
#pragma once

#include "alirtc_standin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace standintest {

class NotingListener : public AliRtcEventListener {
public:
    void onJoinChannelResult(int32_t result) override { note("join " + std::to_string(result)); }
    void onBye(int32_t code) override { note("bye " + std::to_string(code)); }
    void onOccurWarning(int32_t warn) override { note("warning " + std::to_string(warn)); }

    void note(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        notes_.push_back(line);
    }
    std::vector<std::string> notes() {
        std::lock_guard<std::mutex> lock(mutex_);
        return notes_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> notes_;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        alirtcstandin::reset();
        alirtcstandin::setSimulatedCall(false);  // joinChannel plays no call of its own
    }
    void TearDown() override { alirtcstandin::reset(); }

    // The engine with `listener_`; forgets the sharedInstance call.
    AliRtcEngine& start() {
        AliRtcEngine* engine = AliRtcEngine::sharedInstance(&listener_, "");
        EXPECT_NE(engine, nullptr);
        alirtcstandin::clearCalls();
        return *engine;
    }

    static std::vector<std::string> takeCalls() {
        auto calls = alirtcstandin::calls();
        alirtcstandin::clearCalls();
        return calls;
    }

    NotingListener listener_;
};

}  // namespace standintest
