// What the engine stand-in writes down for each operation, one line per call.
#include "engine_fixture.h"

#include <functional>

namespace {

using standintest::EngineTest;
using ::testing::ElementsAre;

struct Recorded {
    std::function<void(AliRtcEngine&)> invoke;
    const char* line;
};

// Fills the fields with characters the record has to escape. A quote is written as \x22, a
// backslash as \x5c, and control or non-ASCII bytes one by one in the same two-digit form, so each
// call stays on one line of plain ASCII.
AliRtcAuthInfo sampleJoinInfo() {
    AliRtcAuthInfo info;
    info.channel = "app";
    info.user_id = "ch\"1";
    info.appid = "";
    info.nonce = "u\\1";
    // Three bytes above the ASCII range and a newline, expected in the record as \xe6\x97\xa5\x0a.
    info.token = "\xe6\x97\xa5\n";
    info.gslb.AddString("g1");
    info.gslb.AddString("g2");
    // A negative value shows that the timestamp is written as a signed number.
    info.timestamp = -1;
    return info;
}

// Serves as a non-null callback. The record shows just ptr or null, because a real address would
// differ from run to run.
void noResult(void*, int) {}

TEST_F(EngineTest, EachOperationRecordsOneLineWithItsArguments) {
    // Its address serves as user data and as a window handle. Only whether the pointer is null
    // reaches the record.
    int cookie = 0;
    // Enum arguments are expected as their numbers, so renumbering an SDK enum makes a row fail. A
    // default argument is recorded like one passed explicitly: muteLocalMic(true) gives
    // "muteLocalMic(true, 0)".
    const Recorded table[] = {
        {[](AliRtcEngine& e) { e.setAutoPublishSubscribe(true, false); },
         "setAutoPublishSubscribe(true, false)"},
        {[](AliRtcEngine& e) { e.setChannelProfile(AliRtcInteractiveWithLowLatencyLive); },
         "setChannelProfile(2)"},
        {[](AliRtcEngine& e) { e.setClientRole(AliRtcClientRoleLive); }, "setClientRole(1)"},
        {[](AliRtcEngine& e) { e.joinChannel(sampleJoinInfo(), "name", nullptr, nullptr); },
         "joinChannel({\"app\", \"ch\\x221\", \"\", \"u\\x5c1\", \"\\xe6\\x97\\xa5\\x0a\", "
         "gslb=[\"g1\", \"g2\"], timestamp=-1, agent=[]}, \"name\", null, null)"},
        {[](AliRtcEngine& e) { e.joinChannel(AliRtcAuthInfo{}, "", &noResult, nullptr); },
         "joinChannel({\"\", \"\", \"\", \"\", \"\", gslb=[], timestamp=0, agent=[]}, \"\", ptr, null)"},
        {[&](AliRtcEngine& e) { e.publish(&noResult, &cookie); }, "publish(ptr, ptr)"},
        {[](AliRtcEngine& e) { e.publish(nullptr, nullptr); }, "publish(null, null)"},
        {[](AliRtcEngine& e) { e.setLocalViewConfig(AliVideoCanvas{}, AliRtcVideoTrackBoth); },
         "setLocalViewConfig(canvas{default}, 3)"},
        {[&](AliRtcEngine& e) {
             // A canvas that differs from the defaults is written field by field, whereas an
             // untouched one is shortened to canvas{default}.
             AliVideoCanvas canvas;
             canvas.hWnd = reinterpret_cast<HWND>(&cookie);
             canvas.renderMode = AliRtcRenderModeStretch;
             e.setLocalViewConfig(canvas, AliRtcVideoTrackCamera);
         },
         "setLocalViewConfig(canvas{view=ptr, render=1, scale=0, flip=false}, 1)"},
        {[](AliRtcEngine& e) {
             // The window is left unset here, so the line shows view=null beside the two changed
             // fields.
             AliVideoCanvas canvas;
             canvas.scaleRatio = AliRtcScaleRatio_4_3;
             canvas.flip = true;
             e.setLiveStreamingViewConfig(&canvas);
         },
         "setLiveStreamingViewConfig(canvas{view=null, render=0, scale=1, flip=true})"},
        {[](AliRtcEngine& e) { e.setLiveStreamingViewConfig(nullptr); }, "setLiveStreamingViewConfig(null)"},
        {[](AliRtcEngine& e) { e.setVideoProfile(AliRtcVideoProfile_180_320P_15, AliRtcVideoTrackScreen); },
         "setVideoProfile(2, 2)"},
        {[](AliRtcEngine& e) { e.muteLocalMic(false, AliRtcMuteOnlyMicAudioMode); },
         "muteLocalMic(false, 2)"},
        {[](AliRtcEngine& e) { e.muteLocalMic(true); }, "muteLocalMic(true, 0)"},
        {[](AliRtcEngine& e) { e.configLocalSimulcast(true, AliRtcVideoTrackNo); },
         "configLocalSimulcast(true, 0)"},
        {[](AliRtcEngine& e) { e.isLocalSimulcastEnabled(); }, "isLocalSimulcastEnabled()"},
        {[](AliRtcEngine& e) { e.setCurrentCamera("Cam \"HD\""); }, "setCurrentCamera(\"Cam \\x22HD\\x22\")"},
        {[](AliRtcEngine& e) { e.setLogLevel(AliRtcLogLevelNone); }, "setLogLevel(7)"},
        {[](AliRtcEngine& e) { e.setSubscribeAudioSampleRate(AliRtcAudioSampleRate_48000); },
         "setSubscribeAudioSampleRate(6)"},
        {[](AliRtcEngine& e) { e.subscribeAudioData(AliRtcAudioSourceVolume); }, "subscribeAudioData(3)"},
        {[](AliRtcEngine& e) {
             // Parameters the engine fills in are recorded as the word out, so their contents have
             // no effect on the line.
             AliRtcDeviceList list;
             e.getCameraList(list);
         },
         "getCameraList(out)"},
        {[](AliRtcEngine& e) {
             AliRtcScreenSourceList list;
             e.getScreenShareSourceInfo(AliRtcScreenShareWindow, list);
         },
         "getScreenShareSourceInfo(1, out)"},
        {[](AliRtcEngine& e) {
             AliRtc::StringArray users;
             e.getOnlineRemoteUsers(users);
         },
         "getOnlineRemoteUsers(out)"},
        {[](AliRtcEngine& e) {
             AliRtc::Dictionary info;
             e.getUserInfo("u7", info);
         },
         "getUserInfo(\"u7\", out)"},
        {[](AliRtcEngine& e) {
             // Each output parameter gets its own out, so the two integers appear as "out, out".
             int w = 0, h = 0;
             e.getDesktopResolution("a", "", w, h);
         },
         "getDesktopResolution(\"a\", \"\", out, out)"},
        {[](AliRtcEngine& e) { e.setVolumeCallbackIntervalMs(300, 3, 1); },
         "setVolumeCallbackIntervalMs(300, 3, 1)"},
        {[](AliRtcEngine& e) {
             // The region is left untouched, and its defaults are still written: origin -1, -1 and
             // size 0, 0.
             AliRtcScreenSource source;
             source.eType = AliRtcScreenShareWindow;
             source.sourceId = "A";
             source.sourceTitle = "B";
             e.setScreenShareSource(source);
         },
         "setScreenShareSource({type=1, id=\"A\", title=\"B\", byRegion=false, region=[-1, -1, 0, 0]})"},
        {[](AliRtcEngine& e) {
             AliRtcScreenSource source;
             source.isShareByRegion = true;
             source.shareRegion.originX = 0;
             source.shareRegion.originY = 0;
             // 0.1 has no exact float value, and nine significant digits, enough to identify any
             // float, give 0.100000001. The height 1920.5 is exact and so stays short.
             source.shareRegion.width = 0.1f;
             source.shareRegion.height = 1920.5f;
             e.setScreenShareSource(source);
         },
         "setScreenShareSource({type=0, id=\"\", title=\"\", byRegion=true, "
         "region=[0, 0, 0.100000001, 1920.5]})"},
        {[](AliRtcEngine& e) { e.getScreenShareSource(); }, "getScreenShareSource()"},
        {[](AliRtcEngine& e) { e.registerVideoSampleObserver(); }, "registerVideoSampleObserver()"},
        {[](AliRtcEngine& e) { e.unRegisterVideoSampleObserver(); }, "unRegisterVideoSampleObserver()"},
        {[](AliRtcEngine& e) { e.startLiveStreaming(AliRtcAuthInfo{}, &noResult, nullptr); },
         "startLiveStreaming({\"\", \"\", \"\", \"\", \"\", gslb=[], timestamp=0, agent=[]}, ptr, null)"},
        {[](AliRtcEngine& e) { e.startLiveStreaming(AliRtcAuthInfo{}, nullptr, nullptr); },
         "startLiveStreaming({\"\", \"\", \"\", \"\", \"\", gslb=[], timestamp=0, agent=[]}, null, null)"},
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
        {[](AliRtcEngine& e) { e.setBeautyEffect(true, 0.5f, 0.3f); },
         "setBeautyEffect(true, 0.5, 0.300000012)"},
#endif
    };
    // The rows share this engine, so state set by an earlier row is still in place for later ones.
    // cookie is captured by reference and outlives the loop.
    AliRtcEngine& engine = start();
    for (const auto& row : table) {
        // Names the row in a failure message, since the expectations share one source line.
        SCOPED_TRACE(row.line);
        row.invoke(engine);
        // The match is exact, so a row also fails if its call records a second line. takeCalls
        // empties the record for the next row.
        EXPECT_THAT(takeCalls(), ElementsAre(row.line));
    }
}

TEST_F(EngineTest, JoinInfoTimestampAndAgentAreWrittenInFull) {
    AliRtcEngine& engine = start();
    AliRtcAuthInfo info;
    // The smallest 64-bit value has no positive counterpart, so a formatter that negates before
    // printing would overflow on it.
    info.timestamp = INT64_MIN;
    info.agent.AddString("s");
    engine.joinChannel(info, "", nullptr, nullptr);
    EXPECT_THAT(takeCalls(),
                ElementsAre("joinChannel({\"\", \"\", \"\", \"\", \"\", gslb=[], "
                            "timestamp=-9223372036854775808, agent=[\"s\"]}, \"\", null, null)"));
}

// Static functions are recorded with the AliRtcEngine:: prefix, which the lines for calls on an
// engine object lack. start() is avoided because it would clear the sharedInstance line expected
// first.
TEST_F(EngineTest, StaticsCarryTheClassName) {
    AliRtcEngine::sharedInstance(&listener_, "{\"k\":1}");
    AliRtcEngine::sharedInstance(nullptr, "");
    AliRtcEngine::setLogDirPath("C:\\logs");
    AliRtcEngine::uploadLog();
    AliRtcEngine::setH5CompatibleMode(true);
    AliRtcEngine::getH5CompatibleMode();
    AliRtcEngine::getSdkVersion();
    // The calls are read after this, so the record has to survive the engine's destruction.
    AliRtcEngine::destroy();
    EXPECT_THAT(takeCalls(),
                ElementsAre("AliRtcEngine::sharedInstance(listener, \"{\\x22k\\x22:1}\")",
                            "AliRtcEngine::sharedInstance(null, \"\")",
                            "AliRtcEngine::setLogDirPath(\"C:\\x5clogs\")", "AliRtcEngine::uploadLog()",
                            "AliRtcEngine::setH5CompatibleMode(true)", "AliRtcEngine::getH5CompatibleMode()",
                            "AliRtcEngine::getSdkVersion()", "AliRtcEngine::destroy()"));
}

TEST_F(EngineTest, ResetForgetsCallsAndDestroysTheEngine) {
    // Leaves both a recorded call and a live engine, giving reset something to clear in each case.
    start().leaveChannel();
    alirtcstandin::reset();
    EXPECT_TRUE(alirtcstandin::calls().empty());
    EXPECT_EQ(alirtcstandin::engine(), nullptr);
    EXPECT_EQ(alirtcstandin::listener(), nullptr);
}

}  // namespace
