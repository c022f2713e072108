// The audio device and volume commands.
#include "devices_fixture.h"

namespace devices {
namespace {

using alirtcstandin::setBoolResult;
using alirtcstandin::setIntResult;
using alirtcstandin::setNameList;
using alirtcstandin::setTextResult;

// The arguments are picked so that reading them would show: Str("x") where an int is wanted, or
// Int(1) where a text is, prints a conversion failure, and the expected output has no room for
// one. A pass therefore means the engine check comes before the arguments are read. The third
// field names the entry line and is null for commands that print none, so muteLocalMic prints just
// the "RTC not init" line in both diagnostics modes. The table runs before an engine exists and
// again after destroy.
TEST_F(DevicesTest, AudioCommandsWithoutAnEngineAnswerNoObject) {
    expectAllWithoutEngine({
        {"setAudioOnlyMode", {Bool(true)}, nullptr, "no object"},
        {"isAudioOnly", {}, nullptr, "no object"},
        {"muteLocalMic", {Bool(true), Str("x")}, nullptr, "no object"},
        {"getAudioCaptures", {}, nullptr, "no object"},
        {"getCurrentAudioCapture", {}, "getCurrentAudioCapture", "no object"},
        {"setCurrentAudioCapture", {Int(1)}, "setCurrentAudioCapture", "no object"},
        {"getAudioRenderers", {}, nullptr, "no object"},
        {"getCurrentAudioRenderer", {}, "getCurrentAudioRenderer", "no object"},
        {"setCurrentAudioRenderer", {Int(1)}, "setCurrentAudioRenderer", "no object"},
        {"setRecordingVolume", {Str("x")}, "setRecordingVolume", "no object"},
        {"setPlayoutVolume", {Str("x")}, "setPlayoutVolume", "no object"},
        {"setSubscribeAudioNumChannel", {Str("x")}, "setSubscribeAudioNumChannel", "no object"},
        {"setSubscribeAudioSampleRate", {Str("x")}, "setSubscribeAudioSampleRate", "no object"},
        {"setVolumeCallbackIntervalMs", {Str("x"), Str("y"), Str("z")}, "setVolumeCallbackIntervalMs",
         "no object"},
    });
}

// Engine statuses reach ActionScript in two ways. setAudioOnlyMode and setVolumeCallbackIntervalMs
// hand the int on, so -2 is answered as int -2. muteLocalMic and the two volume setters turn it
// into a Boolean that is true for 0 alone: 4, 1 and -1 come back as false, so a positive status is
// no success. Volumes are not range-checked by the command: 500 and -1 reach the engine, and its
// status decides the answer. Modes, channel numbers and sample rates are checked before the engine
// is called.
TEST_F(DevicesTest, AudioCommandsWithAnEngine) {
    // The last two texts of a case are the output with diagnostics off and on. An entry line
    // belongs in the second alone, while a refusal line belongs in both, after the entry line
    // where the command has one. The empty call list of a refused case is an expectation too:
    // expectWithEngine compares it, so a call that slipped through would fail the case.
    const std::vector<EngineCase> cases = {
        // The engine's status itself, as an int.
        {"setAudioOnlyMode", {Bool(true)}, [] { setIntResult("setAudioOnlyMode", -1); },
         {"setAudioOnlyMode(true)"}, "int -1", "", ""},
        {"setAudioOnlyMode", {Bool(false)}, [] { setIntResult("setAudioOnlyMode", 0); },
         {"setAudioOnlyMode(false)"}, "int 0", "", ""},
        {"isAudioOnly", {}, [] { setBoolResult("isAudioOnly", true); }, {"isAudioOnly()"}, "Boolean true", "",
         ""},
        // The modes the SDK defines pass; its count (3) and any other value
        // is no call, and the refusal's answer.
        {"muteLocalMic", {Bool(true), Int(2)}, [] { setIntResult("muteLocalMic", 0); },
         {"muteLocalMic(true, 2)"}, "Boolean true", "", ""},
        {"muteLocalMic", {Bool(false), Int(0)}, [] { setIntResult("muteLocalMic", 4); },
         {"muteLocalMic(false, 0)"}, "Boolean false", "", ""},
        {"muteLocalMic", {Bool(true), Int(3)}, {}, {}, "Boolean false",
         line("muteLocalMic: 3 is not a value the engine SDK defines"),
         line("muteLocalMic: 3 is not a value the engine SDK defines")},
        {"muteLocalMic", {Bool(false), Int(-9)}, {}, {}, "Boolean false",
         line("muteLocalMic: -9 is not a value the engine SDK defines"),
         line("muteLocalMic: -9 is not a value the engine SDK defines")},
        // No entry line, but one line per device name.
        {"getAudioCaptures", {}, [] { setNameList("getAudioCaptures", 2, {"m0", "m1"}, {"Mic", "Headset"}); },
         {"getAudioCaptures(out)"}, "Array[String \"Mic\", String \"Headset\"]", "",
         line("Mic") + line("Headset")},
        {"getAudioRenderers", {}, [] { setNameList("getAudioRenderers", 0, {}, {}); },
         {"getAudioRenderers(out)"}, "Array[]", "", ""},
        {"getAudioRenderers", {}, [] { setNameList("getAudioRenderers", 1, {"s"}, {"Speakers"}); },
         {"getAudioRenderers(out)"}, "Array[String \"Speakers\"]", "", line("Speakers")},
        {"getCurrentAudioCapture", {}, [] { setTextResult("getCurrentAudioCapture", "Headset"); },
         {"getCurrentAudioCapture()"}, "String \"Headset\"", "", entry("getCurrentAudioCapture")},
        {"setCurrentAudioCapture", {Str("Mic \xe9\xba\xa6")}, {},
         {"setCurrentAudioCapture(\"Mic \\xe9\\xba\\xa6\")"}, "Boolean true", "",
         entry("setCurrentAudioCapture")},
        {"getCurrentAudioRenderer", {}, [] { setTextResult("getCurrentAudioRenderer", "Speakers"); },
         {"getCurrentAudioRenderer()"}, "String \"Speakers\"", "", entry("getCurrentAudioRenderer")},
        {"setCurrentAudioRenderer", {Str("Speakers")}, {}, {"setCurrentAudioRenderer(\"Speakers\")"},
         "Boolean true", "", entry("setCurrentAudioRenderer")},
        {"setRecordingVolume", {Int(80)}, [] { setIntResult("setRecordingVolume", 0); },
         {"setRecordingVolume(80)"}, "Boolean true", "", entry("setRecordingVolume")},
        {"setRecordingVolume", {Int(500)}, [] { setIntResult("setRecordingVolume", -1); },
         {"setRecordingVolume(500)"}, "Boolean false", "", entry("setRecordingVolume")},
        {"setPlayoutVolume", {Int(0)}, [] { setIntResult("setPlayoutVolume", 0); }, {"setPlayoutVolume(0)"},
         "Boolean true", "", entry("setPlayoutVolume")},
        {"setPlayoutVolume", {Int(-1)}, [] { setIntResult("setPlayoutVolume", 1); }, {"setPlayoutVolume(-1)"},
         "Boolean false", "", entry("setPlayoutVolume")},
        {"setSubscribeAudioNumChannel", {Int(1)}, {}, {"setSubscribeAudioNumChannel(1)"}, "Boolean true", "",
         entry("setSubscribeAudioNumChannel")},
        {"setSubscribeAudioNumChannel", {Int(2)}, {}, {}, "Boolean false",
         line("setSubscribeAudioNumChannel: 2 is not a value the engine SDK defines"),
         entry("setSubscribeAudioNumChannel") + line("setSubscribeAudioNumChannel: 2 is not a value the engine SDK defines")},
        // The SDK's numbering of rates (6 is 48 kHz), not the rate itself.
        {"setSubscribeAudioSampleRate", {Int(6)}, {}, {"setSubscribeAudioSampleRate(6)"},
         "Boolean true", "", entry("setSubscribeAudioSampleRate")},
        {"setSubscribeAudioSampleRate", {Int(48000)}, {}, {}, "Boolean false",
         line("setSubscribeAudioSampleRate: 48000 is not a value the engine SDK defines"),
         entry("setSubscribeAudioSampleRate") + line("setSubscribeAudioSampleRate: 48000 is not a value the engine SDK defines")},
        {"setVolumeCallbackIntervalMs", {Int(300), Int(3), Int(1)},
         [] { setIntResult("setVolumeCallbackIntervalMs", -2); }, {"setVolumeCallbackIntervalMs(300, 3, 1)"},
         "int -2", "", entry("setVolumeCallbackIntervalMs")},
    };
    // Each case calls startEngine and then runs twice, diagnostics off first. The engine's answer
    // is set again before each run and the calls are taken after it, so both runs are held to the
    // same call list.
    for (const EngineCase& c : cases) expectWithEngine(c);
}

// An argument that is missing or of the wrong kind does not stop the command: an int becomes 0, a
// text becomes empty, a Boolean becomes false, and the engine is still called. Num(0.5) is not
// quietly cut to an int; it fails as a missing argument does and prints the failure.
TEST_F(DevicesTest, AudioArgumentsThatDoNotConvertOrAreMissing) {
    // One failure line is expected per int or text that could not be read, in both diagnostics
    // modes and after any entry line. setVolumeCallbackIntervalMs with 300 alone gives two, for
    // its second and third arguments, and calls the engine with (300, 0, 0). The missing Boolean
    // of setAudioOnlyMode prints nothing. The 0 put in for muteLocalMic's mode is itself a defined
    // mode, so the check on modes lets it pass.
    const std::vector<EngineCase> cases = {
        {"setAudioOnlyMode", {}, {}, {"setAudioOnlyMode(false)"}, "int 0", "", ""},
        {"muteLocalMic", {Bool(true)}, {}, {"muteLocalMic(true, 0)"}, "Boolean true", kIntFailed, kIntFailed},
        {"setCurrentAudioCapture", {Num(1)}, {}, {"setCurrentAudioCapture(\"\")"}, "Boolean true",
         kTextFailed, entry("setCurrentAudioCapture") + kTextFailed},
        {"setCurrentAudioRenderer", {}, {}, {"setCurrentAudioRenderer(\"\")"}, "Boolean true", kTextFailed,
         entry("setCurrentAudioRenderer") + kTextFailed},
        {"setRecordingVolume", {Num(0.5)}, {}, {"setRecordingVolume(0)"}, "Boolean true", kIntFailed,
         entry("setRecordingVolume") + kIntFailed},
        {"setVolumeCallbackIntervalMs", {Int(300)}, {}, {"setVolumeCallbackIntervalMs(300, 0, 0)"}, "int 0",
         kIntFailed + kIntFailed, entry("setVolumeCallbackIntervalMs") + kIntFailed + kIntFailed},
    };
    for (const EngineCase& c : cases) expectWithEngine(c);
}

}  // namespace
}  // namespace devices
