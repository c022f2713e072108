// Automatic publishing, joining and leaving, profile and role.
#include "session_fixture.h"

#include <climits>

namespace session {
namespace {

using aneloader::IsBool;
using aneloader::IsInt;

std::vector<Ref> joinArgs(const std::string& gslb, int32_t number = 7) {
    return {Str("chan"), Str("t1"), Str("t2"), Str("t3"), Str("t4"), Str("t5"), Int(number), Str(gslb)};
}

// One command run with no engine held. INT_MIN can mark the Boolean answer because the numeric
// commands here answer -100, so the two cannot collide.
struct NotInitCase {
    const char* command;
    std::vector<Ref> args;
    std::string printedOff;  // diagnostics off
    std::string printedOn;   // diagnostics on
    int32_t intAnswer;       // INT_MIN: the answer is Boolean false
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NotInitCase; failures then show the command instead of the struct's bytes.
void PrintTo(const NotInitCase& c, std::ostream* os) { *os << c.command; }

class ChannelNotInit : public SessionTest, public ::testing::WithParamInterface<NotInitCase> {};

TEST_P(ChannelNotInit, PrintsTheGuardLineAndCallsNothing) {
    const NotInitCase& c = GetParam();
    // The guard line is expected in both passes, while the entry line belongs to the second pass
    // alone.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "diagnostics on" : "diagnostics off");
        diagnostics(on);
        Ref result;
        EXPECT_EQ(run(c.command, c.args, result), on ? c.printedOn : c.printedOff);
        if (c.intAnswer == INT_MIN) {
            EXPECT_THAT(result, IsBool(false));
        } else {
            EXPECT_THAT(result, IsInt(c.intAnswer));
        }
        EXPECT_THAT(takeCalls(), IsEmpty());
    }
}

const std::string kNotInit = "\nMirelta:-RTC not init";

INSTANTIATE_TEST_SUITE_P(
    AllSeven, ChannelNotInit,
    ::testing::Values(
        NotInitCase{"setAutoPublishSubscribe",
                    {Bool(true), Bool(true)},
                    kNotInit,
                    "\nMirelta: = setAutoPublishSubscribe" + kNotInit,
                    INT_MIN},
        // No argument is read: the Number would print a conversion line.
        NotInitCase{
            "joinChannel", {Num(1.5), Num(1.5)}, kNotInit, "\nMirelta:-joinChannel\n" + kNotInit, INT_MIN},
        NotInitCase{"leaveChannel", {}, kNotInit, "\nMirelta:-leaveChannel" + kNotInit, INT_MIN},
        NotInitCase{"isInCall", {}, kNotInit, "\nMirelta:-isInCall" + kNotInit, INT_MIN},
        NotInitCase{"isAutoPublish", {}, kNotInit, "\nMirelta:-isAutoPublish" + kNotInit, INT_MIN},
        NotInitCase{"setChannelProfile",
                    {Int(1)},
                    kNotInit,
                    "\nMirelta:-setChannelProfile   model=1" + kNotInit,
                    -100},
        NotInitCase{
            "setClientRole", {Int(2)}, kNotInit, "\nMirelta:-setClientRole   role=2" + kNotInit, -100}),
    [](const auto& instance) { return std::string(instance.param.command); });

// These read their argument before the guard, so a failed conversion shows
// ahead of the guard line even with diagnostics off.
TEST_F(SessionTest, ProfileRoleAndLogLevelReadTheirArgumentBeforeTheGuard) {
    const std::string int32 = "isFREResultOK = Could not convert FREObject to int32_t.";
    struct Case {
        const char* command;
        std::vector<Ref> args;
        int32_t intAnswer;  // INT_MIN: the answer is Boolean false
    };
    // Three ways to fail: a String that looks like a number is not parsed, a fractional Number is
    // refused, and a missing argument counts as failed. The command still goes on to the guard and
    // its usual answer.
    const std::vector<Case> cases = {
        {"setChannelProfile", {Str("1")}, -100},
        {"setClientRole", {Num(0.5)}, -100},
        {"setLogLevel", {}, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Ref result;
        EXPECT_EQ(run(c.command, c.args, result), int32 + kNotInit);
        if (c.intAnswer == INT_MIN) {
            EXPECT_THAT(result, IsBool(false));
        } else {
            EXPECT_THAT(result, IsInt(c.intAnswer));
        }
        EXPECT_THAT(takeCalls(), IsEmpty());
    }
}

TEST_F(SessionTest, JoinChannelFillsTheRecordAndNamesTheChannel) {
    startEngine("me", true);
    Ref result;
    EXPECT_EQ(run("joinChannel", joinArgs("a.example:1,b.example:2", -1), result),
              "\nMirelta:-joinChannel\n"
              "\nMirelta:-  gslb url-a.example:1\n"
              "\nMirelta:-  gslb url-b.example:2\n"
              "\nMirelta:-  gslb-2\n");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_THAT(takeCalls(), ElementsAre("joinChannel({\"t1\", \"t2\", \"t3\", \"t4\", \"t5\", "
                                         "gslb=[\"a.example:1\", \"b.example:2\"], timestamp=-1, agent=[]}, "
                                         "\"chan\", null, null)"));
}

TEST_F(SessionTest, JoinChannelWithAnEmptyListPrintsACountOfZero) {
    startEngine("me", true);
    Ref result;
    EXPECT_EQ(run("joinChannel", joinArgs("", INT_MAX), result),
              "\nMirelta:-joinChannel\n\nMirelta:-  gslb-0\n");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_THAT(takeCalls(), ElementsAre("joinChannel({\"t1\", \"t2\", \"t3\", \"t4\", \"t5\", gslb=[], "
                                         "timestamp=2147483647, agent=[]}, \"chan\", null, null)"));

    diagnostics(false);
    EXPECT_EQ(run("joinChannel", joinArgs("x"), result), "");
    EXPECT_THAT(result, IsBool(true));
}

TEST_F(SessionTest, JoinChannelReadsEveryPositionInOrder) {
    startEngine("me", true);
    // Every argument of the wrong type: eight conversion lines in position
    // order (the int is the seventh), then the join with every fallback.
    const std::string utf8 = "isFREResultOK = Could not convert UTF8.";
    const std::string int32 = "isFREResultOK = Could not convert FREObject to int32_t.";
    const std::vector<Ref> wrong = {Int(0), Int(1), Int(2), Int(3), Int(4), Int(5), Str("6"), Int(7)};
    const std::string expectedCall =
        "joinChannel({\"\", \"\", \"\", \"\", \"\", gslb=[], timestamp=0, agent=[]}, \"\", null, "
        "null)";
    Ref result;
    EXPECT_EQ(run("joinChannel", wrong, result), "\nMirelta:-joinChannel\n" + utf8 + utf8 + utf8 + utf8 +
                                                     utf8 + utf8 + int32 + utf8 + "\nMirelta:-  gslb-0\n");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_THAT(takeCalls(), ElementsAre(expectedCall));

    // Missing arguments count as ones that did not convert.
    EXPECT_EQ(run("joinChannel", {Str("only")}, result), "\nMirelta:-joinChannel\n" + utf8 + utf8 + utf8 +
                                                             utf8 + utf8 + int32 + utf8 +
                                                             "\nMirelta:-  gslb-0\n");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_THAT(takeCalls(), ElementsAre("joinChannel({\"\", \"\", \"\", \"\", \"\", gslb=[], timestamp=0, "
                                         "agent=[]}, \"only\", null, null)"));
}

TEST_F(SessionTest, SetAutoPublishSubscribePassesBothFlagsInOrder) {
    startEngine("me", true);
    struct Case {
        std::vector<Ref> args;
        int32_t status;
        const char* engineCall;
        bool answer;
    };
    const std::vector<Case> cases = {
        {{Bool(true), Bool(false)}, 0, "setAutoPublishSubscribe(true, false)", true},
        {{Bool(false), Bool(true)}, 0, "setAutoPublishSubscribe(false, true)", true},
        {{Bool(true), Bool(true)}, -2, "setAutoPublishSubscribe(true, true)", false},
        {{Int(1)}, 0, "setAutoPublishSubscribe(false, false)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engineCall);
        alirtcstandin::setIntResult("setAutoPublishSubscribe", c.status);
        Ref result;
        EXPECT_EQ(run("setAutoPublishSubscribe", c.args, result), "\nMirelta: = setAutoPublishSubscribe");
        EXPECT_THAT(result, IsBool(c.answer));
        EXPECT_THAT(takeCalls(), ElementsAre(c.engineCall));
    }
}

TEST_F(SessionTest, LeaveAndTheTwoQuestionsReachTheEngine) {
    startEngine("me", true);
    struct Case {
        const char* command;
        bool engineAnswer;
        const char* engineCall;
        bool answer;
    };
    const std::vector<Case> cases = {
        {"leaveChannel", false, "leaveChannel()", true},    {"isInCall", true, "isInCall()", true},
        {"isInCall", false, "isInCall()", false},           {"isAutoPublish", true, "isAutoPublish()", true},
        {"isAutoPublish", false, "isAutoPublish()", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engineCall);
        alirtcstandin::setBoolResult(c.command, c.engineAnswer);
        Ref result;
        EXPECT_EQ(run(c.command, {}, result), std::string("\nMirelta:-") + c.command);
        EXPECT_THAT(result, IsBool(c.answer));
        EXPECT_THAT(takeCalls(), ElementsAre(c.engineCall));
    }
}

TEST_F(SessionTest, SetChannelProfilePassesTheSdksProfilesAndAnswersTheEngine) {
    startEngine("me", true);
    for (int32_t profile : {0, 1, 2}) {
        SCOPED_TRACE(profile);
        alirtcstandin::setIntResult("setChannelProfile", 40 + profile);
        Ref result;
        EXPECT_EQ(run("setChannelProfile", {Int(profile)}, result),
                  "\nMirelta:-setChannelProfile   model=" + std::to_string(profile));
        EXPECT_THAT(result, IsInt(40 + profile));
        EXPECT_THAT(takeCalls(), ElementsAre("setChannelProfile(" + std::to_string(profile) + ")"));
    }
    // Any other is no call, and -1 as an engine's refusal answers.
    for (int32_t profile : {3, 5, -1, -3}) {
        SCOPED_TRACE(profile);
        Ref result;
        EXPECT_EQ(run("setChannelProfile", {Int(profile)}, result),
                  "\nMirelta:-setChannelProfile   model=" + std::to_string(profile) +
                      "\nMirelta:-setChannelProfile: " + std::to_string(profile) +
                      " is not a value the engine SDK defines");
        EXPECT_THAT(result, IsInt(-1));
        EXPECT_THAT(takeCalls(), IsEmpty());
    }
}

TEST_F(SessionTest, SetClientRoleReachesTheEngineOnlyForItsTwoRoles) {
    struct Case {
        int32_t role;
        int32_t engineCode;
        Calls engineCalls;
        int32_t answer;
    };
    const std::vector<Case> cases = {
        {0, -8, {"setClientRole(0)"}, -8},
        {1, 0, {"setClientRole(1)"}, 0},
        {2, 99, {}, 2},
        {-1, 99, {}, -1},
    };
    for (bool on : {false, true}) {
        startEngine("me", on);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.role) + (on ? " on" : " off"));
            alirtcstandin::setIntResult("setClientRole", c.engineCode);
            const std::string roleLine =
                on ? "\nMirelta:-setClientRole   role=" + std::to_string(c.role) : "";
            Ref result;
            EXPECT_EQ(run("setClientRole", {Int(c.role)}, result),
                      roleLine + "\nMirelta:-setClientRole code= = " + std::to_string(c.answer));
            EXPECT_THAT(result, IsInt(c.answer));
            EXPECT_EQ(takeCalls(), c.engineCalls);
        }
    }
}

}  // namespace
}  // namespace session
