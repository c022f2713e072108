// What the engine stand-in writes down for each operation, one line per call.
#include "engine_fixture.h"

#include <functional>

namespace {

using ::testing::ElementsAre;
using standintest::EngineTest;

struct Recorded {
    std::function<void(AliRtcEngine&)> invoke;
    const char* line;
};

JoinInfo sampleJoinInfo() {
    JoinInfo info;
    info.text1 = "app";
    info.text2 = "ch\"1";
    info.text3 = "";
    info.text4 = "u\\1";
    info.text5 = "\xe6\x97\xa5\n";
    info.gslb.AddString("g1");
    info.gslb.AddString("g2");
    info.number = -1;
    return info;
}

void noResult(void*, int32_t) {}

TEST_F(EngineTest, EachOperationRecordsOneLineWithItsArguments) {
    int cookie = 0;
    const Recorded table[] = {
        {[](AliRtcEngine& e) { e.setAutoPublishSubscribe(true, false); },
         "setAutoPublishSubscribe(true, false)"},
        {[](AliRtcEngine& e) { e.setChannelProfile(-7); }, "setChannelProfile(-7)"},
        {[](AliRtcEngine& e) { e.setClientRole(INT32_MIN); }, "setClientRole(-2147483648)"},
        {[](AliRtcEngine& e) { e.joinChannel(sampleJoinInfo(), "name", nullptr, nullptr); },
         "joinChannel({\"app\", \"ch\\x221\", \"\", \"u\\x5c1\", \"\\xe6\\x97\\xa5\\x0a\", "
         "gslb=[\"g1\", \"g2\"], number=-1, secondList=[]}, \"name\", null, null)"},
        {[&](AliRtcEngine& e) { e.publish(&cookie, nullptr); }, "publish(ptr, null)"},
        {[](AliRtcEngine& e) { e.setLocalViewConfig(AliVideoCanvas{}, AliRtcVideoTrackBoth); },
         "setLocalViewConfig(canvas{default}, 3)"},
        {[&](AliRtcEngine& e) {
             AliVideoCanvas canvas;
             canvas.displayView = &cookie;
             canvas.renderMode = 1;
             e.setLocalViewConfig(canvas, AliRtcVideoTrackInvalid);
         },
         "setLocalViewConfig(canvas{view=ptr, render=1, mirror=0, background=0}, -1)"},
        {[](AliRtcEngine& e) {
             AliVideoCanvas canvas;
             canvas.backgroundColor = -16777216;
             e.setLiveStreamingViewConfig(canvas);
         },
         "setLiveStreamingViewConfig(canvas{view=null, render=0, mirror=0, background=-16777216})"},
        {[](AliRtcEngine& e) { e.setVideoProfile(2, AliRtcVideoTrackInvalid); }, "setVideoProfile(2, -1)"},
        {[](AliRtcEngine& e) { e.muteLocalMic(false, 2); }, "muteLocalMic(false, 2)"},
        {[](AliRtcEngine& e) { e.isLocalSimulcastEnabled(); }, "isLocalSimulcastEnabled()"},
        {[](AliRtcEngine& e) { e.setCurrentCamera("Cam \"HD\""); }, "setCurrentCamera(\"Cam \\x22HD\\x22\")"},
        {[](AliRtcEngine& e) {
             IdNameList list;
             e.getCameraList(list);
         },
         "getCameraList(out)"},
        {[](AliRtcEngine& e) {
             IdNameList list;
             e.getScreenShareSourceInfo(1, list);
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
             int32_t w = 0, h = 0;
             e.getDesktopResolution("a", "", w, h);
         },
         "getDesktopResolution(\"a\", \"\", out, out)"},
        {[](AliRtcEngine& e) { e.setVolumeCallbackIntervalMs(300, 3, 1); },
         "setVolumeCallbackIntervalMs(300, 3, 1)"},
        {[](AliRtcEngine& e) {
             ScreenShareSource source;
             source.sourceType = 1;
             source.sourceId = "A";
             source.sourceTitle = "B";
             source.region[0] = -1.0f;
             source.region[1] = -1.0f;
             e.setScreenShareSource(source);
         },
         "setScreenShareSource({type=1, id=\"A\", title=\"B\", regionFlag=false, region=[-1, -1, 0, 0]})"},
        {[](AliRtcEngine& e) {
             ScreenShareSource source;
             source.regionFlag = true;
             source.region[2] = 0.1f;
             source.region[3] = 1920.5f;
             e.setScreenShareSource(source);
         },
         "setScreenShareSource({type=0, id=\"\", title=\"\", regionFlag=true, "
         "region=[0, 0, 0.100000001, 1920.5]})"},
        {[](AliRtcEngine& e) { e.getScreenShareSource(); }, "getScreenShareSource()"},
        {[](AliRtcEngine& e) { e.startLiveStreaming(JoinInfo{}, &noResult, nullptr); },
         "startLiveStreaming({\"\", \"\", \"\", \"\", \"\", gslb=[], number=0, secondList=[]}, ptr, null)"},
        {[](AliRtcEngine& e) { e.startLiveStreaming(JoinInfo{}, nullptr, nullptr); },
         "startLiveStreaming({\"\", \"\", \"\", \"\", \"\", gslb=[], number=0, secondList=[]}, null, null)"},
        {[](AliRtcEngine& e) { e.setBeautyEffect(true, 0.5f, 0.3f); },
         "setBeautyEffect(true, 0.5, 0.300000012)"},
        {[](AliRtcEngine& e) { e.postCreate(); }, "postCreate()"},
    };
    AliRtcEngine& engine = start();
    for (const auto& row : table) {
        SCOPED_TRACE(row.line);
        row.invoke(engine);
        EXPECT_THAT(takeCalls(), ElementsAre(row.line));
    }
}

TEST_F(EngineTest, JoinInfoNumberAndSecondListAreWrittenInFull) {
    AliRtcEngine& engine = start();
    JoinInfo info;
    info.number = INT64_MIN;
    info.secondList.AddString("s");
    engine.joinChannel(info, "", nullptr, nullptr);
    EXPECT_THAT(takeCalls(),
                ElementsAre("joinChannel({\"\", \"\", \"\", \"\", \"\", gslb=[], "
                            "number=-9223372036854775808, secondList=[\"s\"]}, \"\", null, null)"));
}

TEST_F(EngineTest, StaticsCarryTheClassName) {
    AliRtcEngine::sharedInstance(&listener_, "{\"k\":1}");
    AliRtcEngine::sharedInstance(nullptr, "");
    AliRtcEngine::setLogDirPath("C:\\logs");
    AliRtcEngine::uploadLog();
    AliRtcEngine::setH5CompatibleMode(true);
    AliRtcEngine::getH5CompatibleMode();
    AliRtcEngine::getSdkVersion();
    AliRtcEngine::destroy();
    EXPECT_THAT(takeCalls(), ElementsAre("AliRtcEngine::sharedInstance(listener, \"{\\x22k\\x22:1}\")",
                                         "AliRtcEngine::sharedInstance(null, \"\")",
                                         "AliRtcEngine::setLogDirPath(\"C:\\x5clogs\")",
                                         "AliRtcEngine::uploadLog()",
                                         "AliRtcEngine::setH5CompatibleMode(true)",
                                         "AliRtcEngine::getH5CompatibleMode()",
                                         "AliRtcEngine::getSdkVersion()", "AliRtcEngine::destroy()"));
}

TEST_F(EngineTest, ResetForgetsCallsAndDestroysTheEngine) {
    start().leaveChannel();
    alirtcstandin::reset();
    EXPECT_TRUE(alirtcstandin::calls().empty());
    EXPECT_EQ(alirtcstandin::engine(), nullptr);
    EXPECT_EQ(alirtcstandin::listener(), nullptr);
}

}  // namespace
