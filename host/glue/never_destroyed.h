// A value made on first use and never destroyed: no destructor runs at
// process exit (on Windows, under the loader lock), and making it allocates
// nothing, so that a finalizer may reach for it short of memory.
#pragma once

#include <new>
#include <utility>

namespace fre {

template <typename T>
class NeverDestroyed {
public:
    template <typename... Args>
    explicit NeverDestroyed(Args&&... args) {
        new (storage_) T(std::forward<Args>(args)...);
    }
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;

    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace fre
