// An extension DLL whose static initializer starts a thread and waits for
// it. The new thread cannot start before the loader lock that LoadLibrary
// holds while it runs the initializer is free, so LoadLibrary never returns:
// scripts/windows/test-bundle-layout expects its time limit to stop the
// program and say what it waited for.
#include <thread>

namespace {
struct StartsAndJoins {
    StartsAndJoins() {
        std::thread([] {}).join();
    }
} startsAndJoins;
}  // namespace

extern "C" __declspec(dllexport) void MireltaExtInitializer(void** data, void** init, void** fini) {
    *data = nullptr;
    *init = nullptr;
    *fini = nullptr;
}
extern "C" __declspec(dllexport) void MireltaExtFinalizer(void*) {}
