// Every listener operation: the line it prints (whatever the diagnostics
// flag) and the status event it raises, byte for byte.
#include "events_fixture.h"

#include <climits>

namespace events {
namespace {

// Runs a table of listener notifications through one parameterized test. Each entry pairs a
// callable that invokes one listener operation with the exact text expected on standard output and
// the events expected afterwards. The test delivers the callable, compares the captured text, then
// compares what raised() returns, so the two effects are checked separately: an entry may expect a
// line without an event, an event without a line, both or neither. Two further tests leave the
// table and cover a run after initRTCSdk and deliveries from several threads.
struct NotificationCase {
    const char* name;
    Notify notify;
    std::string line;            // what the listener prints
    std::vector<Raised> raised;  // empty: no event
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of NotificationCase. Without it, a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const NotificationCase& c, std::ostream* os) { *os << c.name; }

using S = AliRtc::String;

// The table is a local static, built on the first call, so it does not depend on the order in
// which globals are initialized. The returned reference stays valid until the program ends.
const std::vector<NotificationCase>& notificationCases() {
    // In the expected lines the dash before a number is a separator, so -5 shows up as "--5". Only
    // the onJoinChannelResult lines end in a newline; the others stop right after their text, and
    // the comparison is exact.
    static const std::vector<NotificationCase> cases = {
        {"JoinChannelResult",
         [](AliRtcEventListener& l) { l.onJoinChannelResult(0); },
         "\n onJoinChannelResult-0\n",
         {{"JoinChannelResult", "0"}}},
        {"JoinChannelResultMostNegative",
         [](AliRtcEventListener& l) { l.onJoinChannelResult(INT32_MIN); },
         "\n onJoinChannelResult--2147483648\n",
         {{"JoinChannelResult", "-2147483648"}}},
        {"LeaveChannelResult",
         [](AliRtcEventListener& l) { l.onLeaveChannelResult(-5); },
         "\n onLeaveChannelResult--5",
         {{"LeaveChannelResult", "-5"}}},
        {"PublishChangedTrue",
         [](AliRtcEventListener& l) { l.onPublishChangedNotify(-3, true); },
         "\n onPublishChangedNotify--3",
         {{"PublishChangedNotify", "-3||1"}}},
        {"PublishChangedFalse",
         [](AliRtcEventListener& l) { l.onPublishChangedNotify(7, false); },
         "\n onPublishChangedNotify-7",
         {{"PublishChangedNotify", "7||0"}}},
        {"RemoteUserOnLine",
         [](AliRtcEventListener& l) { l.onRemoteUserOnLineNotify(S("u7")); },
         "\n onRemoteUserOnLineNotify-u7",
         {{"RemoteUserOnLineNotify", "u7"}}},
        {"RemoteUserOffLine",
         [](AliRtcEventListener& l) { l.onRemoteUserOffLineNotify(S("u7")); },
         "\n onRemoteUserOffLineNotify-u7",
         {{"RemoteUserOffLineNotify", "u7"}}},
        {"RemoteTrackAvailable",
         [](AliRtcEventListener& l) {
             // The two tracks have different values, 1 and 2, so swapping them in the payload
             // would fail. The printed line names the user alone.
             l.onRemoteTrackAvailableNotify(S("u7"), AliRtcAudioTrackMic, AliRtcVideoTrackScreen);
         },
         "\n onRemoteTrackAvailableNotify-u7",
         {{"RemoteTrackAvailableNotify", "u7||1||2"}}},
        // The release's end marker has the bits of -1.
        {"RemoteTrackAvailableEmptyUser",
         [](AliRtcEventListener& l) {
             // An empty user keeps its place: the payload starts with "||", so the tracks are
             // still the second and third fields.
             l.onRemoteTrackAvailableNotify(S(""), AliRtcAudioTrackNo, AliRtcVideoTrackEnd);
         },
         "\n onRemoteTrackAvailableNotify-",
         {{"RemoteTrackAvailableNotify", "||0||-1"}}},
        {"SubscribeChangedUserWithSeparator",
         [](AliRtcEventListener& l) {
             // The separator is not escaped inside a user id. Splitting "a||b||-1||3" at "||"
             // gives four pieces instead of three, and only the last two have a fixed position,
             // counted from the end.
             l.onSubscribeChangedNotify(S("a||b"), AliRtcAudioTrackEnd, AliRtcVideoTrackBoth);
         },
         "\n onSubscribeChangedNotify-a||b",
         {{"SubscribeChangedNotify", "a||b||-1||3"}}},
        {"NetworkQualityChanged",
         [](AliRtcEventListener& l) {
             // The id is given as raw bytes outside ASCII, which have to reach the payload
             // unchanged. This operation raises an event but prints nothing.
             l.onNetworkQualityChanged(S("\xe7\x94\xa8"), AliRtcNetworkQualityDisconnect,
                                       AliRtcNetworkQualityUnknow);
         },
         "",
         {{"NetworkQualityChanged", "\xe7\x94\xa8||5||6"}}},
        {"Bye", [](AliRtcEventListener& l) { l.onBye(2); }, "\n onBye-2", {{"Bye", "2"}}},
        {"OccurWarning",
         [](AliRtcEventListener& l) { l.onOccurWarning(INT32_MAX); },
         "\n onOccurWarning-2147483647",
         {{"OccurWarning", "2147483647"}}},
        {"OccurError",
         [](AliRtcEventListener& l) { l.onOccurError(-1); },
         "\n onOccurError--1",
         {{"OccurError", "-1"}}},
        {"FirstRemoteVideoFrameDrawn",
         [](AliRtcEventListener& l) { l.onFirstRemoteVideoFrameDrawn(S("u7"), AliRtcVideoTrackCamera); },
         "",
         {}},
        {"ExternalDeviceStateChange",
         [](AliRtcEventListener& l) {
             // Another silent operation that raises an event; the space in the id is kept as it
             // is.
             l.onExternalDeviceStateChange(S("cam 1"), AliRtcExternalDeviceRemove);
         },
         "",
         {{"ExternalDeviceStateChange", "cam 1||1"}}},
        {"FirstPacketSent",
         [](AliRtcEventListener& l) { l.onFirstPacketSent(AliRtcAudioTrackMic, AliRtcVideoTrackCamera); },
         "",
         {}},
        {"FirstPacketReceived",
         [](AliRtcEventListener& l) { l.onFirstPacketReceived(AliRtcAudioTrackMic, AliRtcVideoTrackBoth); },
         "",
         {}},
        {"ConnectionLost",
         [](AliRtcEventListener& l) { l.onConnectionLost(); },
         "\n onConnectionLost",
         {{"ConnectionLost", "event"}}},
        {"TryToReconnect",
         [](AliRtcEventListener& l) { l.onTryToReconnect(); },
         "\n onTryToReconnect",
         {{"TryToReconnect", "event"}}},
        {"ConnectionRecovery",
         [](AliRtcEventListener& l) { l.onConnectionRecovery(); },
         "\n onConnectionRecovery",
         {{"ConnectionRecovery", "event"}}},
        {"VideoRenderData",
         [](AliRtcEventListener& l) {
             // Four bytes hold the single pixel of a 1 by 1 picture. The array lives until the
             // lambda returns, so it outlasts the call that receives it.
             unsigned char argb[4] = {};
             l.onVideoRenderData(S("u7"), AliRtcVideoTrackCamera, argb, 1, 1, false);
         },
         "",
         {}},
        {"UpdateRoleNotify",
         [](AliRtcEventListener& l) {
             // The old role comes first in both the line and the payload. The spacing in the line,
             // two blanks before oldRole and four before newRole, is part of the comparison.
             l.onUpdateRoleNotify(AliRtcClientRoleLive, AliRtcClientRoleInteractive);
         },
         "\n onUpdateRoleNotify  oldRole:1    newRole:0",
         {{"UpdateRoleNotify", "1||0"}}},
        {"PerformanceLow",
         [](AliRtcEventListener& l) { l.onPerformanceLow(); },
         "\n onPerformanceLow",
         {{"PerformanceLow", "event"}}},
        {"PermormanceRecovery",
         [](AliRtcEventListener& l) { l.onPermormanceRecovery(); },
         "\n onPermormanceRecovery",
         {{"PermormanceRecovery", "event"}}},
        {"AudioSampleCallback",
         [](AliRtcEventListener& l) { l.onAudioSampleCallback(AliRtcAudiosourceSub, nullptr); },
         "\n onAudioSampleCallback",
         {}},
        {"LastmileDetectResult",
         [](AliRtcEventListener& l) { l.onLastmileDetectResultWithQuality(AliRtcNetworkQualityBad); },
         "\n onLastmileDetectResultWithQuality",
         {{"LastmileDetectResultWithQuality", "3"}}},
        {"MediaRecordEvent",
         [](AliRtcEventListener& l) { l.onMediaRecordEvent(4, S("a.mp4")); },
         "\n onMediaRecordEvent",
         {{"MediaRecordEvent", "4||a.mp4"}}},
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
        {"RemoteAudioStats",
         [](AliRtcEventListener& l) {
             // This and the other cases up to the #endif exist only with the macro defined. None
             // of them expects an event, and only onMediaExtensionMsgReceived expects a line.
             tagAliRtcRemoteAudioStats stats{S("u7"), 1, 2, 3};
             l.onRTCRemoteAudioStats(stats);
         },
         "",
         {}},
        {"AudioDeviceRecordLevel", [](AliRtcEventListener& l) { l.onAudioDeviceRecordLevel(9); }, "", {}},
        {"AudioDevicePlayoutLevel", [](AliRtcEventListener& l) { l.onAudioDevicePlayoutLevel(9); }, "", {}},
        {"AudioDevicePlayoutEnd", [](AliRtcEventListener& l) { l.onAudioDevicePlayoutEnd(); }, "", {}},
        {"MediaExtensionMsgReceived",
         [](AliRtcEventListener& l) { l.onMediaExtensionMsgReceived(1, 2, 3); },
         "\n onMediaExtensionMsgReceived",
         {}},
        {"ConnectionStatusChange",
         [](AliRtcEventListener& l) {
             // A failed status is expected to stay silent here, whereas onConnectionLost,
             // onTryToReconnect and onConnectionRecovery each print and raise an event with the
             // payload "event".
             l.onConnectionStatusChange(AliRtcConnectionStatusFailed,
                                        AliRtcConnectionChangedNetworkInterrupted);
         },
         "",
         {}},
#endif
    };
    return cases;
}

// EventsTest supplies the engine and the helpers, while WithParamInterface adds GetParam(), which
// TEST_P needs on a fixture that is not itself parameterized.
class ListenerEventsTest : public EventsTest, public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(ListenerEventsTest, PrintsItsLineAndRaisesItsEvent) {
    const NotificationCase& c = GetParam();
    // The delivery has to come first, since raised() can only report events that have already been
    // sent.
    EXPECT_EQ(deliverAndCapture(c.notify), c.line);
    // Comparing whole vectors also checks the number of events, so a duplicate fails, and an empty
    // expectation proves that nothing was raised.
    EXPECT_EQ(raised(), c.raised);
}

// The case name becomes the end of the test name, as in
// EveryOperation/ListenerEventsTest.PrintsItsLineAndRaisesItsEvent/Bye. GoogleTest requires these
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryOperation, ListenerEventsTest, ::testing::ValuesIn(notificationCases()),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(EventsTest, LinesArePrintedWithDiagnosticsOn) {
    {
        // The block swallows whatever initRTCSdk prints and ends the capture before
        // deliverAndCapture takes its own, so the comparison sees the notification's line alone.
        aneloader::StdoutCapture quiet;
        call("initRTCSdk", {aneloader::Bool(true), aneloader::Bool(false)});
    }
    EXPECT_EQ(deliverAndCapture([](AliRtcEventListener& l) { l.onBye(1); }), "\n onBye-1");
    EXPECT_EQ(raised(), (std::vector<Raised>{{"Bye", "1"}}));
}

TEST_F(EventsTest, NotificationsFromSdkThreadsReachTheContext) {
    for (int t = 0; t < 3; ++t) {
        // The lambda runs later on another thread, so it copies t; a reference would see the
        // loop's changes or a variable that is gone.
        alirtcstandin::deliverOnThread(t, [t](AliRtcEventListener& l) { l.onOccurError(t); });
    }
    {
        aneloader::StdoutCapture quiet;
        // Waiting has to precede raised(), or an event still under way on one of the threads could
        // be missed.
        alirtcstandin::waitIdle();
    }
    // The three threads run independently, so their events may arrive in any order; only the set
    // is fixed.
    EXPECT_THAT(raised(),
                ::testing::UnorderedElementsAre(Raised{"OccurError", "0"}, Raised{"OccurError", "1"},
                                                Raised{"OccurError", "2"}));
}

}  // namespace
}  // namespace events
