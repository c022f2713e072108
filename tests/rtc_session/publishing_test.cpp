// The eleven publishing and subscription commands: what the engine gets and
// what ActionScript gets back.
#include "session_fixture.h"

namespace session {
namespace {

using aneloader::IsBool;

// Checks the publishing and subscription commands, mostly from a table: each PublishingCase names
// a command, its arguments, the engine call it should cause and the answer it should give. The
// Publishing tests run every case twice over, with an engine and without one, and each time with
// diagnostics off and on. The separate tests after the table cover int arguments: not read without
// an engine, refused when outside the range 0 to 3, and taken as 0 when they cannot be converted.
struct PublishingCase {
    // Also the key under which the engine's bool answer is set, so it has to match the name of the
    // engine operation.
    const char* command;
    std::vector<Ref> args;
    const char* entryName;   // as printed on entry
    const char* engineCall;  // the one call the engine records
    // Differs from the answer on purpose for the commands that change something: false here with
    // true below shows that their answer does not come from this value.
    bool engineAnswer;       // what the engine's bool operation answers
    bool answer;             // what ActionScript gets
};

// GoogleTest finds this overload through the namespace of the type and uses it to describe a case
// in its messages. Without it a case would be shown as raw bytes.
void PrintTo(const PublishingCase& c, std::ostream* os) { *os << c.engineCall; }

class Publishing : public SessionTest, public ::testing::WithParamInterface<PublishingCase> {};

TEST_P(Publishing, CallsItsEngineOperationOnce) {
    const PublishingCase& c = GetParam();
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "diagnostics on" : "diagnostics off");
        startEngine("me", on);
        // Has to come before the run. For the is...Enabled commands this value is passed through,
        // as isLocalScreenPublishEnabled shows with false for false; the other commands answer
        // true although it is false.
        alirtcstandin::setBoolResult(c.command, c.engineAnswer);
        Ref result;
        // The entry name is compared to the last character. Two audio commands print a tab after
        // their name, which is why the table keeps entryName apart from command.
        EXPECT_EQ(run(c.command, c.args, result), on ? std::string("\nMirelta:-") + c.entryName : "");
        EXPECT_THAT(result, IsBool(c.answer));
        EXPECT_THAT(takeCalls(), ElementsAre(c.engineCall));
    }
}

TEST_P(Publishing, WithoutAnEngineAnswersFalseAndReadsNothing) {
    const PublishingCase& c = GetParam();
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "diagnostics on" : "diagnostics off");
        diagnostics(on);
        Ref result;
        const std::string entry = on ? std::string("\nMirelta:-") + c.entryName : "";
        // The entry line comes first and follows the diagnostics setting, while the guard line is
        // printed either way. With diagnostics off the guard line is the whole output.
        EXPECT_EQ(run(c.command, c.args, result), entry + "\nMirelta:-RTC not init");
        EXPECT_THAT(result, IsBool(false));
        EXPECT_THAT(takeCalls(), IsEmpty());
    }
}

// Twelve cases for eleven commands, as configLocalCameraPublish appears twice. A new command needs
// a case here to get both Publishing tests.
INSTANTIATE_TEST_SUITE_P(
    AllEleven, Publishing,
    ::testing::Values(
        PublishingCase{"configLocalCameraPublish",
                       {Bool(true)},
                       "configLocalCameraPublish",
                       "configLocalCameraPublish(true)",
                       false,
                       true},
        // An argument that is no Boolean counts as false.
        PublishingCase{"configLocalCameraPublish",
                       {Str("true")},
                       "configLocalCameraPublish",
                       "configLocalCameraPublish(false)",
                       false,
                       true},
        PublishingCase{"isLocalCameraPublishEnabled",
                       {},
                       "isLocalCameraPublishEnabled",
                       "isLocalCameraPublishEnabled()",
                       true,
                       true},
        PublishingCase{"configLocalScreenPublish",
                       {Bool(true)},
                       "configLocalScreenPublish",
                       "configLocalScreenPublish(true)",
                       false,
                       true},
        PublishingCase{"isLocalScreenPublishEnabled",
                       {},
                       "isLocalScreenPublishEnabled",
                       "isLocalScreenPublishEnabled()",
                       false,
                       false},
        PublishingCase{"configLocalAudioPublish",
                       {Bool(false)},
                       "configLocalAudioPublish\t",
                       "configLocalAudioPublish(false)",
                       false,
                       true},
        PublishingCase{"isLocalAudioPublishEnabled",
                       {},
                       "isLocalAudioPublishEnabled\t",
                       "isLocalAudioPublishEnabled()",
                       true,
                       true},
        PublishingCase{"configLocalSimulcast",
                       {Bool(true), Int(2)},
                       "configLocalSimulcast",
                       "configLocalSimulcast(true, 2)",
                       false,
                       true},
        PublishingCase{"isLocalSimulcastEnabled",
                       {},
                       "isLocalSimulcastEnabled",
                       "isLocalSimulcastEnabled()",
                       true,
                       true},
        // Arguments passed to publish are ignored.
        PublishingCase{"publish", {Int(1), Str("x")}, "publish", "publish(null, null)", false, true},
        PublishingCase{
            "subscribeAudioData", {Int(3)}, "subscribeAudioData", "subscribeAudioData(3)", false, true},
        PublishingCase{"unsubscribeAudioData",
                       {Int(1)},
                       "unsubscribeAudioData",
                       "unsubscribeAudioData(1)",
                       false,
                       true}),
    [](const auto& instance) {
        // GoogleTest requires unique names within a suite. The index keeps the two camera cases
        // apart: configLocalCameraPublish0 and configLocalCameraPublish1.
        return std::string(instance.param.command) + std::to_string(instance.index);
    });

// The guard comes first: an int that would not convert prints nothing.
TEST_F(SessionTest, IntArgumentsAreNotReadWithoutAnEngine) {
    struct Case {
        const char* command;
        std::vector<Ref> args;
    };
    // Three ways for an int to be unreadable: a fraction, a string and no argument at all. With an
    // engine each would print a conversion line.
    const std::vector<Case> cases = {
        {"configLocalSimulcast", {Bool(true), Num(1.5)}},
        {"subscribeAudioData", {Str("1")}},
        {"unsubscribeAudioData", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Ref result;
        EXPECT_EQ(run(c.command, c.args, result), "\nMirelta:-RTC not init");
        EXPECT_THAT(result, IsBool(false));
        EXPECT_THAT(takeCalls(), IsEmpty());
    }
}

TEST_F(SessionTest, ConfigLocalSimulcastPassesOnlyTheSdksTracks) {
    startEngine("me");
    // Track 2 is missing here because the table above already passes it, so together they cover 0
    // to 3.
    for (int32_t track : {0, 1, 3}) {
        SCOPED_TRACE(track);
        Ref result;
        EXPECT_EQ(run("configLocalSimulcast", {Bool(true), Int(track)}, result), "");
        EXPECT_THAT(result, IsBool(true));
        EXPECT_THAT(takeCalls(), ElementsAre("configLocalSimulcast(true, " + std::to_string(track) + ")"));
    }
    // 4 and -1 lie just outside the accepted range on either side. A refused value is reported
    // even with diagnostics off, answers false and never reaches the engine.
    for (int32_t track : {4, 7, -1, -2}) {
        SCOPED_TRACE(track);
        Ref result;
        EXPECT_EQ(run("configLocalSimulcast", {Bool(true), Int(track)}, result),
                  "\nMirelta:-configLocalSimulcast: " + std::to_string(track) +
                      " is not a value the engine SDK defines");
        EXPECT_THAT(result, IsBool(false));
        EXPECT_THAT(takeCalls(), IsEmpty());
    }
}

// The audio sources the SDK defines are 0 to 3; any other is no call.
TEST_F(SessionTest, AudioDataSubscriptionsPassOnlyTheSdksSources) {
    startEngine("me");
    for (const char* command : {"subscribeAudioData", "unsubscribeAudioData"}) {
        // 65536 has only zeros in its low 16 bits, so narrowing it to 16 bits before the range
        // check would turn it into the valid source 0. It must be checked as the full int.
        for (int32_t source : {-4, 4, 65536}) {
            SCOPED_TRACE(std::string(command) + " " + std::to_string(source));
            Ref result;
            EXPECT_EQ(run(command, {Int(source)}, result), "\nMirelta:-" + std::string(command) + ": " +
                                                               std::to_string(source) +
                                                               " is not a value the engine SDK defines");
            EXPECT_THAT(result, IsBool(false));
            EXPECT_THAT(takeCalls(), IsEmpty());
        }
    }
}

// An unreadable int differs from one out of range: it becomes 0, which lies within the accepted
// range, so the call goes ahead and the answer is true. Only the printed line tells ActionScript's
// 0 from a failed read.
TEST_F(SessionTest, UnreadableIntArgumentsAreZeroWithTheirLine) {
    startEngine("me");
    const std::string int32 = "isFREResultOK = Could not convert FREObject to int32_t.";
    struct Case {
        const char* command;
        std::vector<Ref> args;
        const char* engineCall;
    };
    // In the last case only the second argument is missing, and the first still arrives as true:
    // one failed read does not disturb the others.
    const std::vector<Case> cases = {
        {"subscribeAudioData", {Num(1.5)}, "subscribeAudioData(0)"},
        {"unsubscribeAudioData", {}, "unsubscribeAudioData(0)"},
        {"configLocalSimulcast", {Bool(true)}, "configLocalSimulcast(true, 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Ref result;
        // The conversion line is the entire output and has no newline of its own, before or after.
        EXPECT_EQ(run(c.command, c.args, result), int32);
        EXPECT_THAT(result, IsBool(true));
        EXPECT_THAT(takeCalls(), ElementsAre(c.engineCall));
    }
}

}  // namespace
}  // namespace session
