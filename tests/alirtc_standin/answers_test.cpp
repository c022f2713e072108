// What the engine stand-in answers: defaults until set, then what was set,
// written into out parameters as the test side asked.
#include "engine_fixture.h"

#include <functional>

namespace {

using ::testing::ElementsAre;
using standintest::EngineTest;

TEST_F(EngineTest, IntAndBoolAnswersAreZeroUntilSetThenPerOperation) {
    AliRtcEngine& engine = start();
    EXPECT_EQ(engine.startPreview(), 0);
    EXPECT_FALSE(engine.isInCall());
    alirtcstandin::setIntResult("startPreview", -3);
    alirtcstandin::setIntResult("AliRtcEngine::setLogDirPath", 9);
    alirtcstandin::setBoolResult("isInCall", true);
    EXPECT_EQ(engine.startPreview(), -3);
    EXPECT_EQ(engine.stopPreview(), 0);
    EXPECT_EQ(AliRtcEngine::setLogDirPath("d"), 9);
    EXPECT_TRUE(engine.isInCall());
    EXPECT_FALSE(engine.isCameraOn());
}

TEST_F(EngineTest, TextAnswersComeBackAsOwnedStrings) {
    AliRtcEngine& engine = start();
    EXPECT_STREQ(engine.getCurrentCamera().c_str(), "");
    alirtcstandin::setTextResult("getCurrentCamera", "USB Cam");
    alirtcstandin::setTextResult("getCurrentAudioRenderer", "Speakers");
    AliRtc::String camera = engine.getCurrentCamera();
    alirtcstandin::setTextResult("getCurrentCamera", "other");
    EXPECT_STREQ(camera.c_str(), "USB Cam");
    EXPECT_STREQ(engine.getCurrentAudioRenderer().c_str(), "Speakers");
    EXPECT_STREQ(engine.getCurrentAudioCapture().c_str(), "");
}

TEST_F(EngineTest, NameListsWriteTheSetCountWhateverIsStored) {
    using Fill = std::function<void(AliRtcEngine&, IdNameList&)>;
    const struct {
        const char* operation;
        Fill fill;
    } operations[] = {
        {"getCameraList", [](AliRtcEngine& e, IdNameList& l) { e.getCameraList(l); }},
        {"getAudioCaptures", [](AliRtcEngine& e, IdNameList& l) { e.getAudioCaptures(l); }},
        {"getAudioRenderers", [](AliRtcEngine& e, IdNameList& l) { e.getAudioRenderers(l); }},
        {"getScreenShareSourceInfo", [](AliRtcEngine& e, IdNameList& l) { e.getScreenShareSourceInfo(2, l); }},
    };
    AliRtcEngine& engine = start();
    for (const auto& op : operations) {
        SCOPED_TRACE(op.operation);
        IdNameList list;
        list.count = 77;  // not preset by callers: the engine always writes it
        op.fill(engine, list);
        EXPECT_EQ(list.count, 0);
        EXPECT_EQ(list.names.size(), 0);

        alirtcstandin::setNameList(op.operation, 5, {"id0", "id1"}, {"n0", "n1", "n2"});
        IdNameList filled;
        op.fill(engine, filled);
        EXPECT_EQ(filled.count, 5);
        ASSERT_EQ(filled.ids.size(), 2);
        ASSERT_EQ(filled.names.size(), 3);
        EXPECT_STREQ(filled.ids.at(1).c_str(), "id1");
        EXPECT_STREQ(filled.names.at(2).c_str(), "n2");
    }
}

TEST_F(EngineTest, NameListReplacesWhatTheCallerListHeld) {
    AliRtcEngine& engine = start();
    alirtcstandin::setNameList("getCameraList", 1, {"i"}, {"n"});
    IdNameList list;
    list.names.AddString("stale");
    engine.getCameraList(list);
    ASSERT_EQ(list.names.size(), 1);
    EXPECT_STREQ(list.names.at(0).c_str(), "n");
}

TEST_F(EngineTest, OnlineUsersAndUserInfoFillTheCallersRecords) {
    AliRtcEngine& engine = start();
    alirtcstandin::setOnlineUsers({"u1", "u2"});
    alirtcstandin::setUserInfo({{"displayName", "Ann"}, {"isOnline", "1"}});
    alirtcstandin::setIntResult("getUserInfo", -5);
    AliRtc::StringArray users;
    users.AddString("stale");
    engine.getOnlineRemoteUsers(users);
    ASSERT_EQ(users.size(), 2);
    EXPECT_STREQ(users.at(0).c_str(), "u1");
    EXPECT_STREQ(users.at(1).c_str(), "u2");

    AliRtc::Dictionary info;
    EXPECT_EQ(engine.getUserInfo("u1", info), -5);
    EXPECT_STREQ(info.getValue("displayName").c_str(), "Ann");
    EXPECT_STREQ(info.getValue("isOnline").c_str(), "1");
    EXPECT_STREQ(info.getValue("absent").c_str(), "");
}

TEST_F(EngineTest, DesktopResolutionIsWrittenOnlyWhenAsked) {
    AliRtcEngine& engine = start();
    const struct {
        bool writes;
        int32_t expectedWidth, expectedHeight;
    } cases[] = {{false, 11, 22}, {true, 1920, 1080}};
    for (const auto& c : cases) {
        alirtcstandin::setDesktopResolution(c.writes, 1920, 1080);
        int32_t width = 11, height = 22;
        engine.getDesktopResolution("a", "b", width, height);
        EXPECT_EQ(width, c.expectedWidth) << c.writes;
        EXPECT_EQ(height, c.expectedHeight) << c.writes;
    }
}

TEST_F(EngineTest, ScreenShareSourceIsTheOneSet) {
    AliRtcEngine& engine = start();
    ScreenShareSource initial = engine.getScreenShareSource();
    EXPECT_EQ(initial.sourceType, 0);
    EXPECT_STREQ(initial.sourceId.c_str(), "");
    EXPECT_STREQ(initial.sourceTitle.c_str(), "");
    alirtcstandin::setScreenShareSource(2, "win:42", "Editor");
    ScreenShareSource set = engine.getScreenShareSource();
    EXPECT_EQ(set.sourceType, 2);
    EXPECT_STREQ(set.sourceId.c_str(), "win:42");
    EXPECT_STREQ(set.sourceTitle.c_str(), "Editor");
}

TEST_F(EngineTest, SdkVersionTextStaysValidUntilTheNextSet) {
    EXPECT_STREQ(AliRtcEngine::getSdkVersion(), "");
    alirtcstandin::setSdkVersion("2.5.1");
    const char* version = AliRtcEngine::getSdkVersion();
    alirtcstandin::setIntResult("startPreview", 1);  // other answers leave it alone
    EXPECT_STREQ(version, "2.5.1");
    alirtcstandin::reset();
    EXPECT_STREQ(AliRtcEngine::getSdkVersion(), "");
}

TEST_F(EngineTest, H5ModeAnswersWhatWasSetLast) {
    EXPECT_FALSE(AliRtcEngine::getH5CompatibleMode());
    AliRtcEngine::setH5CompatibleMode(true);
    EXPECT_TRUE(AliRtcEngine::getH5CompatibleMode());
    alirtcstandin::setBoolResult("AliRtcEngine::getH5CompatibleMode", false);
    EXPECT_FALSE(AliRtcEngine::getH5CompatibleMode());
}

TEST_F(EngineTest, ResetForgetsAnswers) {
    alirtcstandin::setIntResult("startPreview", 4);
    alirtcstandin::setGivesEngine(false);
    alirtcstandin::reset();
    EXPECT_EQ(start().startPreview(), 0);
}

TEST_F(EngineTest, SharedInstanceGivesOneEngineAndKeepsTheLatestListener) {
    standintest::NotingListener second;
    AliRtcEngine* first = AliRtcEngine::sharedInstance(&listener_, "");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(alirtcstandin::engine(), first);
    EXPECT_EQ(alirtcstandin::listener(), &listener_);
    EXPECT_EQ(AliRtcEngine::sharedInstance(&second, ""), first);
    EXPECT_EQ(alirtcstandin::listener(), &second);
    alirtcstandin::deliver([](AliRtcEventListener& l) { l.onBye(1); });
    EXPECT_THAT(second.notes(), ElementsAre("bye 1"));
    EXPECT_TRUE(listener_.notes().empty());
    AliRtcEngine::destroy();
    EXPECT_EQ(alirtcstandin::engine(), nullptr);
    EXPECT_EQ(alirtcstandin::listener(), nullptr);
}

TEST_F(EngineTest, NoEngineWhenTheSdkGivesNone) {
    alirtcstandin::setGivesEngine(false);
    EXPECT_EQ(AliRtcEngine::sharedInstance(&listener_, ""), nullptr);
    EXPECT_EQ(alirtcstandin::engine(), nullptr);
    EXPECT_EQ(alirtcstandin::listener(), nullptr);
    EXPECT_FALSE(alirtcstandin::deliver([](AliRtcEventListener& l) { l.onBye(1); }));
    EXPECT_TRUE(listener_.notes().empty());
    EXPECT_THAT(alirtcstandin::calls(), ElementsAre("AliRtcEngine::sharedInstance(listener, \"\")"));
}

}  // namespace
