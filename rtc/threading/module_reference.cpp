#include "threading/module_reference.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <pthread.h>
#include <sys/auxv.h>
#endif

namespace mirelta::threading {

namespace {

// An address inside this library, by which the loader finds it.
const char kAnchor = 0;

#if defined(_WIN32)

void* acquireModule() {
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&kAnchor),
                            &module)) {
        return nullptr;
    }
    return module;
}

void releaseModule(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }

#else

void* acquireModule() {
    Dl_info info;
    if (dladdr(&kAnchor, &info) == 0 || info.dli_fname == nullptr) return nullptr;
    // Built into a program (the tests of the pool), which is never unloaded:
    // its own handle, whose dlclose does nothing.
    Dl_info program;
    const auto programHeaders = reinterpret_cast<const void*>(getauxval(AT_PHDR));
    if (dladdr(programHeaders, &program) != 0 && program.dli_fbase == info.dli_fbase) {
        return dlopen(nullptr, RTLD_NOW);
    }
    // Loaded already: this only counts one more reference.
    return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
}

void releaseModule(void* module) { dlclose(module); }

// A thread-specific value whose destructor is dlclose itself: the C library
// calls it after the thread's start routine has returned, so no code of
// ours is left to run on that thread when the library goes. dlclose's int
// result is not read; the call is the same as that of a void function on
// every ABI these builds target.
class ThreadEndRelease {
public:
    ThreadEndRelease() noexcept {
        const auto release = reinterpret_cast<void (*)(void*)>(reinterpret_cast<void (*)()>(&dlclose));
        made_ = pthread_key_create(&key_, release) == 0;
    }
    // When the library is unloaded (by the last of those destructors, maybe).
    ~ThreadEndRelease() {
        if (made_) pthread_key_delete(key_);
    }
    ThreadEndRelease(const ThreadEndRelease&) = delete;
    ThreadEndRelease& operator=(const ThreadEndRelease&) = delete;

    bool handOver(void* module) noexcept { return made_ && pthread_setspecific(key_, module) == 0; }

private:
    pthread_key_t key_{};
    bool made_ = false;
};

ThreadEndRelease& threadEndRelease() {
    static ThreadEndRelease release;
    return release;
}

#endif

}  // namespace

ModuleReference& ModuleReference::operator=(ModuleReference&& other) noexcept {
    if (this != &other) {
        release();
        module_ = other.module_;
        other.module_ = nullptr;
    }
    return *this;
}

bool ModuleReference::acquire() noexcept {
    if (module_ == nullptr) module_ = acquireModule();
    return module_ != nullptr;
}

void ModuleReference::release() noexcept {
    if (module_ == nullptr) return;
    releaseModule(module_);
    module_ = nullptr;
}

void ModuleReference::endThread() noexcept {
    void* module = module_;
    module_ = nullptr;
    if (module == nullptr) return;
#if defined(_WIN32)
    FreeLibraryAndExitThread(static_cast<HMODULE>(module), 0);
#else
    // Without the key the reference stays held: the library is never
    // unloaded, which is safe.
    (void)threadEndRelease().handOver(module);
#endif
}

}  // namespace mirelta::threading
