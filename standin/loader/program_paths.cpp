// Where the test program and the libraries built beside it lie.
#include "ane_loader.h"

#include <cstdlib>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#include <vector>
#endif

namespace aneloader {

std::string programDir() {
#ifdef _WIN32
    char buffer[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    if (n == 0 || n >= sizeof buffer) throw std::runtime_error("cannot find the program's file name");
    std::string path(buffer, n);
    const auto slash = path.find_last_of("\\/");
#else
    std::vector<char> buffer(4096);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0 || static_cast<size_t>(n) >= buffer.size()) {
        throw std::runtime_error("cannot find the program's file name");
    }
    std::string path(buffer.data(), static_cast<size_t>(n));
    const auto slash = path.find_last_of('/');
#endif
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string libraryPath(const std::string& name) {
#ifdef _WIN32
    // The bundle-layout test: each extension in its own folder, loaded by
    // full path as the runtime loads it.
    if (const char* extensions = std::getenv("ANE_EXTENSIONS_DIR");
        extensions != nullptr && *extensions != '\0') {
#ifdef _WIN64
        const char* const platform = "Windows-x86-64";
#else
        const char* const platform = "Windows-x86";
#endif
        return std::string(extensions) + "\\" + name + "\\META-INF\\ANE\\" + platform + "\\" + name + ".dll";
    }
    return programDir() + "\\" + name + ".dll";
#else
    return programDir() + "/" + name + ".so";
#endif
}

}  // namespace aneloader
