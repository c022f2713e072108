// A counted reference to this library's own module. The loader keeps a
// library mapped while any reference to it is held, so holding one keeps our
// code in place for whatever may still run it after the runtime has let the
// library go: an engine that calls the listener from threads of its own, a
// worker thread that has not returned yet.
#pragma once

namespace mirelta::threading {

class ModuleReference {
public:
    ModuleReference() noexcept = default;  // holds none
    // Gives it back: only where something else keeps the library loaded
    // meanwhile (inside a call from the runtime), never on a thread of ours
    // that is about to end; that one uses endThread().
    ~ModuleReference() { release(); }
    ModuleReference(ModuleReference&& other) noexcept : module_(other.module_) { other.module_ = nullptr; }
    ModuleReference& operator=(ModuleReference&& other) noexcept;
    ModuleReference(const ModuleReference&) = delete;
    ModuleReference& operator=(const ModuleReference&) = delete;

    // Takes one unless it holds one already; false when the loader refuses.
    bool acquire() noexcept;
    bool held() const noexcept { return module_ != nullptr; }
    void release() noexcept;

    // The last thing a thread of the library does: the reference goes back
    // once the thread runs none of our code any more. On Windows this ends
    // the thread (FreeLibraryAndExitThread) and does not return; elsewhere it
    // returns, and the C library gives the reference back when the thread
    // has ended. The thread must have nothing left to clean up but its
    // return.
    void endThread() noexcept;

private:
    void* module_ = nullptr;
};

}  // namespace mirelta::threading
