// Mirelta driven from fuzzer bytes as ActionScript and the engine would
// drive it: native functions picked by name with any arguments, interleaved
// with engine notifications and draws into bitmaps of any shape. Each input starts without an engine and ends
// with destroy.
#include "alirtc_standin.h"
#include "as_values.h"
#include "bitmap_road.h"
#include "findings.h"
#include "fuzzed_extension.h"
#include "notifications.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Handed to checkRuntime after each step and after the final cleanup. PermormanceRecovery is
// spelled like the listener's onPermormanceRecovery, so correcting it here alone would break the
// match.
const std::set<std::string> kEventCodes = {"JoinChannelResult",
                                           "LeaveChannelResult",
                                           "PublishChangedNotify",
                                           "RemoteUserOnLineNotify",
                                           "RemoteUserOffLineNotify",
                                           "RemoteTrackAvailableNotify",
                                           "SubscribeChangedNotify",
                                           "NetworkQualityChanged",
                                           "Bye",
                                           "OccurWarning",
                                           "OccurError",
                                           "ExternalDeviceStateChange",
                                           "ConnectionLost",
                                           "TryToReconnect",
                                           "ConnectionRecovery",
                                           "UpdateRoleNotify",
                                           "RTCStats",
                                           "RTCLocalVideoStats",
                                           "RTCRemoteVideoStats",
                                           "PerformanceLow",
                                           "PermormanceRecovery",
                                           "AudioVolumeCallback",
                                           "LastmileDetectResultWithQuality",
                                           "MediaRecordEvent",
                                           "video"};

// Bounds the work of one input; bytes left after the last step are ignored.
constexpr size_t kMaxSteps = 48;
constexpr size_t kMaxArguments = 10;

// Null until LLVMFuzzerInitialize has run, which therefore has to come before the first input.
fuzzing::FuzzedExtension* mirelta = nullptr;

// A ByteArray that getVideoData filled holds whole ARGB pixels, alpha 255.
void checkDelivered(const airstandin::Ref& target, const std::vector<uint8_t>& before) {
    // Unchanged bytes count as nothing delivered, so a call that wrote nothing is not judged by
    // the pixel rules.
    if (!target || target->kind != airstandin::Kind::ByteArray || target->bytes == before) return;
    const std::vector<uint8_t>& argb = target->bytes;
    if (argb.size() % 4 != 0)
        fuzzing::finding("getVideoData delivered " + std::to_string(argb.size()) + " bytes");
    // Alpha is the fourth byte of each pixel, at 3, 7, 11 and so on, as a little-endian ARGB word
    // is laid out.
    for (size_t i = 3; i < argb.size(); i += 4) {
        if (argb[i] != 0xff) fuzzing::finding("getVideoData delivered a pixel whose alpha is not 255");
    }
}

void callAnyFunction(FuzzedDataProvider& in) {
    const std::string& name = mirelta->anyFunction(in);
    std::vector<airstandin::Ref> args = fuzzing::anyArguments(in, kMaxArguments);
    const airstandin::Ref target = args.empty() ? nullptr : args[0];
    // Copied before the call, since getVideoData changes the bytes of its first argument in place
    // and checkDelivered needs the old ones to compare.
    const std::vector<uint8_t> before = target ? target->bytes : std::vector<uint8_t>{};
    mirelta->call(name, args);
    if (name == "getVideoData") checkDelivered(target, before);
}

// The engine's answers for this input: lists whose count lies, texts of any
// bytes, no engine at all.
void setEngineAnswers(FuzzedDataProvider& in) {
    const char* const lists[] = {"getCameraList", "getAudioCaptures", "getAudioRenderers",
                                 "getScreenShareSourceInfo"};
    for (const char* list : lists) {
        if (!in.ConsumeBool()) continue;
        // titles takes its length from ids, so ids must be declared first; both hold zero to four
        // entries.
        std::vector<std::string> ids(in.ConsumeIntegralInRange<size_t>(0, 4)), titles(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            ids[i] = fuzzing::anyText(in, 12);
            titles[i] = fuzzing::anyText(in, 12);
        }
        // Half the time the count is honest; otherwise three ids may be announced with a negative
        // or huge count.
        const int64_t count = in.ConsumeBool() ? int64_t(ids.size()) : in.ConsumeIntegral<int64_t>();
        alirtcstandin::setNameList(list, count, ids, titles);
    }
    if (in.ConsumeBool()) alirtcstandin::setOnlineUsers({fuzzing::anyText(in, 12), fuzzing::anyText(in, 12)});
    if (in.ConsumeBool()) alirtcstandin::setUserInfo({{fuzzing::anyText(in, 8), fuzzing::anyText(in, 12)}});
    if (in.ConsumeBool())
        alirtcstandin::setDesktopResolution(in.ConsumeBool(), fuzzing::anyInt(in), fuzzing::anyInt(in));
    if (in.ConsumeBool()) {
        alirtcstandin::setScreenShareSource(fuzzing::anyInt(in), fuzzing::anyText(in, 12),
                                            fuzzing::anyText(in, 12));
    }
    if (in.ConsumeBool()) alirtcstandin::setTextResult("getCurrentCamera", fuzzing::anyText(in, 12));
    if (in.ConsumeBool()) alirtcstandin::setSdkVersion(fuzzing::anyText(in, 12));
    // Only the value 0 of eight withholds the engine. An exhausted provider returns the lower
    // bound, so an empty input runs without one.
    alirtcstandin::setGivesEngine(in.ConsumeIntegralInRange(0, 7) != 0);
}

// Back to the state of a freshly loaded library.
void endInput() {
    mirelta->call("destroy");
    mirelta->call("initRTCSdk", {airstandin::Value::fromBool(false), airstandin::Value::fromBool(false)});
    alirtcstandin::reset();
    // Repeated after reset, so that the choice made once in LLVMFuzzerInitialize holds for the
    // next input too.
    alirtcstandin::setSimulatedCall(false);
    // This last check covers what destroy and initRTCSdk themselves did.
    fuzzing::checkRuntime(mirelta->context(), kEventCodes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A function static is built once, on the first call, and lives until the process exits, so
    // the pointer stays valid for all inputs.
    static fuzzing::FuzzedExtension extension("Mirelta");
    mirelta = &extension;
    // The inputs drive the engine: a joinChannel plays no call of its own.
    alirtcstandin::setSimulatedCall(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The order and range of the Consume calls give saved inputs their meaning; adding or moving
    // one changes what an existing corpus file does.
    FuzzedDataProvider in(data, size);
    setEngineAnswers(in);
    // A step may begin with too few bytes left; its remaining choices then fall to their lower
    // bounds, and the loop ends after it.
    for (size_t step = 0; step < kMaxSteps && in.remaining_bytes() > 0; ++step) {
        // Values 2 and 3 share the default, so plain function calls get two of the five picks.
        switch (in.ConsumeIntegralInRange(0, 4)) {
            case 0:
                mirelta->call("sharedInstance", {airstandin::Value::fromString(fuzzing::anyText(in, 12))});
                break;
            case 1: fuzzing::deliverAnyNotification(in); break;
            case 4: fuzzing::drawIntoAnyBitmap(*mirelta, in); break;
            default: callAnyFunction(in); break;
        }
        // Checked after each step, so that a broken rule shows up at the step that caused it and
        // not at the end of the input.
        fuzzing::checkRuntime(mirelta->context(), kEventCodes);
    }
    endInput();
    return 0;
}
