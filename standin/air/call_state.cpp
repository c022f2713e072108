#include "call_state.h"

#include "violations.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_map>

namespace airstandin {
namespace detail {

namespace {

constexpr uintptr_t kFirstToken = 0x10000;
constexpr uintptr_t kTokenStep = 0x10;
// The step is added before a token is given out, so the first one is 0x10010 and kFirstToken
// itself is never issued.
std::atomic<uintptr_t> lastToken{kFirstToken};

}  // namespace

struct Frame {
    std::vector<uintptr_t> handles;  // given out during this call
};

struct Rect {
    uint32_t x, y, width, height;
};

struct ThreadCalls {
    std::vector<Frame> frames;
    Value* held = nullptr;             // the acquired ByteArray or BitmapData
    size_t heldFrame = 0;              // index of the frame that acquired it
    std::unique_ptr<uint32_t[]> lent;  // a held BitmapData's pixels
    std::vector<Rect> invalidated;
};

namespace {

const char* heldWhat(const Value& v) { return v.kind == Kind::BitmapData ? "BitmapData" : "ByteArray"; }

// Back into the storage, the invalidated rectangles of what was lent.
void returnPixels(ThreadCalls& calls) {
    if (calls.lent) {
        Bitmap& b = calls.held->bitmap;
        for (const Rect& r : calls.invalidated) {
            for (uint32_t row = r.y; row < r.y + r.height; ++row) {
                const size_t first = size_t(row) * b.lineStride32 + r.x;
                std::copy(calls.lent.get() + first, calls.lent.get() + first + r.width,
                          b.storage.begin() + first);
            }
        }
    }
    calls.lent.reset();
    calls.invalidated.clear();
}

struct State {
    std::mutex mutex;
    std::unordered_map<std::thread::id, ThreadCalls> threads;
    std::unordered_map<uintptr_t, Ref> handles;
};

State& state() {
    static State* s = new State;  // outlives every static destructor
    return *s;
}

// Tells an expired token from an invented one. After two tokens, 0x10020 passes, 0x10028 is off
// the step and 0x10030 is beyond the last.
bool everIssued(uintptr_t token) {
    return token > kFirstToken && token % kTokenStep == 0 &&
           token <= lastToken.load(std::memory_order_relaxed);
}

// Registers a handle in the innermost frame of `calls`; state lock held.
FREObject issueIn(ThreadCalls& calls, Ref value) {
    const uintptr_t token = newToken();
    state().handles.emplace(token, std::move(value));
    calls.frames.back().handles.push_back(token);
    return reinterpret_cast<FREObject>(token);
}

// The caller must hold the state lock.
ThreadCalls* runningCall() {
    auto it = state().threads.find(std::this_thread::get_id());
    if (it == state().threads.end() || it->second.frames.empty()) return nullptr;
    return &it->second;
}

}  // namespace

// fetch_add returns the old value, so the step is added again to get this caller's token. Being
// atomic, it gives two threads different tokens.
uintptr_t newToken() { return lastToken.fetch_add(kTokenStep, std::memory_order_relaxed) + kTokenStep; }

const Ref& nullValue() {
    static const Ref* v = new Ref(Value::null());
    return *v;
}

Gate::Gate(const char* call, Mode mode) : lock_(state().mutex), call_(call) {
    thread_ = runningCall();
    if (thread_ == nullptr) {
        result_ = broken(FRE_WRONG_THREAD, "called on a thread with no running native-function call");
        return;
    }
    if (thread_->held != nullptr && mode != Mode::Release) {
        result_ = broken(FRE_ILLEGAL_STATE,
                         std::string("called while a ") + heldWhat(*thread_->held) + " is acquired");
    }
}

// Leaves result_ alone, so a caller can pass FRE_OK to count a broken rule and still carry on.
FREResult Gate::broken(FREResult code, const std::string& what) {
    recordViolation(call_, what);
    return code;
}

FREResult Gate::resolve(FREObject object, Ref& value) {
    if (object == nullptr) {
        value = nullValue();
        return FRE_OK;
    }
    const auto token = reinterpret_cast<uintptr_t>(object);
    auto it = state().handles.find(token);
    if (it == state().handles.end()) {
        return broken(FRE_INVALID_OBJECT, everIssued(token)
                                              ? "FREObject used after the call that made it returned"
                                              : "FREObject that the runtime never gave out");
    }
    value = it->second;
    return FRE_OK;
}

// Needs a Gate whose result() is FRE_OK: thread_ is null when no call is running on this thread.
FREObject Gate::issue(Ref value) { return issueIn(*thread_, std::move(value)); }

Value* Gate::held() const { return thread_->held; }

void Gate::hold(Value* value) {
    thread_->held = value;
    thread_->heldFrame = thread_->frames.size() - 1;
}

void Gate::releaseHeld() {
    returnPixels(*thread_);
    thread_->held = nullptr;
}

uint32_t* Gate::lendPixels() {
    std::vector<uint32_t>& storage = thread_->held->bitmap.storage;
    if (thread_->held->bitmap.lentDirectly) return storage.data();
    thread_->lent.reset(new uint32_t[storage.size() + 1]);
    std::copy(storage.begin(), storage.end(), thread_->lent.get());
    return thread_->lent.get();
}

void Gate::invalidate(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
    const Bitmap& b = thread_->held->bitmap;
    // The image's rows y .. y + height - 1, as they lie in the storage.
    const uint32_t top = b.invertedY ? b.height - y - height : y;
    thread_->invalidated.push_back(Rect{x, top, width, height});
}

namespace {

void enterCall() {
    std::lock_guard<std::mutex> lock(state().mutex);
    // The first call on a thread creates its entry; a nested call adds another frame on top.
    state().threads[std::this_thread::get_id()].frames.emplace_back();
}

void leaveCall() {
    std::vector<Ref> dying;  // destroyed after the lock is let go
    std::lock_guard<std::mutex> lock(state().mutex);
    auto it = state().threads.find(std::this_thread::get_id());
    if (it == state().threads.end() || it->second.frames.empty()) return;
    ThreadCalls& calls = it->second;
    Frame& frame = calls.frames.back();
    dying.reserve(frame.handles.size());
    for (uintptr_t token : frame.handles) {
        auto h = state().handles.find(token);
        if (h != state().handles.end()) {
            dying.push_back(std::move(h->second));
            state().handles.erase(h);
        }
    }
    if (calls.held != nullptr && calls.heldFrame == calls.frames.size() - 1) {
        const bool bitmap = calls.held->kind == Kind::BitmapData;
        recordViolation(
            bitmap ? "FREAcquireBitmapData2" : "FREAcquireByteArray",
            std::string(heldWhat(*calls.held)) + " still acquired when the native-function call returned");
        calls.lent.reset();  // nothing of it reaches the storage
        calls.invalidated.clear();
        calls.held = nullptr;
    }
    calls.frames.pop_back();
    if (calls.frames.empty()) state().threads.erase(it);
}

// Ties the frame to a scope, so it is also removed when the body throws.
struct CallScope {
    CallScope() { enterCall(); }
    ~CallScope() { leaveCall(); }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
};

}  // namespace
}  // namespace detail

void runAsCall(const std::function<void()>& body) {
    detail::CallScope scope;
    body();
}

Holds holds() {
    Holds h;
    {
        std::lock_guard<std::mutex> lock(detail::state().mutex);
        h.objects = detail::state().handles.size();
        for (const auto& thread : detail::state().threads) {
            if (thread.second.held != nullptr) h.acquired++;
            if (thread.second.lent) h.lent++;
        }
    }
    detail::eventHolds(h);
    return h;
}

FREObject handleFor(const Ref& value) {
    if (!value) return nullptr;
    detail::Gate gate("airsim::handleFor");  // the name its violation lines carry
    if (gate.result() != FRE_OK) return nullptr;
    return gate.issue(value);
}

// Unlike Gate::resolve, an unknown handle gives an empty Ref and counts no violation.
Ref valueOf(FREObject object) {
    if (object == nullptr) return nullptr;
    std::lock_guard<std::mutex> lock(detail::state().mutex);
    auto it = detail::state().handles.find(reinterpret_cast<uintptr_t>(object));
    return it == detail::state().handles.end() ? nullptr : it->second;
}

Ref call(FREFunction function, FREContext ctx, void* functionData, const std::vector<Ref>& args) {
    Ref result;
    runAsCall([&] {
        // Exactly args.size() entries, so that reading past them is caught.
        std::unique_ptr<FREObject[]> argv(new FREObject[args.size()]);
        {
            // The lock ends with this block, before the function runs: the function's own runtime
            // calls take the same mutex, which is not recursive, and would block forever.
            std::lock_guard<std::mutex> lock(detail::state().mutex);
            detail::ThreadCalls* calls = detail::runningCall();
            for (size_t i = 0; i < args.size(); ++i) {
                argv[i] = args[i] ? detail::issueIn(*calls, args[i]) : nullptr;
            }
        }
        FREObject returned = function(ctx, functionData, static_cast<uint32_t>(args.size()), argv.get());
        if (returned == nullptr) return;
        // Must be looked up inside the call, since the handle leaves the table when the frame
        // does. An empty result thus means null or an invalid handle.
        result = valueOf(returned);
        if (!result) {
            detail::recordViolation("native function", "returned an FREObject that is not valid");
        }
    });
    return result;
}

}  // namespace airstandin
