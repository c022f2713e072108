// The simulator flavour's call as the ALIRTC_SIM_* environment describes it:
// values taken, and anything odd falling back to its default with a line
// that says so.
#include "call_environment.h"
#include "simulation_switch.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A null value removes the variable. On Windows _putenv_s removes it for an empty string as well,
// so there "" and unset are the same case; elsewhere "" leaves a variable that is set but empty.
void setVariable(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value != nullptr ? value : "");
#else
    if (value != nullptr) {
        // The 1 overwrites an existing value; with 0 a value already in the environment would win.
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
#endif
}

// Everything cleared before a reading. A variable missing from this list would keep a value from
// the surrounding environment or an earlier row and shift results that expect defaults.
const char* const kVariables[] = {"ALIRTC_SIM_USERS",   "ALIRTC_SIM_FRAME_SIZE",   "ALIRTC_SIM_FPS",
                                  "ALIRTC_SIM_SECONDS", "ALIRTC_SIM_FRAME_FORMAT", "ALIRTC_SIM_ROW_PADDING"};

class CallEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) setVariable(name, nullptr);
    }
    // Clearing again leaves none of these variables set for the tests that follow in this process.
    void TearDown() override { SetUp(); }

    // The call read with only `variable` set to `value`; `refusal` is the
    // one line expected for it (nullptr: taken).
    alirtcstandin::CallOptions readWith(const char* variable, const char* value, const char* refusal) {
        // The tables run many rows inside one test, so the fixture's own SetUp is not enough:
        // USERS=8 from one row would still be set when a later one reads FRAME_SIZE and expects 3
        // users.
        SetUp();
        setVariable(variable, value);
        std::vector<std::string> refused;
        const alirtcstandin::CallOptions call = alirtcstandin::callFromEnvironment(&refused);
        if (refusal == nullptr) {
            // front() is evaluated only when the check fails, and then the vector has an element.
            EXPECT_TRUE(refused.empty()) << refused.front();
        } else {
            // Compares the whole list, so the wording must match exactly and a second line fails
            // the row.
            EXPECT_EQ(refused, std::vector<std::string>{refusal});
        }
        return call;
    }
};

// Also fixes localVideo and statsIntervalMs, which the tables below do not check.
TEST_F(CallEnvironmentTest, NothingSetGivesTheDocumentedDefaults) {
    std::vector<std::string> refused;
    const alirtcstandin::CallOptions call = alirtcstandin::callFromEnvironment(&refused);
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(call.remoteUsers, 3);
    EXPECT_EQ(call.width, 640);
    EXPECT_EQ(call.height, 360);
    EXPECT_EQ(call.fps, 15);
    EXPECT_EQ(call.durationMs, 60000);
    EXPECT_TRUE(call.localVideo);
    EXPECT_EQ(call.statsIntervalMs, 1000);
}

// Each row lists all five numbers, not just the one its variable sets, so a variable that disturbs
// another setting fails too.
struct Case {
    const char* variable;
    const char* value;
    int users, width, height, fps, durationMs;
    const char* refusal;  // nullptr: taken
};

TEST_F(CallEnvironmentTest, EachVariableAloneTakenOrFallingBack) {
    // Many rows sit on a limit or just past it. Frame sizes fall back as a whole: 1280x721 has
    // only an odd height, yet gives 640x360 and not 1280x360. An empty value counts as unset and
    // is not refused. Seconds become milliseconds, so 1.2 gives 1200, and 0 gives INT_MAX, a call
    // without a practical end. 1e30 seconds would not fit an int of milliseconds. Refusals name
    // the default in seconds, 60, while durationMs holds 60000.
    const Case cases[] = {
        {"ALIRTC_SIM_USERS", "0", 0, 640, 360, 15, 60000, nullptr},
        {"ALIRTC_SIM_USERS", "8", 8, 640, 360, 15, 60000, nullptr},
        {"ALIRTC_SIM_USERS", "9", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_USERS=9 refused (a whole number, 0 to 8); using 3"},
        {"ALIRTC_SIM_USERS", "-1", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_USERS=-1 refused (a whole number, 0 to 8); using 3"},
        {"ALIRTC_SIM_USERS", "2.5", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_USERS=2.5 refused (a whole number, 0 to 8); using 3"},
        {"ALIRTC_SIM_USERS", "2 users", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_USERS=2 users refused (a whole number, 0 to 8); using 3"},
        {"ALIRTC_SIM_USERS", "", 3, 640, 360, 15, 60000, nullptr},
        {"ALIRTC_SIM_FRAME_SIZE", "160x120", 3, 160, 120, 15, 60000, nullptr},
        {"ALIRTC_SIM_FRAME_SIZE", "3840x2160", 3, 3840, 2160, 15, 60000, nullptr},
        {"ALIRTC_SIM_FRAME_SIZE", "3841x2160", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_FRAME_SIZE=3841x2160 refused (WxH, both even, 2x2 to 3840x2160); using 640x360"},
        {"ALIRTC_SIM_FRAME_SIZE", "1x120", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_FRAME_SIZE=1x120 refused (WxH, both even, 2x2 to 3840x2160); using 640x360"},
        {"ALIRTC_SIM_FRAME_SIZE", "1280x720", 3, 1280, 720, 15, 60000, nullptr},
        {"ALIRTC_SIM_FRAME_SIZE", "1280x721", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_FRAME_SIZE=1280x721 refused (WxH, both even, 2x2 to 3840x2160); using 640x360"},
        {"ALIRTC_SIM_FRAME_SIZE", "161x120", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_FRAME_SIZE=161x120 refused (WxH, both even, 2x2 to 3840x2160); using 640x360"},
        {"ALIRTC_SIM_FRAME_SIZE", "160", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_FRAME_SIZE=160 refused (WxH, both even, 2x2 to 3840x2160); using 640x360"},
        {"ALIRTC_SIM_FRAME_SIZE", "160x120px", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_FRAME_SIZE=160x120px refused (WxH, both even, 2x2 to 3840x2160); using 640x360"},
        {"ALIRTC_SIM_FPS", "60", 3, 640, 360, 60, 60000, nullptr},
        {"ALIRTC_SIM_FPS", "0", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_FPS=0 refused (a whole number, 1 to 60); using 15"},
        {"ALIRTC_SIM_FPS", "61", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_FPS=61 refused (a whole number, 1 to 60); using 15"},
        {"ALIRTC_SIM_SECONDS", "1.2", 3, 640, 360, 15, 1200, nullptr},
        {"ALIRTC_SIM_SECONDS", "600", 3, 640, 360, 15, 600000, nullptr},
        {"ALIRTC_SIM_SECONDS", "0", 3, 640, 360, 15, INT_MAX, nullptr},
        {"ALIRTC_SIM_SECONDS", "-5", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_SECONDS=-5 refused (seconds, 0 or more; 0: until leaveChannel); using 60"},
        {"ALIRTC_SIM_SECONDS", "nan", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_SECONDS=nan refused (seconds, 0 or more; 0: until leaveChannel); using 60"},
        {"ALIRTC_SIM_SECONDS", "1e30", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_SECONDS=1e30 refused (seconds, 0 or more; 0: until leaveChannel); using 60"},
        {"ALIRTC_SIM_SECONDS", "soon", 3, 640, 360, 15, 60000,
         "ALIRTC_SIM_SECONDS=soon refused (seconds, 0 or more; 0: until leaveChannel); using 60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        const alirtcstandin::CallOptions call = readWith(c.variable, c.value, c.refusal);
        EXPECT_EQ(call.remoteUsers, c.users);
        EXPECT_EQ(call.width, c.width);
        EXPECT_EQ(call.height, c.height);
        EXPECT_EQ(call.fps, c.fps);
        EXPECT_EQ(call.durationMs, c.durationMs);
    }
}

TEST_F(CallEnvironmentTest, FrameFormatAndRowPaddingTakenOrFallingBack) {
    struct Form {
        const char* variable;
        const char* value;
        int format, padding;
        const char* refusal;  // nullptr: taken
    };
    // Names match by exact case, so nv12 falls back to I420 although NV12 is taken. 257 is one
    // past the largest padding and falls back to 0 instead of being cut to 256. Each row checks
    // both fields, so neither variable may affect the other.
    const Form cases[] = {
        {"ALIRTC_SIM_FRAME_FORMAT", "I420", AliRtcVideoFormatI420, 0, nullptr},
        {"ALIRTC_SIM_FRAME_FORMAT", "NV12", AliRtcVideoFormatNV12, 0, nullptr},
        {"ALIRTC_SIM_FRAME_FORMAT", "NV21", AliRtcVideoFormatNV21, 0, nullptr},
        {"ALIRTC_SIM_FRAME_FORMAT", "BGRA", AliRtcVideoFormatBGRA, 0, nullptr},
        {"ALIRTC_SIM_FRAME_FORMAT", "nv12", AliRtcVideoFormatI420, 0,
         "ALIRTC_SIM_FRAME_FORMAT=nv12 refused (I420, NV12, NV21 or BGRA); using I420"},
        {"ALIRTC_SIM_ROW_PADDING", "32", AliRtcVideoFormatI420, 32, nullptr},
        {"ALIRTC_SIM_ROW_PADDING", "257", AliRtcVideoFormatI420, 0,
         "ALIRTC_SIM_ROW_PADDING=257 refused (bytes after every row, a whole number, 0 to 256); using 0"},
    };
    for (const Form& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        const alirtcstandin::CallOptions call = readWith(c.variable, c.value, c.refusal);
        EXPECT_EQ(call.frameFormat, c.format);
        EXPECT_EQ(call.rowPadding, c.padding);
    }
}

// Whether a stand-in's simulation runs: on unless the variable says "0".
TEST(SimulationSwitch, OnUnlessTheEnvironmentSaysZero) {
    struct Switch {
        const char* value;  // nullptr: unset
        bool on;
    };
    // A name of its own, outside kVariables. This test has no fixture to clear it, which is why it
    // is unset by hand at the end.
    const char* const name = "ALIRTC_SIM_SWITCH_UNDER_TEST";
    // Only the exact text "0" switches off: "off" and "00" leave it on. Empty and unset expect the
    // same answer, so the row for "" holds on Windows too, where setVariable removes the variable.
    for (const Switch c : {Switch{nullptr, true}, Switch{"", true}, Switch{"0", false}, Switch{"1", true},
                           Switch{"off", true}, Switch{"00", true}}) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "(unset)");
        setVariable(name, c.value);
        EXPECT_EQ(standin::simulationFromEnvironment(name, "test"), c.on);
    }
    setVariable(name, nullptr);
}

}  // namespace
