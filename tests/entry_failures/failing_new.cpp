// Compiled into test builds of the extensions only: their operator new,
// which the test can make fail from a chosen allocation on. It replaces the
// allocator of the library it is linked into and of nothing else, so only
// the extension's own allocations fail; the runtime and SDK stand-ins keep
// their memory. The forms that cannot throw never fail.
#include "failing_new_control.h"
#include "glue/export.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if !defined(_WIN32)
#include <dlfcn.h>
namespace __gnu_cxx {
void __freeres() noexcept;
}
#endif

namespace {

std::atomic<uint64_t> failFrom{0};
std::atomic<uint64_t> counted{0};

bool allocationFails() {
    if (failFrom.load() == 0) return false;
    return counted.fetch_add(1) + 1 >= failFrom.load();
}

// The library carries its own C++ runtime, so this allocator serves all of
// it, the standard library's code included.
#if defined(_WIN32)
// It is the only one the library has: it takes the memory itself.
void* allocate(std::size_t size, bool /*array*/) {
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void release(void* memory, bool /*array*/) { std::free(memory); }
void* allocateOrNull(std::size_t size, bool /*array*/) { return std::malloc(size == 0 ? 1 : size); }
#else
// The memory comes from the process's own operator new and goes back to
// its operator delete (a sanitizer's, when there is one), so that memory
// handed across the library's edge is freed as it was allocated.
template <typename Function>
Function processFunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
constexpr bool kWide = sizeof(std::size_t) == 8;
void* allocate(std::size_t size, bool array) {
    using New = void* (*)(std::size_t);
    static const New scalar = processFunction<New>(kWide ? "_Znwm" : "_Znwj");
    static const New vector = processFunction<New>(kWide ? "_Znam" : "_Znaj");
    return (array ? vector : scalar)(size);
}
void release(void* memory, bool array) {
    using Delete = void (*)(void*);
    static const Delete scalar = processFunction<Delete>("_ZdlPv");
    static const Delete vector = processFunction<Delete>("_ZdaPv");
    (array ? vector : scalar)(memory);
}
void* allocateOrNull(std::size_t size, bool array) {
    using New = void* (*)(std::size_t, const std::nothrow_t&);
    static const New scalar = processFunction<New>(kWide ? "_ZnwmRKSt9nothrow_t" : "_ZnwjRKSt9nothrow_t");
    static const New vector = processFunction<New>(kWide ? "_ZnamRKSt9nothrow_t" : "_ZnajRKSt9nothrow_t");
    return (array ? vector : scalar)(size, std::nothrow);
}

// That copy of the runtime keeps a pool for exceptions thrown when memory is
// short, which it frees only when asked; the library is loaded and unloaded
// once a test.
__attribute__((destructor)) void freeExceptionPool() { __gnu_cxx::__freeres(); }
#endif

}  // namespace

void* operator new(std::size_t size) {
    if (allocationFails()) throw std::bad_alloc();
    return allocate(size, false);
}
void* operator new[](std::size_t size) {
    if (allocationFails()) throw std::bad_alloc();
    return allocate(size, true);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size, false); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size, true); }
void operator delete(void* memory) noexcept { release(memory, false); }
void operator delete[](void* memory) noexcept { release(memory, true); }
void operator delete(void* memory, std::size_t) noexcept { release(memory, false); }
void operator delete[](void* memory, std::size_t) noexcept { release(memory, true); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { release(memory, false); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { release(memory, true); }

FRE_EXPORT void failingNewFailFrom(uint64_t nth) {
    counted.store(0);
    failFrom.store(nth);
}

FRE_EXPORT uint64_t failingNewCounted() { return counted.load(); }
