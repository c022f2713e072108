// Quillora driven from fuzzer bytes: its five native functions with any
// arguments, while the speech SDK queues recognition events of every type
// with any text. Each input ends with the request given back.
#include "as_values.h"
#include "findings.h"
#include "fuzzed_extension.h"
#include "nls_standin.h"
#include "wintext.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

const std::set<std::string> kEventCodes = {
    "TaskFailed",  "TranscriptionStarted",   "SentenceBegin", "TranscriptionResultChanged",
    "SentenceEnd", "TranscriptionCompleted", "Close"};

// Caps one input's work: the loop stops after 32 steps even when bytes are left over.
constexpr size_t kMaxSteps = 32;
constexpr size_t kMaxArguments = 12;

// Set once by LLVMFuzzerInitialize, before the first input, and not owned here. The same extension
// serves all inputs, so state that a call leaves behind reaches the next input unless endInput
// puts it back.
fuzzing::FuzzedExtension* quillora = nullptr;

double anyConfidence(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return in.ConsumeFloatingPoint<double>();
    const double edges[] = {
        0.0, -0.0, 1.0, 0.5, 1e300, -1e-300, 1.0 / 3.0, __builtin_nan(""), __builtin_inf(), -__builtin_inf()};
    return edges[in.ConsumeIntegralInRange<size_t>(0, std::size(edges) - 1)];
}

void queueAnyEvents(FuzzedDataProvider& in) {
    std::vector<AlibabaNls::NlsEvent> events;
    const size_t count = in.ConsumeIntegralInRange<size_t>(0, 5);
    for (size_t i = 0; i < count; ++i) {
        const int type = in.ConsumeBool() ? in.ConsumeIntegralInRange(-1, 15) : fuzzing::anyInt(in);
        const std::string taskId = fuzzing::anyText(in, 16);
        const std::string result = fuzzing::anyText(in, 96);
        events.emplace_back(type, taskId.c_str(), result.c_str(), fuzzing::anyInt(in), fuzzing::anyInt(in),
                            fuzzing::anyInt(in), anyConfidence(in));
    }
    nlsstandin::queueEvents(std::move(events));
}

void callAnyFunction(FuzzedDataProvider& in) {
    quillora->call(quillora->anyFunction(in), fuzzing::anyArguments(in, kMaxArguments));
}

// A chunk as callers really send one, so that the paths behind a
// well-formed sendSyncAudio are reached often.
void sendChunk(FuzzedDataProvider& in) {
    std::vector<uint8_t> audio = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 640));
    const int32_t byteCount = in.ConsumeBool() ? int32_t(audio.size()) : fuzzing::anyInt(in);
    quillora->call("sendSyncAudio",
                   {airstandin::Value::newByteArray(std::move(audio)), airstandin::Value::fromInt(byteCount),
                    airstandin::Value::fromInt(in.ConsumeIntegralInRange(-1, 3)),
                    airstandin::Value::fromBool(in.ConsumeBool())});
}

void endInput() {
    quillora->call("disposeTranscriberSyncRequest");
    quillora->call("setDebug", {airstandin::Value::fromBool(false)});
    if (nlsstandin::liveRequests() != 0) fuzzing::finding("a request was never given back to the SDK");
    if (nlsstandin::misuse() != 0) fuzzing::finding("a released or unknown request was used");
    nlsstandin::reset();
    nlsstandin::setRecording(false);
    nlsstandin::setVoiceActivitySimulation(false);
    fuzzing::checkRuntime(quillora->context(), kEventCodes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static fuzzing::FuzzedExtension extension("Quillora");
    quillora = &extension;
    nlsstandin::setRecording(false);
    // The inputs say what the SDK answers: it hears no voice of its own.
    nlsstandin::setVoiceActivitySimulation(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
#ifndef _WIN32
    // The recognition text is read in the system's ANSI code page.
    wintextSetAnsiCodePage(in.ConsumeBool() ? 936 : 1252);
#endif
    nlsstandin::setCreateFails(in.ConsumeIntegralInRange(0, 7) == 0);
    nlsstandin::setSendResult(fuzzing::anyInt(in));
    for (size_t step = 0; step < kMaxSteps && in.remaining_bytes() > 0; ++step) {
        switch (in.ConsumeIntegralInRange(0, 4)) {
            case 0: queueAnyEvents(in); break;
            case 1: sendChunk(in); break;
            case 2:
                nlsstandin::setCreateFails(in.ConsumeIntegralInRange(0, 3) == 0);
                callAnyFunction(in);
                break;
            default: callAnyFunction(in); break;
        }
        fuzzing::checkRuntime(quillora->context(), kEventCodes);
    }
    endInput();
    return 0;
}
