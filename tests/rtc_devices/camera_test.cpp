// The camera commands, and the name-list conversion that the camera and
// audio device lists share.
#include "devices_fixture.h"

#include <cstdint>
#include <limits>

namespace devices {
namespace {

using alirtcstandin::setBoolResult;
using alirtcstandin::setIntResult;
using alirtcstandin::setNameList;
using alirtcstandin::setTextResult;

// The answer without an engine differs by command and has to be kept as it is for ActionScript:
// getCurrentCamera, setCurrentCamera and setBeautyEffect answer no object, the others Boolean
// false. That includes getCameraList, which answers false here and not an empty array.
// setBeautyEffect has no entry line, hence its null. The texts given for ints and levels would
// print conversion failures if they were read before the engine check.
TEST_F(DevicesTest, CameraCommandsWithoutAnEngine) {
    expectAllWithoutEngine({
        {"setVideoProfile", {Str("x"), Str("y")}, "setVideoProfile", "Boolean false"},
        {"setLocalViewConfig", {Str("x")}, "setLocalViewConfig", "Boolean false"},
        {"muteLocalCamera", {Bool(true), Str("x")}, "muteLocalCamera", "Boolean false"},
        {"getCameraList", {}, "getCameraList", "Boolean false"},
        {"getCurrentCamera", {}, "getCurrentCamera", "no object"},
        {"setCurrentCamera", {Int(1)}, "setCurrentCamera", "no object"},
        {"isCameraOn", {}, "isCameraOn", "Boolean false"},
        {"setBeautyEffect", {Bool(true), Str("x"), Str("y")}, nullptr, "no object"},
        {"startPreview", {}, "startPreview", "Boolean false"},
        {"stopPreview", {}, "stopPreview", "Boolean false"},
    });
}

// Status 0 from the engine becomes Boolean true and any other tested value, positive or negative,
// becomes false. The setters that name no engine answer still expect true. The setBeautyEffect
// cases depend on the build: with the operation present, 0.1 reaches the engine as a float and is
// recorded as 0.100000001, while the printed line rounds it to 0.100000. Without it, the refusal
// shows in the quiet run and is absent from the diagnostics run after it, so the off-then-on order
// of expectWithEngine is part of what that case expects.
TEST_F(DevicesTest, CameraCommandsWithAnEngine) {
    // Kept once because the same line ends both the quiet and the diagnostics output of the first
    // case.
    const std::string profile2 = line("   AliRtcVideoProfile= 2");
    // Profiles 2 and 17 pass, 18 and -1 are refused. The profile line comes before the check, so a
    // refused number is printed twice: once as the profile and once in the refusal, in that order.
    // Moving the check ahead of the print would break the refused cases although their answers
    // stayed the same.
    const std::vector<EngineCase> cases = {
        // The profile line is printed with diagnostics off too.
        {"setVideoProfile",
         {Int(2), Int(1)},
         {},
         {"setVideoProfile(2, 1)"},
         "Boolean true",
         profile2,
         entry("setVideoProfile") + profile2},
        {"setVideoProfile",
         {Int(17), Int(0)},
         {},
         {"setVideoProfile(17, 0)"},
         "Boolean true",
         line("   AliRtcVideoProfile= 17"),
         entry("setVideoProfile") + line("   AliRtcVideoProfile= 17")},
        // A profile the SDK does not define reaches it as no call at all.
        {"setVideoProfile",
         {Int(18), Int(1)},
         {},
         {},
         "Boolean false",
         line("   AliRtcVideoProfile= 18") +
             line("setVideoProfile: 18 is not a value the engine SDK defines"),
         entry("setVideoProfile") + line("   AliRtcVideoProfile= 18") +
             line("setVideoProfile: 18 is not a value the engine SDK defines")},
        {"setVideoProfile",
         {Int(-1), Int(1)},
         {},
         {},
         "Boolean false",
         line("   AliRtcVideoProfile= -1") +
             line("setVideoProfile: -1 is not a value the engine SDK defines"),
         entry("setVideoProfile") + line("   AliRtcVideoProfile= -1") +
             line("setVideoProfile: -1 is not a value the engine SDK defines")},
        {"setLocalViewConfig",
         {Int(3)},
         [] { setIntResult("setLocalViewConfig", 0); },
         {"setLocalViewConfig(canvas{default}, 3)"},
         "Boolean true",
         "",
         entry("setLocalViewConfig")},
        {"setLocalViewConfig",
         {Int(3)},
         [] { setIntResult("setLocalViewConfig", 7); },
         {"setLocalViewConfig(canvas{default}, 3)"},
         "Boolean false",
         "",
         entry("setLocalViewConfig")},
        {"muteLocalCamera",
         {Bool(true), Int(1)},
         [] { setIntResult("muteLocalCamera", 0); },
         {"muteLocalCamera(true, 1)"},
         "Boolean true",
         "",
         entry("muteLocalCamera")},
        {"muteLocalCamera",
         {Bool(false), Int(2)},
         [] { setIntResult("muteLocalCamera", -1); },
         {"muteLocalCamera(false, 2)"},
         "Boolean false",
         "",
         entry("muteLocalCamera")},
        {"getCameraList",
         {},
         [] {
             // The ids and names differ on purpose: the answer and the printed lines must hold
             // "Front" and "USB 2.0", so a command that returned the ids would fail.
             setNameList("getCameraList", 2, {"id0", "id1"}, {"Front", "USB 2.0"});
         },
         {"getCameraList(out)"},
         "Array[String \"Front\", String \"USB 2.0\"]",
         "",
         entry("getCameraList") + line("Front") + line("USB 2.0")},
        {"getCameraList",
         {},
         [] { setNameList("getCameraList", 0, {}, {}); },
         {"getCameraList(out)"},
         "Array[]",
         "",
         entry("getCameraList")},
        {"getCurrentCamera",
         {},
         [] { setTextResult("getCurrentCamera", "USB 2.0"); },
         {"getCurrentCamera()"},
         "String \"USB 2.0\"",
         "",
         entry("getCurrentCamera")},
        {"getCurrentCamera",
         {},
         [] { setTextResult("getCurrentCamera", ""); },
         {"getCurrentCamera()"},
         "String \"\"",
         "",
         entry("getCurrentCamera")},
        {"setCurrentCamera",
         {Str("Front cam")},
         {},
         {"setCurrentCamera(\"Front cam\")"},
         "Boolean true",
         "",
         entry("setCurrentCamera")},
        // The engine gets a zero-terminated text: it ends at the first zero byte.
        {"setCurrentCamera",
         {Str(std::string("ab\0cd", 5))},
         {},
         {"setCurrentCamera(\"ab\")"},
         "Boolean true",
         "",
         entry("setCurrentCamera")},
        {"isCameraOn",
         {},
         [] { setBoolResult("isCameraOn", true); },
         {"isCameraOn()"},
         "Boolean true",
         "",
         entry("isCameraOn")},
        {"isCameraOn",
         {},
         [] { setBoolResult("isCameraOn", false); },
         {"isCameraOn()"},
         "Boolean false",
         "",
         entry("isCameraOn")},
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
        // No entry line; the levels as the engine's floats, printed with six decimals.
        {"setBeautyEffect",
         {Bool(true), Num(0.5), Num(0.25)},
         {},
         {"setBeautyEffect(true, 0.5, 0.25)"},
         "Boolean true",
         "",
         line("setBeautyEffect    0.500000 =  0.250000")},
        {"setBeautyEffect",
         {Bool(false), Num(0.1), Int(2)},
         [] { setIntResult("setBeautyEffect", 5); },
         {"setBeautyEffect(false, 0.100000001, 2)"},
         "Boolean false",
         "",
         line("setBeautyEffect    0.100000 =  2.000000")},
#else
        // The SDK has no such operation: the answer of its refusal, and a
        // line saying so the first time only (diagnostics off runs first).
        {"setBeautyEffect",
         {Bool(true), Num(0.5), Num(0.25)},
         {},
         {},
         "Boolean false",
         line("setBeautyEffect: this engine SDK has no such operation"),
         line("setBeautyEffect    0.500000 =  0.250000")},
#endif
        {"startPreview",
         {},
         [] { setIntResult("startPreview", 0); },
         {"startPreview()"},
         "Boolean true",
         "",
         entry("startPreview")},
        {"startPreview",
         {},
         [] { setIntResult("startPreview", 1); },
         {"startPreview()"},
         "Boolean false",
         "",
         entry("startPreview")},
        {"stopPreview",
         {},
         [] { setIntResult("stopPreview", 0); },
         {"stopPreview()"},
         "Boolean true",
         "",
         entry("stopPreview")},
        {"stopPreview",
         {},
         [] { setIntResult("stopPreview", -3); },
         {"stopPreview()"},
         "Boolean false",
         "",
         entry("stopPreview")},
    };
    // startEngine is called anew for each case, but both diagnostics runs of a case share one
    // engine.
    for (const EngineCase& c : cases) expectWithEngine(c);
}

// The three commands that take a track must treat it alike: 0 to 3 reach the engine unchanged,
// anything else tried here is refused before a call. Diagnostics are not switched on in this test,
// so no entry lines are expected and the texts are the quiet ones.
TEST_F(DevicesTest, CameraTrackArgumentsGoThroughTheVideoTrackSelector) {
    startEngine("me");
    struct Case {
        int32_t track;
        int32_t passed;
    };
    // The calls are taken at the end of each round, which empties the record; without that, the
    // next round would also see these three calls and the exact match would fail.
    for (int32_t track : {0, 1, 2, 3}) {
        SCOPED_TRACE(track);
        const std::string passed = std::to_string(track);
        Ref result;
        EXPECT_EQ(output("setVideoProfile", {Int(1), Int(track)}, &result), line("   AliRtcVideoProfile= 1"));
        EXPECT_EQ(show(result), "Boolean true");
        EXPECT_EQ(output("setLocalViewConfig", {Int(track)}), "");
        EXPECT_EQ(output("muteLocalCamera", {Bool(true), Int(track)}), "");
        // ElementsAre checks number and order as well as text, so an extra engine call by one of
        // the commands would fail here.
        EXPECT_THAT(takeCalls(), ElementsAre("setVideoProfile(1, " + passed + ")",
                                             "setLocalViewConfig(canvas{default}, " + passed + ")",
                                             "muteLocalCamera(true, " + passed + ")"));
    }
    // Any other value is no track of the SDK's (its -1 is an end marker):
    // nothing is called, and each command answers false.
    for (int32_t track : {4, -1, -2, std::numeric_limits<int32_t>::min()}) {
        SCOPED_TRACE(track);
        // Builds the refusal line for the current track, which it reads by reference; the text
        // differs between commands in the name alone.
        const auto refusal = [&](const std::string& command) {
            return line(command + ": " + std::to_string(track) + " is not a value the engine SDK defines");
        };
        Ref result;
        // Profile 1 is a defined value, so the refusal can come only from the track. The profile
        // line is still printed first, as the track is checked after it.
        EXPECT_EQ(output("setVideoProfile", {Int(1), Int(track)}, &result),
                  line("   AliRtcVideoProfile= 1") + refusal("setVideoProfile"));
        EXPECT_EQ(show(result), "Boolean false");
        EXPECT_EQ(output("setLocalViewConfig", {Int(track)}, &result), refusal("setLocalViewConfig"));
        EXPECT_EQ(show(result), "Boolean false");
        EXPECT_EQ(output("muteLocalCamera", {Bool(true), Int(track)}, &result), refusal("muteLocalCamera"));
        EXPECT_EQ(show(result), "Boolean false");
        // Checked once for all three commands: a call made by any of them would still be in the
        // record.
        EXPECT_THAT(takeCalls(), IsEmpty());
    }
}

// Defaults stand in for what could not be read, and the command goes on. Num(1.5) becomes 0 and
// not 1, and Str("0.5") is not parsed as a number, so both levels of setBeautyEffect fail: one for
// its kind, one for being missing. Str("true") counts as false without a line; the one failure in
// that case belongs to the missing track.
TEST_F(DevicesTest, CameraArgumentsThatDoNotConvertOrAreMissing) {
    // The expected order is entry line, then failures, then the command's own lines: the arguments
    // are all read before the profile or level line is printed. In a build without the beauty
    // operation the failures also precede the refusal, so the arguments are read even though
    // nothing can be called.
    const std::vector<EngineCase> cases = {
        {"setVideoProfile",
         {},
         {},
         {"setVideoProfile(0, 0)"},
         "Boolean true",
         kIntFailed + kIntFailed + line("   AliRtcVideoProfile= 0"),
         entry("setVideoProfile") + kIntFailed + kIntFailed + line("   AliRtcVideoProfile= 0")},
        {"setLocalViewConfig",
         {Num(1.5)},
         {},
         {"setLocalViewConfig(canvas{default}, 0)"},
         "Boolean true",
         kIntFailed,
         entry("setLocalViewConfig") + kIntFailed},
        // A Boolean that is none counts as false, silently.
        {"muteLocalCamera",
         {Str("true")},
         {},
         {"muteLocalCamera(false, 0)"},
         "Boolean true",
         kIntFailed,
         entry("muteLocalCamera") + kIntFailed},
        {"setCurrentCamera",
         {Int(3)},
         {},
         {"setCurrentCamera(\"\")"},
         "Boolean true",
         kTextFailed,
         entry("setCurrentCamera") + kTextFailed},
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
        {"setBeautyEffect",
         {Bool(true), Str("0.5")},
         {},
         {"setBeautyEffect(true, 0, 0)"},
         "Boolean true",
         kDoubleFailed + kDoubleFailed,
         kDoubleFailed + kDoubleFailed + line("setBeautyEffect    0.000000 =  0.000000")},
#else
        {"setBeautyEffect",
         {Bool(true), Str("0.5")},
         {},
         {},
         "Boolean false",
         kDoubleFailed + kDoubleFailed + line("setBeautyEffect: this engine SDK has no such operation"),
         kDoubleFailed + kDoubleFailed + line("setBeautyEffect    0.000000 =  0.000000")},
#endif
    };
    for (const EngineCase& c : cases) expectWithEngine(c);
}

// Shared by the camera list and both audio device lists.
TEST_F(DevicesTest, NameListsHoldOnlyTheEntriesTheEngineStored) {
    struct Case {
        const char* what;
        // The number the engine reports, which need not match the names stored. It is 64 bits wide
        // so that a count beyond 32 bits can be given.
        int64_t count;
        std::vector<std::string> names;
        std::string answer;
        // The name lines without an entry line, since that depends on the command; the loop below
        // puts it in front.
        std::string namesPrinted;
    };
    // The list length is the smaller of count and stored names, with a negative count taken as
    // none: 1 of two gives A, 3 of two gives A and B, -1 gives an empty array. The large count is
    // 2^32 + 1, which cut to 32 bits would be 1 and lose B, so it must be compared at full width.
    // An empty name is still an element and still prints its line.
    const std::vector<Case> cases = {
        {"count below the stored entries", 1, {"A", "B"}, "Array[String \"A\"]", line("A")},
        {"count above the stored entries",
         3,
         {"A", "B"},
         "Array[String \"A\", String \"B\"]",
         line("A") + line("B")},
        {"negative count", -1, {"A"}, "Array[]", ""},
        {"count beyond 32 bits",
         (int64_t{1} << 32) + 1,
         {"A", "B"},
         "Array[String \"A\", String \"B\"]",
         line("A") + line("B")},
        {"names that are UTF-8 and empty",
         3,
         {"\xe6\x91\x84\xe5\x83\x8f", "", "a b"},
         "Array[String \"\xe6\x91\x84\xe5\x83\x8f\", String \"\", String \"a b\"]",
         line("\xe6\x91\x84\xe5\x83\x8f") + line("") + line("a b")},
    };
    struct Command {
        const char* name;
        // True where the command prints an entry line with diagnostics on, which of these three
        // getCameraList alone does.
        bool entryLine;
    };
    const std::vector<Command> commands = {
        {"getCameraList", true}, {"getAudioCaptures", false}, {"getAudioRenderers", false}};
    startEngine("me");
    for (const Command& command : commands) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(command.name) + ", " + c.what);
            // The ids are never read: leave fewer of them than names.
            setNameList(command.name, c.count, {}, c.names);
            // The names are set once, before this loop, and both runs must give the same answer:
            // diagnostics change what is printed, not the list.
            for (bool on : {true, false}) {
                diagnostics(on);
                Ref result;
                const std::string printed = command.entryLine ? entry(command.name) : "";
                EXPECT_EQ(output(command.name, {}, &result), on ? printed + c.namesPrinted : "");
                EXPECT_EQ(show(result), c.answer);
                EXPECT_THAT(takeCalls(), ElementsAre(std::string(command.name) + "(out)"));
            }
        }
    }
}

// Without a count of the engine's, a list is empty whatever the arrays hold:
// the engine is handed a count of 0.
TEST_F(DevicesTest, ListsWhoseCountTheEngineDoesNotWriteAreEmpty) {
    struct Case {
        const char* command;
        std::vector<Ref> args;
        // The expected record shows the count the command passed in, which must be 0 before the
        // engine touches it.
        const char* call;
    };
    // The screen share list belongs here as well, since it too hands the engine a count to fill
    // in.
    const std::vector<Case> cases = {
        {"getCameraList", {}, "getCameraList(out{count=0})"},
        {"getAudioCaptures", {}, "getAudioCaptures(out{count=0})"},
        {"getAudioRenderers", {}, "getAudioRenderers(out{count=0})"},
        {"getScreenShareSourceInfo", {Int(1)}, "getScreenShareSourceInfo(1, out{count=0})"},
    };
    startEngine("me");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Two names are stored but the count is left alone, so a command that passed in some other
        // starting count, or went by the stored names, would answer with a list that is not empty.
        alirtcstandin::setNameListLeavingCount(c.command, {"id0", "id1"}, {"A", "B"});
        Ref result;
        EXPECT_EQ(output(c.command, c.args, &result), "");
        EXPECT_EQ(show(result), "Array[]");
        EXPECT_THAT(takeCalls(), ElementsAre(c.call));
    }
}

}  // namespace
}  // namespace devices
