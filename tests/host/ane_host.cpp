// Loading an extension library and driving it as the AIR runtime does.
#include "ane_host.h"

#include <cstring>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace anehost {
namespace {

// Returns a usable handle or throws with the loader's own reason, so callers need no null check.
void* openLibrary(const std::string& path) {
#ifdef _WIN32
    HMODULE module = LoadLibraryA(path.c_str());
    if (module == nullptr) {
        throw std::runtime_error("cannot load " + path + " (error " + std::to_string(GetLastError()) + ")");
    }
    return reinterpret_cast<void*>(module);
#else
    // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL keeps
    // the library's symbols from serving libraries loaded later.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        // Read once into a variable, because dlerror clears its message when read and may return
        // null.
        const char* why = dlerror();
        throw std::runtime_error("cannot load " + path + ": " + (why ? why : "unknown error"));
    }
    return module;
#endif
}

void closeLibrary(void* module) {
#ifdef _WIN32
    FreeLibrary(reinterpret_cast<HMODULE>(module));
#else
    dlclose(module);
#endif
}

// The caller names the function type and nothing checks it against the export, so a wrong type
// compiles and goes wrong only when called. The path serves the error message alone.
template <typename Function>
Function entryPoint(void* module, const std::string& name, const std::string& path) {
#ifdef _WIN32
    FARPROC address = GetProcAddress(reinterpret_cast<HMODULE>(module), name.c_str());
    // Through the generic function type, which converts without a warning.
    Function function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
#else
    Function function = reinterpret_cast<Function>(dlsym(module, name.c_str()));
#endif
    if (function == nullptr) throw std::runtime_error(path + " exports no " + name);
    return function;
}

}  // namespace

Extension::Extension(const std::string& path, const std::string& initializerName,
                     const std::string& finalizerName) {
    module_ = openLibrary(path);
    try {
        init_ = entryPoint<FREInitializer>(module_, initializerName, path);
        final_ = entryPoint<FREFinalizer>(module_, finalizerName, path);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the library has
        // to be unloaded here.
        closeLibrary(module_);
        throw;
    }
}

// The finalizers are code inside the library, so both must run before it is unloaded. Each step
// does nothing if a test has already done it.
Extension::~Extension() {
    finalizeContext();
    finalizeExtension();
    closeLibrary(module_);
}

void Extension::initialize(const std::string& contextType) {
    airsim::runAsCall([&] { init_(&extData_, &contextInit_, &contextFinal_); });
    // Set only after the initializer has returned; if it throws, the finalizer will not be run.
    extensionLive_ = true;
    // Without a context initializer, count_ stays 0 and table_ null, so each lookup by name
    // throws.
    if (contextInit_ == nullptr) return;
    context_ = airsim::newContext();
    const auto* type = reinterpret_cast<const uint8_t*>(contextType.c_str());
    // Only the table's address is kept, not a copy, so its entries must not be used once the
    // library is unloaded.
    airsim::runAsCall([&] { contextInit_(extData_, type, context_, &count_, &table_); });
    contextLive_ = true;
}

std::vector<std::string> Extension::functionNames() const {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < count_ && table_ != nullptr; ++i) {
        // An entry without a name becomes an empty string, so that positions here match those in
        // the table.
        names.emplace_back(table_[i].name ? reinterpret_cast<const char*>(table_[i].name) : "");
    }
    return names;
}

FREFunction Extension::function(const std::string& name) const {
    for (uint32_t i = 0; i < count_ && table_ != nullptr; ++i) {
        const auto* entry = reinterpret_cast<const char*>(table_[i].name);
        // If a name occurs twice, the first entry wins, as it does in call().
        if (entry != nullptr && name == entry) return table_[i].function;
    }
    throw std::runtime_error("no native function named " + name);
}

// The result has a generic type; cast it to the function's real type before calling it.
Extension::Exported Extension::exported(const std::string& name) const {
    return entryPoint<Exported>(module_, name, "the extension");
}

// Searches the table itself instead of using function(), because it also needs the functionData of
// the same entry.
Ref Extension::call(const std::string& name, const std::vector<Ref>& args) {
    for (uint32_t i = 0; i < count_ && table_ != nullptr; ++i) {
        const auto* entry = reinterpret_cast<const char*>(table_[i].name);
        if (entry != nullptr && name == entry) {
            return airsim::call(table_[i].function, context_, table_[i].functionData, args);
        }
    }
    throw std::runtime_error("no native function named " + name);
}

void Extension::finalizeContext() {
    if (!contextLive_) return;
    // Cleared before the finalizer runs, so that a repeated call, such as the one from
    // finalizeExtension(), returns at once.
    contextLive_ = false;
    if (contextFinal_ != nullptr) airsim::runAsCall([&] { contextFinal_(context_); });
    // A disposed context takes no more events.
    airsim::forgetContext(context_);
}

void Extension::finalizeExtension() {
    // The runtime never finalizes an extension whose context is alive.
    finalizeContext();
    if (!extensionLive_) return;
    extensionLive_ = false;
    // Needs no null check, unlike contextFinal_: the constructor throws when this entry point is
    // missing.
    airsim::runAsCall([&] { final_(extData_); });
}

}  // namespace anehost
