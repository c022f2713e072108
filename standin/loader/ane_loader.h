// The ActionScript side on the runtime stand-in: loads an extension library
// as the AIR runtime does, calls its native functions with plain values and
// captures what it writes to standard output. Tests, tools and the bridge
// all run extensions through it.
#pragma once

#include "air_standin.h"
#include "fre.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace aneloader {

using airstandin::Ref;
using airstandin::Value;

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

// One context of an extension: the runtime context it was made with and
// the function table its context initializer handed over.
class Context {
public:
    FREContext runtime() const { return runtime_; }
    // Until its finalizer ran: a finalized context takes no more calls.
    bool live() const { return live_; }
    uint32_t functionCount() const { return count_; }
    const FRENamedFunction* functionTable() const { return table_; }
    std::vector<std::string> functionNames() const;
    // The table's entry of that name, or null.
    const FRENamedFunction* find(const std::string& name) const;
    // Calls a native function by name with exactly these arguments; throws
    // when the table has no such name.
    Ref call(const std::string& name, const std::vector<Ref>& args = {}) const;

private:
    friend class Extension;
    FREContext runtime_ = nullptr;
    uint32_t count_ = 0;
    const FRENamedFunction* table_ = nullptr;
    bool live_ = false;
};

class Extension {
public:
    // Loads the library with the platform's loader and resolves the two
    // exported entry points by name; throws std::runtime_error on failure.
    Extension(const std::string& path, const std::string& initializerName, const std::string& finalizerName);
    ~Extension();  // finalizes what was not finalized, then unloads
    Extension(const Extension&) = delete;
    Extension& operator=(const Extension&) = delete;

    // Runs the extension initializer, then the context initializer with a
    // fresh runtime context (both inside a runtime call): the first context,
    // which the functions below up to finalizeContext() work on.
    void initialize(const std::string& contextType = "");
    FREContext context() const { return first_ != nullptr ? first_->runtime() : nullptr; }
    void* extensionData() const { return extData_; }
    bool contextInitializerSet() const { return contextInit_ != nullptr; }
    bool contextFinalizerSet() const { return contextFinal_ != nullptr; }

    // The table the context initializer handed over.
    uint32_t functionCount() const { return first_ != nullptr ? first_->functionCount() : 0; }
    const FRENamedFunction* functionTable() const {
        return first_ != nullptr ? first_->functionTable() : nullptr;
    }
    std::vector<std::string> functionNames() const;
    FREFunction function(const std::string& name) const;  // throws when absent
    // Any other function the library exports, by name; throws when absent.
    using Exported = void (*)();
    Exported exported(const std::string& name) const;

    // Calls a native function by name with exactly these arguments.
    Ref call(const std::string& name, const std::vector<Ref>& args = {});

    void finalizeContext();
    // Every context still live finalized first: the runtime never finalizes
    // an extension whose context is alive.
    void finalizeExtension();
    // The destructor then unloads the library without finalizing anything,
    // as a runtime that goes without its finalizers does.
    void skipFinalizers();

    // As the runtime serves several ExtensionContexts of one extension: the
    // extension initializer runs once, before the first context; each
    // context gets a runtime context of its own.
    void initializeExtension();  // does nothing when it already ran
    bool extensionInitialized() const { return extensionLive_; }
    // Initializes the extension when it is not yet, then makes a context of
    // that type; `made` sees its runtime context before the context
    // initializer runs (which may raise events already). Null, and no
    // context made, when the extension has no context initializer. The
    // context stays owned by the extension.
    Context* openContext(const std::string& contextType,
                         const std::function<void(FREContext)>& made = nullptr);
    // Runs the context finalizer once; the runtime context takes no more
    // events.
    void finalizeContext(Context& context);

private:
    void* module_ = nullptr;
    FREInitializer init_ = nullptr;
    FREFinalizer final_ = nullptr;
    FREContextInitializer contextInit_ = nullptr;
    FREContextFinalizer contextFinal_ = nullptr;
    void* extData_ = nullptr;
    std::vector<std::unique_ptr<Context>> contexts_;
    Context* first_ = nullptr;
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

}  // namespace aneloader
