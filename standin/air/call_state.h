// Which threads are inside a runtime call, the handles each call gave out,
// and the ByteArray or BitmapData a thread holds. Handles are opaque tokens looked up in a
// table, never dereferenced and never reused.
#pragma once

#include "air_standin.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace airstandin::detail {

// A fresh token for a handle or a context; never handed out twice.
uintptr_t newToken();

// The contexts and kept events of holds(), from the events' own state.
void eventHolds(Holds& h);

struct ThreadCalls;

// Admission of one runtime call: holds the state lock for the call's
// duration and checks the thread and acquisition rules (counting a broken
// one). Proceed only when result() is FRE_OK.
class Gate {
public:
    enum class Mode { Normal, Release };
    explicit Gate(const char* call, Mode mode = Mode::Normal);
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    FREResult result() const { return result_; }

    // The value behind a handle. The null FREObject is ActionScript null.
    // A handle that is not valid now gives FRE_INVALID_OBJECT, counted.
    FREResult resolve(FREObject object, Ref& value);

    // A new handle for `value`, valid until the innermost call returns.
    FREObject issue(Ref value);

    // Counts a broken rule of this call and hands back `code`.
    FREResult broken(FREResult code, const std::string& what);

    // The ByteArray or BitmapData this thread holds (nullptr when none).
    Value* held() const;
    void hold(Value* value);
    void releaseHeld();

    // A held BitmapData's pixels are lent in a block of their own, freed at
    // the release, so that a use after it is one the sanitizers see; only
    // the invalidated rectangles go back into the storage.
    uint32_t* lendPixels();
    void invalidate(uint32_t x, uint32_t y, uint32_t width, uint32_t height);

    // Lets the lock go for the rest of the call (before running
    // ActionScript that may call the runtime).
    void unlock() { lock_.unlock(); }

private:
    std::unique_lock<std::mutex> lock_;
    const char* call_;
    ThreadCalls* thread_ = nullptr;
    FREResult result_ = FRE_OK;
};

// The shared null value for the null FREObject.
const Ref& nullValue();

}  // namespace airstandin::detail
