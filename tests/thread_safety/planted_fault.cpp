// Compiled by the thread-safety check only, never built: with FAULT set it
// breaks one rule the annotations state, and the check passes only when
// clang refuses it for that; without, it must compile clean, so that the
// refusal is the fault's.
//   FAULT=1  a field read without the mutex that guards it
//   FAULT=2  data of the runtime's thread read where no check was made
#include "thread_annotations.h"
#include "thread_check.h"

namespace {

class Kept {
public:
    int read() {
#if FAULT == 1
        return value_;
#else
        fre::MutexLock lock(mutex_);
        return value_;
#endif
    }

private:
    fre::Mutex mutex_;
    int value_ GUARDED_BY(mutex_) = 0;
};

int shared GUARDED_BY(fre::runtimeThread) = 0;

int entry() {
#if FAULT != 2
    fre::runtimeThread.check("entry");
#endif
    return shared;
}

}  // namespace

int main() {
    Kept kept;
    return kept.read() + entry();
}
