/*
 * Maps whole pages plus one inaccessible guard page, and places the buffer so that its end meets
 * the guard. The mapping is owned by the object and released as a whole.
 */
#include "guarded_buffer.h"

#include <cstdlib>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace fuzzing {
namespace {

size_t pageSize() {
#ifdef _WIN32
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    return static_cast<size_t>(sysconf(_SC_PAGESIZE));
#endif
}

}  // namespace

GuardedBuffer::GuardedBuffer(size_t size) : size_(size) {
    const size_t page = pageSize();
    // Rounds up to whole pages. With 4096-byte pages, size 100 gives 4096 usable and 8192 mapped.
    const size_t usable = (size + page - 1) / page * page;
    mappingSize_ = usable + page;
#ifdef _WIN32
    mapping_ = VirtualAlloc(nullptr, mappingSize_, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (mapping_ == nullptr) throw std::bad_alloc();
    DWORD old = 0;
    if (!VirtualProtect(static_cast<uint8_t*>(mapping_) + usable, page, PAGE_NOACCESS, &old)) {
        // A constructor that throws gets no destructor call, so the mapping is released here.
        VirtualFree(mapping_, 0, MEM_RELEASE);
        throw std::bad_alloc();
    }
#else
    mapping_ = mmap(nullptr, mappingSize_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping_ == MAP_FAILED) throw std::bad_alloc();
    if (mprotect(static_cast<uint8_t*>(mapping_) + usable, page, PROT_NONE) != 0) {
        munmap(mapping_, mappingSize_);
        throw std::bad_alloc();
    }
#endif
    // Size 100 starts at offset 3996, so data()[100] is the guard's first byte. The start is
    // therefore generally not aligned.
    data_ = static_cast<uint8_t*>(mapping_) + usable - size;
}

GuardedBuffer::~GuardedBuffer() {
#ifdef _WIN32
    VirtualFree(mapping_, 0, MEM_RELEASE);
#else
    munmap(mapping_, mappingSize_);
#endif
}

}  // namespace fuzzing
