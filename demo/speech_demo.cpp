// An application that transcribes a recording: one request, the audio in
// chunks of a tenth of a second, every event printed as it arrives.
#include "speech_demo.h"

#include "ane_loader.h"
#include "event_log.h"
#include "nls_standin.h"
#include "wav_reader.h"

#include <cstdio>
#include <cstring>

using namespace aneloader;

int runSpeechDemo(const SpeechDemoOptions& options) {
    std::string error;
    const PcmAudio audio = readMonoPcm16(options.wavPath, error);
    // Failure is told by the empty samples, not by the error text. Returning here also means the
    // loop below has at least one chunk to send.
    if (audio.samples.empty()) {
        std::fprintf(stderr, "cannot read %s: %s\n", options.wavPath.c_str(), error.c_str());
        return 1;
    }
    std::printf("\n== Quillora: %s, %d Hz, %.2f s\n", options.wavPath.c_str(), audio.sampleRate,
                static_cast<double>(audio.samples.size()) / audio.sampleRate);

    Extension quillora(libraryPath("Quillora"), "QuilloraExtInitializer", "QuilloraExtFinalizer");
    quillora.initialize();
    nlsstandin::setVoiceActivitySimulation(true);

    quillora.call("setDebug", {Bool(false)});
    Ref created =
        quillora.call("createNlsTranscriberSyncRequest",
                      {Str(options.appKey), Str(options.token), Str("pcm"), Int(audio.sampleRate), Bool(true),
                       Bool(true), Bool(true), Str(""), Str(""), Int(options.maxSentenceSilenceMs)});
    // The result may be null, so it is tested before its value is read. A refusal is only printed:
    // the chunks are still sent, and their results decide the exit status.
    std::printf("\ncreateNlsTranscriberSyncRequest -> %s\n", created && created->boolean ? "true" : "false");

    // 16000 Hz and 100 ms give 1600 samples, or 3200 bytes. The cast makes the product a size_t,
    // and the loop steps by this count, so it has to be above 0.
    const size_t chunkSamples = static_cast<size_t>(audio.sampleRate) * options.chunkMs / 1000;
    size_t chunks = 0;
    int failures = 0;
    for (size_t at = 0; at < audio.samples.size(); at += chunkSamples) {
        // The last chunk may be shorter: 4000 samples in steps of 1600 go out as 1600, 1600 and
        // 800.
        const size_t count = std::min(chunkSamples, audio.samples.size() - at);
        const bool first = at == 0;
        const bool last = at + count >= audio.samples.size();
        // Two bytes for each 16-bit sample, copied in the machine's own byte order.
        std::vector<uint8_t> bytes(count * 2);
        std::memcpy(bytes.data(), audio.samples.data() + at, bytes.size());
        // The SDK's positions: 0 the first chunk, 1 a middle one, 2 the last.
        Ref result =
            quillora.call("sendSyncAudio", {Bytes(std::move(bytes)), Int(static_cast<int32_t>(count * 2)),
                                            Int(first  ? 0
                                                : last ? 2
                                                       : 1),
                                            Bool(false)});
        ++chunks;
        // A missing result, one that is not an int and a negative int all count as failures;
        // sending goes on with the next chunk.
        if (!result || result->kind != airstandin::Kind::Int || result->intValue < 0) ++failures;
        // Taken after each chunk, so the events print while the recording is still being sent.
        for (const auto& event : airstandin::takeEvents()) printEvent("Quillora", event);
        std::fflush(stdout);
    }
    quillora.call("disposeTranscriberSyncRequest");
    std::printf("\n== Quillora summary: %zu chunks of %d ms sent, %d failed\n", chunks, options.chunkMs,
                failures);
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
