#include "nls_sdk.h"
#include "sim_state.h"

namespace AlibabaNls {

using nlssim::state;

NlsClient::NlsClient() = default;
NlsClient::~NlsClient() = default;

NlsClient* NlsClient::getInstance(bool sslInitial) {
    static NlsClient* const client = new NlsClient;
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.record(std::string("NlsClient::getInstance(") + (sslInitial ? "true" : "false") + ")");
    return client;
}

SpeechTranscriberSyncRequest* NlsClient::createTranscriberSyncRequest() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.createFails) {
        s.record("NlsClient::createTranscriberSyncRequest() -> null");
        return nullptr;
    }
    // Requests are never freed, so a released one's address is never
    // handed out again and calls through it stay recognisably stale.
    auto* request = new SpeechTranscriberSyncRequest;
    static std::vector<SpeechTranscriberSyncRequest*>* const made =
        new std::vector<SpeechTranscriberSyncRequest*>;
    made->push_back(request);
    request->id_ = s.nextId++;
    nlssim::RequestState& entry = s.live[request];
    entry.id = request->id_;
    s.record("NlsClient::createTranscriberSyncRequest() -> #" + std::to_string(entry.id));
    return request;
}

void NlsClient::releaseTranscriberSyncRequest(SpeechTranscriberSyncRequest* request) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    nlssim::RequestState* entry = s.find(request);
    s.record("NlsClient::releaseTranscriberSyncRequest(" + nlssim::requestName(entry) + ")");
    if (entry == nullptr) {
        ++s.misuse;
        return;
    }
    s.live.erase(request);
}

}  // namespace AlibabaNls
