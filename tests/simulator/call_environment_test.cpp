// The simulator flavour's call as the ALIRTC_SIM_* environment describes it:
// values taken, and anything odd falling back to its default.
#include "call_environment.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void setVariable(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value != nullptr ? value : "");
#else
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
#endif
}

const char* const kVariables[] = {"ALIRTC_SIM_USERS", "ALIRTC_SIM_FRAME_SIZE", "ALIRTC_SIM_FPS",
                                  "ALIRTC_SIM_SECONDS"};

class CallEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) setVariable(name, nullptr);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(CallEnvironmentTest, NothingSetGivesTheDocumentedDefaults) {
    const alirtcsim::CallOptions call = alirtcsim::callFromEnvironment();
    EXPECT_EQ(call.remoteUsers, 3);
    EXPECT_EQ(call.width, 640);
    EXPECT_EQ(call.height, 360);
    EXPECT_EQ(call.fps, 15);
    EXPECT_EQ(call.durationMs, 60000);
    EXPECT_TRUE(call.localVideo);
    EXPECT_EQ(call.statsIntervalMs, 1000);
}

struct Case {
    const char* variable;
    const char* value;
    int users, width, height, fps, durationMs;
};

TEST_F(CallEnvironmentTest, EachVariableAloneTakenOrFallingBack) {
    const Case cases[] = {
        {"ALIRTC_SIM_USERS", "0", 0, 640, 360, 15, 60000},
        {"ALIRTC_SIM_USERS", "8", 8, 640, 360, 15, 60000},
        {"ALIRTC_SIM_USERS", "9", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_USERS", "-1", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_USERS", "2.5", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_USERS", "2 users", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_USERS", "", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_FRAME_SIZE", "160x120", 3, 160, 120, 15, 60000},
        {"ALIRTC_SIM_FRAME_SIZE", "3840x2160", 3, 3840, 2160, 15, 60000},
        {"ALIRTC_SIM_FRAME_SIZE", "3841x2160", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_FRAME_SIZE", "1x120", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_FRAME_SIZE", "160", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_FRAME_SIZE", "160x120px", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_FPS", "60", 3, 640, 360, 60, 60000},
        {"ALIRTC_SIM_FPS", "0", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_FPS", "61", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_SECONDS", "1.2", 3, 640, 360, 15, 1200},
        {"ALIRTC_SIM_SECONDS", "600", 3, 640, 360, 15, 600000},
        {"ALIRTC_SIM_SECONDS", "0", 3, 640, 360, 15, INT_MAX},
        {"ALIRTC_SIM_SECONDS", "-5", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_SECONDS", "nan", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_SECONDS", "1e30", 3, 640, 360, 15, 60000},
        {"ALIRTC_SIM_SECONDS", "soon", 3, 640, 360, 15, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        SetUp();
        setVariable(c.variable, c.value);
        const alirtcsim::CallOptions call = alirtcsim::callFromEnvironment();
        EXPECT_EQ(call.remoteUsers, c.users);
        EXPECT_EQ(call.width, c.width);
        EXPECT_EQ(call.height, c.height);
        EXPECT_EQ(call.fps, c.fps);
        EXPECT_EQ(call.durationMs, c.durationMs);
    }
}

}  // namespace
