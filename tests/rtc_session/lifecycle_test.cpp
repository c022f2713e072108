// Diagnostics switch, engine creation and destruction, and the SDK's
// process-wide settings.
#include "session_fixture.h"
#include "volume_reports.h"

#include <climits>

namespace session {
namespace {

using aneloader::IsBool;
using aneloader::IsString;

// Checks the commands that set up the SDK and create or destroy the engine. initRTCSdk sets the
// diagnostics switch that decides whether entry lines appear, and several settings go to the SDK's
// statics with no engine needed. sharedInstance hands the SDK a listener that knows the local user
// id and the extension's context, then runs postCreate; after destroy, commands that need an
// engine stop at the guard line. Later tests deliver simulated SDK callbacks to the listener and
// read the events raised or the frames kept.
TEST_F(SessionTest, InitRtcSdkPrintsBothLinesWhateverTheSwitchWas) {
    struct Case {
        std::vector<Ref> args;
        std::string printed;
        const char* sdkCall;
    };
    // The first flag picks debug or release and sets the switch, the second is the H5 mode. The
    // release row turns diagnostics off and must still print both lines.
    const std::vector<Case> cases = {
        {{Bool(true), Bool(false)},
         "\nMirelta:initRTCSdk Mode: - debug\nMirelta:-H5CompatibleMode false",
         "AliRtcEngine::setH5CompatibleMode(false)"},
        {{Bool(false), Bool(true)},
         "\nMirelta:initRTCSdk Mode: - release\nMirelta:-H5CompatibleMode true",
         "AliRtcEngine::setH5CompatibleMode(true)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        Ref result;
        EXPECT_EQ(run("initRTCSdk", c.args, result), c.printed);
        EXPECT_THAT(result, IsBool(true));
        EXPECT_THAT(takeCalls(), ElementsAre(c.sdkCall));
    }
}

TEST_F(SessionTest, InitRtcSdkKeepsTheSwitchWhenItsArgumentIsNoBoolean) {
    diagnostics(true);
    // A String and a missing argument both leave the switch at its earlier value, true, so the
    // mode line says debug. A missing H5 flag is passed on as false. Neither failure prints a
    // conversion line.
    const std::vector<std::vector<Ref>> argumentLists = {{Str("yes"), Bool(false)}, {}};
    for (const auto& args : argumentLists) {
        Ref result;
        EXPECT_EQ(run("initRTCSdk", args, result),
                  "\nMirelta:initRTCSdk Mode: - debug\nMirelta:-H5CompatibleMode false");
        EXPECT_THAT(result, IsBool(true));
        // The entry line of a later command proves that the switch is still on.
        EXPECT_EQ(output("getSdkVersion"), "\nMirelta:-getSdkVersion");
    }
}

TEST_F(SessionTest, DiagnosticsOffSilenceTheEntryLines) {
    diagnostics(false);
    for (const char* name : {"getSdkVersion", "uploadLog", "getH5CompatibleMode"}) {
        EXPECT_EQ(output(name), "") << name;
    }
    EXPECT_EQ(output("setLogDirPath", {Str("logs")}), "");
}

// These reach the SDK's statics and need no engine.
TEST_F(SessionTest, SdkSettingsWorkWithoutAnEngine) {
    alirtcstandin::setSdkVersion("6.1.2");
    diagnostics(true);
    {
        Ref result;
        EXPECT_EQ(run("getSdkVersion", {}, result), "\nMirelta:-getSdkVersion");
        EXPECT_THAT(result, IsString("6.1.2"));
        EXPECT_THAT(takeCalls(), ElementsAre("AliRtcEngine::getSdkVersion()"));
    }
    {
        Ref result;
        EXPECT_EQ(run("uploadLog", {}, result), "\nMirelta:-uploadLog");
        EXPECT_THAT(result, IsBool(true));
        EXPECT_THAT(takeCalls(), ElementsAre("AliRtcEngine::uploadLog()"));
    }
    for (bool mode : {true, false}) {
        output("initRTCSdk", {Bool(true), Bool(mode)});
        takeCalls();
        Ref result;
        EXPECT_EQ(run("getH5CompatibleMode", {}, result), "\nMirelta:-getH5CompatibleMode");
        EXPECT_THAT(result, IsBool(mode));
        EXPECT_THAT(takeCalls(), ElementsAre("AliRtcEngine::getH5CompatibleMode()"));
    }
}

TEST_F(SessionTest, SetLogDirPathAnswersWhetherTheSdkTookTheDirectory) {
    diagnostics(true);
    struct Case {
        Ref path;
        int32_t sdkStatus;
        std::string printed;
        const char* sdkCall;
        bool answer;
    };
    const std::vector<Case> cases = {
        {Str("C:/logs/\xe6\x97\xa5"), 0, "\nMirelta:-setLogDirPath  =  C:/logs/\xe6\x97\xa5",
         "AliRtcEngine::setLogDirPath(\"C:/logs/\\xe6\\x97\\xa5\")", true},
        {Str("nowhere"), -1, "\nMirelta:-setLogDirPath  =  nowhere",
         "AliRtcEngine::setLogDirPath(\"nowhere\")", false},
        {Int(3), 0, "isFREResultOK = Could not convert UTF8.\nMirelta:-setLogDirPath  =  ",
         "AliRtcEngine::setLogDirPath(\"\")", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        alirtcstandin::setIntResult("AliRtcEngine::setLogDirPath", c.sdkStatus);
        Ref result;
        EXPECT_EQ(run("setLogDirPath", {c.path}, result), c.printed);
        EXPECT_THAT(result, IsBool(c.answer));
        EXPECT_THAT(takeCalls(), ElementsAre(c.sdkCall));
    }
}

TEST_F(SessionTest, SetLogLevelWithoutAnEngineReadsAndPrintsFirst) {
    diagnostics(true);
    Ref result;
    EXPECT_EQ(run("setLogLevel", {Int(3)}, result), "\nMirelta:-setLogLevel  = 3\nMirelta:-RTC not init");
    EXPECT_THAT(result, IsBool(false));
    EXPECT_THAT(takeCalls(), IsEmpty());

    diagnostics(false);
    EXPECT_EQ(run("setLogLevel", {Int(3)}, result), "\nMirelta:-RTC not init");
    EXPECT_THAT(result, IsBool(false));
}

TEST_F(SessionTest, SetLogLevelFoldsEveryUnknownLevelIntoSeven) {
    startEngine("me", true);
    struct Case {
        Ref level;
        std::string printed;
        const char* engineCall;
    };
    // Levels 0, 3 and 6 go through as they are, while 9, -1 and INT_MIN reach the engine as 7. The
    // entry line shows the number as given, before folding. A failed conversion counts as 0, which
    // is itself a valid level, so it is passed on as 0 and not as 7.
    const std::vector<Case> cases = {
        {Int(0), "\nMirelta:-setLogLevel  = 0", "setLogLevel(0)"},
        {Int(3), "\nMirelta:-setLogLevel  = 3", "setLogLevel(3)"},
        {Int(6), "\nMirelta:-setLogLevel  = 6", "setLogLevel(6)"},
        {Int(7), "\nMirelta:-setLogLevel  = 7", "setLogLevel(7)"},
        {Int(9), "\nMirelta:-setLogLevel  = 9", "setLogLevel(7)"},
        {Int(-1), "\nMirelta:-setLogLevel  = -1", "setLogLevel(7)"},
        {Int(INT_MIN), "\nMirelta:-setLogLevel  = -2147483648", "setLogLevel(7)"},
        {Str("3"), "isFREResultOK = Could not convert FREObject to int32_t.\nMirelta:-setLogLevel  = 0",
         "setLogLevel(0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        Ref result;
        EXPECT_EQ(run("setLogLevel", {c.level}, result), c.printed);
        EXPECT_THAT(result, IsBool(true));
        EXPECT_THAT(takeCalls(), ElementsAre(c.engineCall));
    }
}

// Frames reach the listener only once the engine is asked for them.
TEST_F(SessionTest, SharedInstanceHandsTheSdkAReadyListenerThenAsksForFrames) {
    diagnostics(true);
    Ref result;
    EXPECT_EQ(run("sharedInstance", {Str("me")}, result), "\nMirelta:-sharedInstance");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_THAT(takeCalls(),
                ElementsAre("AliRtcEngine::sharedInstance(listener, \"\")", "registerVideoSampleObserver()"));
    ASSERT_NE(alirtcstandin::listener(), nullptr);

    // The listener raises on the extension's context.
    aneloader::StdoutCapture quiet;
    EXPECT_TRUE(alirtcstandin::deliver([](AliRtcEventListener& l) { l.onJoinChannelResult(0); }));
    quiet.stop();
    const auto events = takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].context, ext().context());
    EXPECT_EQ(events[0].code, "JoinChannelResult");
}

TEST_F(SessionTest, SharedInstanceGivesTheListenerTheLocalUserId) {
    startEngine("local-7");
    // The local user's frames are kept under that id.
    std::vector<uint8_t> i420(2 * 2 + 2 * 1 * 1, 128);
    AliRtcVideoDataSample sample{};
    sample.data = i420.data();
    sample.format = AliRtcVideoFormatI420;
    sample.bufferType = AliRtcBufferTypeRawData;
    sample.dataLen = i420.size();
    sample.strideY = 2;
    sample.strideU = sample.strideV = 1;
    sample.width = 2;
    sample.height = 2;
    aneloader::StdoutCapture quiet;
    EXPECT_TRUE(alirtcstandin::deliver(
        [&](AliRtcEventListener& l) { l.onCaptureVideoSample(AliRtcVideoSourceCamera, &sample); }));
    quiet.stop();
    takeEvents();

    Ref bytes = aneloader::Bytes();
    output("getVideoData", {bytes, Str("local-7"), Int(0)});
    EXPECT_EQ(bytes->bytes.size(), 16u);
}

// The entry line comes before the user id is read; an id that does not
// convert leaves the local user empty, as volume reports then show.
TEST_F(SessionTest, SharedInstanceReadsTheUserIdAfterItsEntryLine) {
    diagnostics(true);
    Ref result;
    EXPECT_EQ(run("sharedInstance", {Int(5)}, result),
              "\nMirelta:-sharedInstanceisFREResultOK = Could not convert UTF8.");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_TRUE(alirtcstandin::deliver([&](AliRtcEventListener& l) {
        volumetest::deliverVolumes(l, 2, {{"0", 4, 1}});
    }));
    const auto events = takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].level, "2||||4||1");
}

TEST_F(SessionTest, SharedInstanceWithoutAnEngineFromTheSdkReportsFailure) {
    alirtcstandin::setGivesEngine(false);
    Ref result;
    EXPECT_EQ(run("sharedInstance", {Str("me")}, result), "\nMirelta:-sharedInstance failed");
    EXPECT_THAT(result, IsBool(false));
    // Nothing is called on an engine that is not there.
    EXPECT_THAT(takeCalls(), ElementsAre("AliRtcEngine::sharedInstance(listener, \"\")"));
    EXPECT_EQ(run("isInCall", {}, result), "\nMirelta:-RTC not init");
    EXPECT_THAT(result, IsBool(false));

    alirtcstandin::setGivesEngine(true);
    EXPECT_EQ(run("sharedInstance", {Str("me")}, result), "");
    EXPECT_THAT(result, IsBool(true));
}

TEST_F(SessionTest, FailedRepeatKeepsTheEngineAndListenerAlreadyHeld) {
    startEngine("me");
    AliRtcEventListener* held = alirtcstandin::listener();
    alirtcstandin::setGivesEngine(false);
    Ref result;
    EXPECT_EQ(run("sharedInstance", {Str("other")}, result), "\nMirelta:-sharedInstance failed");
    EXPECT_THAT(result, IsBool(false));
    EXPECT_EQ(alirtcstandin::listener(), held);
    takeCalls();

    alirtcstandin::setBoolResult("isInCall", true);
    EXPECT_EQ(run("isInCall", {}, result), "");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_THAT(takeCalls(), ElementsAre("isInCall()"));
}

TEST_F(SessionTest, ReplacedListenerStaysUsableUntilDestroy) {
    startEngine("first");
    AliRtcEventListener* first = alirtcstandin::listener();
    output("sharedInstance", {Str("second")});
    AliRtcEventListener* second = alirtcstandin::listener();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    takeEvents();

    // An engine may still hold the one it was given first.
    aneloader::StdoutCapture quiet;
    first->onLeaveChannelResult(4);
    second->onLeaveChannelResult(5);
    quiet.stop();
    const auto events = takeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].level, "4");
    EXPECT_EQ(events[1].level, "5");
    EXPECT_EQ(events[0].context, ext().context());
}

TEST_F(SessionTest, DestroyAlwaysAnswersTrueAndPrintsNothing) {
    diagnostics(true);
    startEngine("me", true);
    // The frames asked for are given back first, while the engine exists;
    // without one there is nothing to give back.
    for (const Calls& calls : {Calls{"unRegisterVideoSampleObserver()", "AliRtcEngine::destroy()"},
                               Calls{"AliRtcEngine::destroy()"}}) {
        Ref result;
        EXPECT_EQ(run("destroy", {}, result), "");
        EXPECT_THAT(result, IsBool(true));
        EXPECT_EQ(takeCalls(), calls);
    }
    Ref result;
    EXPECT_EQ(run("isInCall", {}, result), "\nMirelta:-isInCall\nMirelta:-RTC not init");
    EXPECT_THAT(result, IsBool(false));
    EXPECT_THAT(takeCalls(), IsEmpty());

    output("sharedInstance", {Str("me")});
    alirtcstandin::setBoolResult("isInCall", true);
    takeCalls();
    EXPECT_EQ(run("isInCall", {}, result), "\nMirelta:-isInCall");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_THAT(takeCalls(), ElementsAre("isInCall()"));
}

TEST_F(SessionTest, DestroyReleasesKeptFrames) {
    startEngine("me");
    std::vector<uint8_t> i420(4 * 4 + 2 * 2 * 2, 16);
    AliRtcVideoDataSample sample{};
    sample.data = i420.data();
    sample.format = AliRtcVideoFormatI420;
    sample.bufferType = AliRtcBufferTypeRawData;
    sample.dataLen = i420.size();
    sample.strideY = 4;
    sample.strideU = sample.strideV = 2;
    sample.width = 4;
    sample.height = 4;
    aneloader::StdoutCapture quiet;
    alirtcstandin::deliver([&](AliRtcEventListener& l) {
        l.onRemoteVideoSample(AliRtc::String("u1"), AliRtcVideoSource(1), &sample);
        l.onCaptureVideoSample(AliRtcVideoSourceCamera, &sample);
    });
    call("destroy");
    quiet.stop();
    // Nothing is left to fetch, and no buffer is left behind (LeakSanitizer).
    Ref result;
    EXPECT_EQ(run("getVideoData", {aneloader::Bytes(), Str("u1"), Int(1)}, result),
              "\nMirelta:-RTC not init");
}

}  // namespace
}  // namespace session
