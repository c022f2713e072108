// A fresh speech SDK stand-in for each test, with helpers to make requests.
#pragma once

#include "nls_standin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nlstest {

using AlibabaNls::NlsClient;
using AlibabaNls::NlsEvent;
using AlibabaNls::SpeechTranscriberSyncRequest;
using EventQueue = std::queue<NlsEvent, std::deque<NlsEvent>>;

class NlsSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        nlsstandin::reset();
        nlsstandin::setVoiceActivitySimulation(false);  // the tests that want it turn it on
    }
    void TearDown() override { nlsstandin::reset(); }

    // A request made through the client, with the record of making it cleared.
    static SpeechTranscriberSyncRequest* newRequest() {
        SpeechTranscriberSyncRequest* request =
            NlsClient::getInstance(true)->createTranscriberSyncRequest();
        nlsstandin::clearCalls();
        return request;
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
