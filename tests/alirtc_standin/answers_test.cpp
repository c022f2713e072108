// What the engine stand-in answers: defaults until set, then what was set,
// written into out parameters as the test side asked.
#include "engine_fixture.h"

#include <functional>

namespace {

using standintest::EngineTest;
using ::testing::ElementsAre;

// Answers are keyed by operation name: an instance operation goes by its bare name, the static
// setLogDirPath by its name with the class in front. stopPreview and isCameraOn are asked after
// their neighbours were set, to show that an answer does not spill over to another operation.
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

// The string handed out must be a copy. The camera name is fetched, the stored answer is then
// changed, and the fetched string has to keep its old text.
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

// What a list operation wrote, whichever of the two list records it fills.
struct ListRead {
    // Kept apart from the array sizes, because the count a list operation reports need not match
    // the number of strings it stores.
    long long count;
    AliRtc::StringArray ids;
    AliRtc::StringArray names;
};

// The two list records have the same shape but different member names, so the members are passed
// as pointers to members. The count is preset before the operation runs, which shows whether the
// operation really wrote it.
template <typename List, typename Op>
ListRead readList(Op op, long long presetCount, long long List::*count, AliRtc::StringArray List::*ids,
                  AliRtc::StringArray List::*names) {
    List list;
    list.*count = presetCount;
    op(list);
    return {list.*count, list.*ids, list.*names};
}

// Binds the members of the device record once for the three device operations; the screen source
// list calls readList with its own.
ListRead deviceList(const std::function<void(AliRtcDeviceList&)>& op, long long preset) {
    return readList<AliRtcDeviceList>(op, preset, &AliRtcDeviceList::deviceCount,
                                      &AliRtcDeviceList::deviceIds, &AliRtcDeviceList::deviceNames);
}

TEST_F(EngineTest, NameListsWriteTheSetCountWhateverIsStored) {
    using Fill = std::function<ListRead(AliRtcEngine&, long long)>;
    // Each row pairs the name under which setNameList stores an answer with a call of that same
    // operation. Because answers are kept by name, a list set for one row does not disturb the
    // check for an unset list in the next.
    const struct {
        const char* operation;
        Fill fill;
    } operations[] = {
        {"getCameraList",
         [](AliRtcEngine& e, long long c) {
             return deviceList([&](AliRtcDeviceList& l) { e.getCameraList(l); }, c);
         }},
        {"getAudioCaptures",
         [](AliRtcEngine& e, long long c) {
             return deviceList([&](AliRtcDeviceList& l) { e.getAudioCaptures(l); }, c);
         }},
        {"getAudioRenderers",
         [](AliRtcEngine& e, long long c) {
             return deviceList([&](AliRtcDeviceList& l) { e.getAudioRenderers(l); }, c);
         }},
        {"getScreenShareSourceInfo",
         [](AliRtcEngine& e, long long c) {
             return readList<AliRtcScreenSourceList>(
                 [&](AliRtcScreenSourceList& l) { e.getScreenShareSourceInfo(AliRtcScreenShareWindow, l); },
                 c, &AliRtcScreenSourceList::sourceNum, &AliRtcScreenSourceList::sourceId,
                 &AliRtcScreenSourceList::sourceTitle);
         }},
    };
    AliRtcEngine& engine = start();
    for (const auto& op : operations) {
        SCOPED_TRACE(op.operation);
        // Not preset by callers: the engine always writes it.
        const ListRead empty = op.fill(engine, 77);
        // The preset 77 must have become 0: the count is written even when no list was set.
        EXPECT_EQ(empty.count, 0);
        EXPECT_EQ(empty.names.size(), 0);

        // The count 5, the two ids and the three names all disagree on purpose. A count worked out
        // from either array would be 2 or 3 and fail the check.
        alirtcstandin::setNameList(op.operation, 5, {"id0", "id1"}, {"n0", "n1", "n2"});
        const ListRead filled = op.fill(engine, 0);
        EXPECT_EQ(filled.count, 5);
        // The sizes are asserted, not just expected, because the reads at index 1 and 2 below need
        // those elements to exist.
        ASSERT_EQ(filled.ids.size(), 2);
        ASSERT_EQ(filled.names.size(), 3);
        EXPECT_STREQ(filled.ids.at(1).c_str(), "id1");
        EXPECT_STREQ(filled.names.at(2).c_str(), "n2");
    }
}

// The caller's array already holds one string before the call. Appending would leave two entries
// with the stale one first, so a size of 1 proves the replacement.
TEST_F(EngineTest, NameListReplacesWhatTheCallerListHeld) {
    AliRtcEngine& engine = start();
    alirtcstandin::setNameList("getCameraList", 1, {"i"}, {"n"});
    AliRtcDeviceList list;
    list.deviceNames.AddString("stale");
    engine.getCameraList(list);
    ASSERT_EQ(list.deviceNames.size(), 1);
    EXPECT_STREQ(list.deviceNames.at(0).c_str(), "n");
}

TEST_F(EngineTest, OnlineUsersAndUserInfoFillTheCallersRecords) {
    AliRtcEngine& engine = start();
    alirtcstandin::setOnlineUsers({"u1", "u2"});
    alirtcstandin::setUserInfo({{"displayName", "Ann"}, {"isOnline", "1"}});
    // The return value and the contents of the record are set separately: getUserInfo answers -5
    // here and must still fill in the dictionary.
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

// The same 1920 by 1080 is set in both cases, so only the flag can make the difference. Width and
// height start at 11 and 22, and with the flag off these must come back unchanged.
TEST_F(EngineTest, DesktopResolutionIsWrittenOnlyWhenAsked) {
    AliRtcEngine& engine = start();
    const struct {
        bool writes;
        int32_t expectedWidth, expectedHeight;
    } cases[] = {{false, 11, 22}, {true, 1920, 1080}};
    for (const auto& c : cases) {
        alirtcstandin::setDesktopResolution(c.writes, 1920, 1080);
        int width = 11, height = 22;
        engine.getDesktopResolution("a", "b", width, height);
        EXPECT_EQ(width, c.expectedWidth) << c.writes;
        EXPECT_EQ(height, c.expectedHeight) << c.writes;
    }
}

TEST_F(EngineTest, ScreenShareSourceIsTheOneSet) {
    AliRtcEngine& engine = start();
    AliRtcScreenSource initial = engine.getScreenShareSource();
    EXPECT_EQ(initial.eType, AliRtcScreenShareDesktop);
    EXPECT_STREQ(initial.sourceId.c_str(), "");
    EXPECT_STREQ(initial.sourceTitle.c_str(), "");
    // The type goes in as a plain number; 1 must come back as AliRtcScreenShareWindow, which
    // differs from the desktop type answered before anything was set.
    alirtcstandin::setScreenShareSource(1, "win:42", "Editor");
    AliRtcScreenSource set = engine.getScreenShareSource();
    EXPECT_EQ(set.eType, AliRtcScreenShareWindow);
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

// The engine's own setter and the control call change the same answer, so whichever ran last
// decides.
TEST_F(EngineTest, H5ModeAnswersWhatWasSetLast) {
    EXPECT_FALSE(AliRtcEngine::getH5CompatibleMode());
    AliRtcEngine::setH5CompatibleMode(true);
    EXPECT_TRUE(AliRtcEngine::getH5CompatibleMode());
    alirtcstandin::setBoolResult("AliRtcEngine::getH5CompatibleMode", false);
    EXPECT_FALSE(AliRtcEngine::getH5CompatibleMode());
}

// Two settings have to go at once: start() needs an engine again although giving one was switched
// off, and startPreview must answer 0, not 4.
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
    // A second request gives back the same engine but swaps the listener, so the event delivered
    // below must reach only the second one.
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
    // With no listener to call, deliver answers false and does not run the function, so no note
    // appears. The request for the engine is recorded all the same, as the last check shows.
    EXPECT_FALSE(alirtcstandin::deliver([](AliRtcEventListener& l) { l.onBye(1); }));
    EXPECT_TRUE(listener_.notes().empty());
    EXPECT_THAT(alirtcstandin::calls(), ElementsAre("AliRtcEngine::sharedInstance(listener, \"\")"));
}

}  // namespace
