#include "nls_sdk.h"
#include "sdk_state.h"

#include <new>

namespace AlibabaNls {

using nlsstandin::state;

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
    // Storage that SdkState frees itself (see released there); the request
    // holds nothing that its destructor would release.
    auto* request = new (::operator new(sizeof(SpeechTranscriberSyncRequest))) SpeechTranscriberSyncRequest;
    request->id_ = s.nextId++;
    nlsstandin::RequestState& entry = s.live[request];
    entry.id = request->id_;
    s.record("NlsClient::createTranscriberSyncRequest() -> #" + std::to_string(entry.id));
    return request;
}

void NlsClient::releaseTranscriberSyncRequest(SpeechTranscriberSyncRequest* request) {
    auto& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    nlsstandin::RequestState* entry = s.find(request);
    s.record("NlsClient::releaseTranscriberSyncRequest(" + nlsstandin::requestName(entry) + ")");
    if (entry == nullptr) {
        ++s.misuse;
        return;
    }
    // A running task is stopped first, which blocks; every event still on
    // its way or pending goes with the request, unread.
    const int blockMs = entry->task == nlsstandin::Task::Running ? s.blocking.releaseMs : 0;
    s.inFlight -= entry->flying.size();
    s.live.erase(request);
    // Undriven, nobody asks about stale requests: the storage goes back at once.
    if (s.driven) {
        s.released.push_back(request);
    } else {
        ::operator delete(request);
    }
    lock.unlock();
    nlsstandin::blockFor(blockMs);
}

}  // namespace AlibabaNls
