// The ActionScript side for tests: loads an extension library as the AIR
// runtime does, calls its native functions with plain values and captures
// what it writes to standard output.
#pragma once

#include "air_sim.h"
#include "fre.h"

#include <chrono>
#include <string>
#include <vector>

namespace anehost {

using airsim::Ref;
using airsim::Value;

// Directory of the running test program; the built libraries lie beside it.
std::string programDir();
// Platform file name of a library built by this project: "Mirelta" gives
// Mirelta.dll on Windows and Mirelta.so elsewhere, in programDir(); with
// ANE_EXTENSIONS_DIR set, where an installed application keeps it:
// <that folder>\Mirelta\META-INF\ANE\Windows-x86[-64]\Mirelta.dll.
std::string libraryPath(const std::string& name);

// Whether the library at that path is mapped in this process (loaded by
// anyone), without loading it.
bool isLoaded(const std::string& path);

// Threads of this process that are running now.
size_t threadCount();
// Whether threadCount() comes back to `count` within that time: a thread
// that has been joined may still be listed for a moment.
bool threadsBackTo(size_t count, std::chrono::milliseconds within);

class Extension {
public:
    // Loads the library with the platform's loader and resolves the two
    // exported entry points by name; throws std::runtime_error on failure.
    Extension(const std::string& path, const std::string& initializerName,
              const std::string& finalizerName);
    ~Extension();  // finalizes what was not finalized, then unloads
    Extension(const Extension&) = delete;
    Extension& operator=(const Extension&) = delete;

    // Runs the extension initializer, then the context initializer with a
    // fresh runtime context (both inside a runtime call).
    void initialize(const std::string& contextType = "");
    FREContext context() const { return context_; }
    void* extensionData() const { return extData_; }
    bool contextInitializerSet() const { return contextInit_ != nullptr; }
    bool contextFinalizerSet() const { return contextFinal_ != nullptr; }

    // The table the context initializer handed over.
    uint32_t functionCount() const { return count_; }
    const FRENamedFunction* functionTable() const { return table_; }
    std::vector<std::string> functionNames() const;
    FREFunction function(const std::string& name) const;  // throws when absent
    // Any other function the library exports, by name; throws when absent.
    using Exported = void (*)();
    Exported exported(const std::string& name) const;

    // Calls a native function by name with exactly these arguments.
    Ref call(const std::string& name, const std::vector<Ref>& args = {});

    void finalizeContext();
    void finalizeExtension();
    // The destructor then unloads the library without finalizing anything,
    // as a runtime that goes without its finalizers does.
    void skipFinalizers() { contextLive_ = extensionLive_ = false; }

private:
    void* module_ = nullptr;
    FREInitializer init_ = nullptr;
    FREFinalizer final_ = nullptr;
    FREContextInitializer contextInit_ = nullptr;
    FREContextFinalizer contextFinal_ = nullptr;
    void* extData_ = nullptr;
    FREContext context_ = nullptr;
    uint32_t count_ = 0;
    const FRENamedFunction* table_ = nullptr;
    bool contextLive_ = false;
    bool extensionLive_ = false;
};

// Captures standard output (the C stream and descriptor 1) from start to
// stop, byte for byte; on Windows the stream is put in binary mode meanwhile
// so that line feeds are not translated.
class StdoutCapture {
public:
    StdoutCapture();   // starts capturing
    ~StdoutCapture();  // stops if still capturing
    std::string stop();

private:
    int saved_ = -1;
    int file_ = -1;
#ifdef _WIN32
    int oldMode_ = 0;  // the stream's text or binary mode before capturing
#endif
    std::string path_;
};

// Plain values.
inline Ref Null() { return Value::null(); }
inline Ref Bool(bool v) { return Value::fromBool(v); }
inline Ref Int(int32_t v) { return Value::fromInt(v); }
inline Ref Uint(uint32_t v) { return Value::fromUint(v); }
inline Ref Num(double v) { return Value::fromNumber(v); }
inline Ref Str(std::string v) { return Value::fromString(std::move(v)); }
inline Ref Bytes(std::vector<uint8_t> v = {}) { return Value::newByteArray(std::move(v)); }

}  // namespace anehost
