// Standard output redirected into a temporary file and read back byte for
// byte; a file, unlike a pipe, takes any amount without blocking the writer.
#include "ane_loader.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#define ANE_DUP _dup
#define ANE_DUP2 _dup2
#define ANE_CLOSE _close
#define ANE_READ _read
#define ANE_LSEEK _lseek
#else
#include <fcntl.h>
#include <unistd.h>
#define ANE_DUP dup
#define ANE_DUP2 dup2
#define ANE_CLOSE close
#define ANE_READ read
#define ANE_LSEEK lseek
#endif

namespace aneloader {
namespace {

constexpr int kStdout = 1;

// Opens a fresh temporary file for reading and writing; sets its path.
int openTemporary(std::string& path) {
    const std::string dir = std::filesystem::temp_directory_path().string();
#ifdef _WIN32
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = dir + "\\aneloader-stdout-" + std::to_string(_getpid()) + "-" + std::to_string(counter++);
        int fd = _open(path.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (fd >= 0) return fd;
    }
    return -1;
#else
    std::string pattern = dir + "/aneloader-stdout-XXXXXX";
    int fd = mkstemp(pattern.data());
    path = pattern;
    return fd;
#endif
}

}  // namespace

StdoutCapture::StdoutCapture() {
    std::fflush(stdout);
    file_ = openTemporary(path_);
    if (file_ < 0) throw std::runtime_error("cannot make a file to capture standard output in");
    saved_ = ANE_DUP(kStdout);
#ifdef _WIN32
    oldMode_ = _setmode(kStdout, _O_BINARY);
#endif
    ANE_DUP2(file_, kStdout);
#ifdef _WIN32
    _setmode(kStdout, _O_BINARY);
#endif
}

StdoutCapture::~StdoutCapture() {
    if (saved_ >= 0) stop();
}

std::string StdoutCapture::stop() {
    if (saved_ < 0) return std::string();
    std::fflush(stdout);
    ANE_DUP2(saved_, kStdout);
#ifdef _WIN32
    _setmode(kStdout, oldMode_);
#endif
    ANE_CLOSE(saved_);
    saved_ = -1;

    std::string captured;
    ANE_LSEEK(file_, 0, SEEK_SET);
    char buffer[65536];
    for (;;) {
        const auto n = ANE_READ(file_, buffer, sizeof buffer);
        if (n <= 0) break;
        captured.append(buffer, static_cast<size_t>(n));
    }
    ANE_CLOSE(file_);
    file_ = -1;
    std::remove(path_.c_str());
    return captured;
}

}  // namespace aneloader
