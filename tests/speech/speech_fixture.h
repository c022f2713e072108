// Quillora loaded afresh for each test, with helpers for the calls that most
// tests make and for reading what the speech SDK stand-in recorded.
#pragma once

#include "quillora_fixture.h"
#include "speech/commands/send_failures.h"

#include <string>
#include <vector>

namespace speech {

using aneloader::Bool;
using aneloader::Bytes;
using aneloader::Int;
using aneloader::IsBool;
using aneloader::IsInt;
using aneloader::Null;
using aneloader::Ref;
using aneloader::StdoutCapture;
using aneloader::Str;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The library's own failure answers of sendSyncAudio.
constexpr int32_t kNoRequest = kSendNoRequest;
constexpr int32_t kBadAudio = kSendBadAudio;

class SpeechTest : public aneloader::QuilloraTest {
protected:
    // Calls quietly and returns the result.
    Ref quiet(const std::string& name, const std::vector<Ref>& args = {}) {
        StdoutCapture capture;
        return call(name, args);
    }

    void debug(bool on) { quiet("setDebug", {Bool(on)}); }

    static std::vector<Ref> requestArgs(const std::string& customizationId = "",
                                        const std::string& vocabularyId = "") {
        return {Str("key"),  Str("tok"), Str("pcm"),           Int(16000),        Bool(true),
                Bool(false), Bool(true), Str(customizationId), Str(vocabularyId), Int(800)};
    }

    // Makes and configures a request, then forgets the record of doing so.
    void holdRequest() {
        ASSERT_THAT(quiet("createNlsTranscriberSyncRequest", requestArgs()), IsBool(true));
        nlsstandin::clearCalls();
    }

    // Also starts its task with a first chunk, and forgets that too.
    void holdRunningRequest() {
        holdRequest();
        ASSERT_THAT(quiet("sendSyncAudio", {Bytes({0, 0}), Int(2), Int(0), Bool(false)}), IsInt(2));
        nlsstandin::clearCalls();
        aneloader::QuilloraTest::takeEvents();
    }

    static std::vector<std::string> takeCalls() {
        std::vector<std::string> calls = nlsstandin::calls();
        nlsstandin::clearCalls();
        return calls;
    }

    // A middle chunk unless told otherwise (with the SDK's values: 0 the
    // first chunk, 1 a middle one, 2 the last).
    Ref send(Ref audio, int32_t byteCount, int32_t position = 1, bool flag = false) {
        return quiet("sendSyncAudio", {std::move(audio), Int(byteCount), Int(position), Bool(flag)});
    }
};

}  // namespace speech
