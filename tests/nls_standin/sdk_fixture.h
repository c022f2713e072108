// A fresh speech SDK stand-in for each test, with helpers to make requests.
#pragma once

#include "nls_standin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nlstest {

using AlibabaNls::AUDIO_FIRST;
using AlibabaNls::AUDIO_LAST;
using AlibabaNls::AUDIO_MIDDLE;
using AlibabaNls::NlsClient;
using AlibabaNls::NlsEvent;
using AlibabaNls::SpeechTranscriberSyncRequest;
using EventQueue = std::queue<NlsEvent>;

// The name of an event type, the same whatever numbers a release gives.
inline std::string typeName(int type) {
    switch (type) {
        case NlsEvent::TaskFailed: return "TaskFailed";
        case NlsEvent::TranscriptionStarted: return "TranscriptionStarted";
        case NlsEvent::SentenceBegin: return "SentenceBegin";
        case NlsEvent::TranscriptionResultChanged: return "TranscriptionResultChanged";
        case NlsEvent::SentenceEnd: return "SentenceEnd";
        case NlsEvent::TranscriptionCompleted: return "TranscriptionCompleted";
        case NlsEvent::Close: return "Close";
        default: return std::to_string(type);
    }
}

class NlsSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        nlsstandin::reset();
        nlsstandin::setVoiceActivitySimulation(false);  // the tests that want it turn it on
    }
    void TearDown() override { nlsstandin::reset(); }

    // A request made through the client, with the record of making it cleared.
    static SpeechTranscriberSyncRequest* newRequest() {
        SpeechTranscriberSyncRequest* request = NlsClient::getInstance(true)->createTranscriberSyncRequest();
        nlsstandin::clearCalls();
        return request;
    }

    // The SDK takes a char* and only reads through it.
    static int send(SpeechTranscriberSyncRequest* request, const uint8_t* data, int size,
                    AlibabaNls::AudioDataStatus status, bool flag = false) {
        return request->sendSyncAudio(reinterpret_cast<char*>(const_cast<uint8_t*>(data)), size, status,
                                      flag);
    }
    static int send(SpeechTranscriberSyncRequest* request, const std::vector<uint8_t>& data,
                    AlibabaNls::AudioDataStatus status) {
        return send(request, data.data(), static_cast<int>(data.size()), status);
    }

    // The types a drain gives now, by name; TaskFailed with its status.
    static std::vector<std::string> drainTypes(SpeechTranscriberSyncRequest* request) {
        EventQueue queue;
        request->getTranscriberResult(&queue);
        std::vector<std::string> types;
        for (NlsEvent& e : drain(queue)) {
            const int type = static_cast<int>(e.getMsgType());
            types.push_back(typeName(type) +
                            (type == NlsEvent::TaskFailed ? " " + std::to_string(e.getStausCode()) : ""));
        }
        return types;
    }

    static std::vector<NlsEvent> drain(EventQueue& queue) {
        std::vector<NlsEvent> out;
        while (!queue.empty()) {
            out.push_back(queue.front());
            queue.pop();
        }
        return out;
    }
};

}  // namespace nlstest
