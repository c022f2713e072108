// Entries made to fail partway, by running them again and again with the
// extension's own allocations failing from the first one on, then from the
// second, and so on, until a run makes no more than it was allowed.
#pragma once

#include "ane_loader.h"
#include "failing_new_control.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace failing {

using aneloader::Bool;
using aneloader::Bytes;
using aneloader::Int;
using aneloader::Ref;
using aneloader::StdoutCapture;
using aneloader::Str;

// The failing allocator of an extension built with failing_new.cpp.
class FailingNew {
public:
    explicit FailingNew(const aneloader::Extension& extension)
        : failFrom_(reinterpret_cast<failingnew::FailFrom>(extension.exported(failingnew::kFailFrom))),
          counted_(reinterpret_cast<failingnew::Counted>(extension.exported(failingnew::kCounted))) {}

    // Runs `attempt` once with allocation 1 and every later one failing, once
    // with allocation 2 on, ..., and last once with them all succeeding;
    // `check(failed)` looks at each run right after it. Answers the number of
    // runs that failed, so that a case can tell that it reached the edge.
    int sweep(const std::function<void()>& attempt, const std::function<void(bool failed)>& check) {
        for (uint64_t nth = 1; nth <= kMostAllocations; ++nth) {
            SCOPED_TRACE("allocations failing from number " + std::to_string(nth));
            failFrom_(nth);
            attempt();
            const bool failed = counted_() >= nth;
            failFrom_(0);
            check(failed);
            if (!failed) return static_cast<int>(nth - 1);
        }
        ADD_FAILURE() << "still allocating after " << kMostAllocations << " allocations";
        return static_cast<int>(kMostAllocations);
    }

    // The allocator's controls themselves, for a case the sweep cannot
    // drive: allocations failing from the nth on (0: none), and the count
    // since then.
    void failFrom(uint64_t nth) { failFrom_(nth); }
    uint64_t counted() const { return counted_(); }

private:
    static constexpr uint64_t kMostAllocations = 2000;
    failingnew::FailFrom failFrom_;
    failingnew::Counted counted_;
};

// An extension fixture that loads the test build of that extension and
// drives its failing allocator.
template <typename ExtensionFixture>
class FailingNewTest : public ExtensionFixture {
protected:
    explicit FailingNewTest(std::string library) : ExtensionFixture(std::move(library)) {}

    void SetUp() override {
        ExtensionFixture::SetUp();
        failingNew_ = std::make_unique<FailingNew>(this->ext());
    }

    FailingNew& failingNew() { return *failingNew_; }

private:
    std::unique_ptr<FailingNew> failingNew_;
};

// An exception from an SDK stand-in reaches the extension only where both
// share one unwinder: not between two 32-bit Windows DLLs that each carry
// their own static copy of the DWARF unwinder, as these mingw builds do.
inline bool sdkExceptionsReachTheExtension() {
#if defined(_WIN32) && !defined(_WIN64)
    return false;
#else
    return true;
#endif
}

// A text long enough to be kept on the heap by every standard library.
inline std::string longText(const std::string& stem) { return stem + std::string(40, 'x'); }

}  // namespace failing
