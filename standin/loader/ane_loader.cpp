// Loading an extension library and driving it as the AIR runtime does.
#include "ane_loader.h"

#include <cstring>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace aneloader {
namespace {

void* openLibrary(const std::string& path) {
#ifdef _WIN32
    HMODULE module = LoadLibraryA(path.c_str());
    if (module == nullptr) {
        throw std::runtime_error("cannot load " + path + " (error " + std::to_string(GetLastError()) + ")");
    }
    return reinterpret_cast<void*>(module);
#else
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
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
        closeLibrary(module_);
        throw;
    }
}

Extension::~Extension() {
    finalizeExtension();
    closeLibrary(module_);
}

void Extension::initialize(const std::string& contextType) { first_ = openContext(contextType); }

void Extension::initializeExtension() {
    if (extensionLive_) return;
    airstandin::runAsCall([&] { init_(&extData_, &contextInit_, &contextFinal_); });
    extensionLive_ = true;
}

Context* Extension::openContext(const std::string& contextType, const std::function<void(FREContext)>& made) {
    initializeExtension();
    if (contextInit_ == nullptr) return nullptr;
    auto context = std::make_unique<Context>();
    Context& c = *context;
    contexts_.push_back(std::move(context));
    c.runtime_ = airstandin::newContext();
    if (made) made(c.runtime_);
    const auto* type = reinterpret_cast<const uint8_t*>(contextType.c_str());
    airstandin::runAsCall([&] { contextInit_(extData_, type, c.runtime_, &c.count_, &c.table_); });
    c.live_ = true;
    return &c;
}

std::vector<std::string> Context::functionNames() const {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < count_ && table_ != nullptr; ++i) {
        names.emplace_back(table_[i].name ? reinterpret_cast<const char*>(table_[i].name) : "");
    }
    return names;
}

const FRENamedFunction* Context::find(const std::string& name) const {
    for (uint32_t i = 0; i < count_ && table_ != nullptr; ++i) {
        const auto* entry = reinterpret_cast<const char*>(table_[i].name);
        if (entry != nullptr && name == entry) return &table_[i];
    }
    return nullptr;
}

Ref Context::call(const std::string& name, const std::vector<Ref>& args) const {
    const FRENamedFunction* entry = find(name);
    if (entry == nullptr) throw std::runtime_error("no native function named " + name);
    return airstandin::call(entry->function, runtime_, entry->functionData, args);
}

std::vector<std::string> Extension::functionNames() const {
    return first_ != nullptr ? first_->functionNames() : std::vector<std::string>{};
}

FREFunction Extension::function(const std::string& name) const {
    const FRENamedFunction* entry = first_ != nullptr ? first_->find(name) : nullptr;
    if (entry == nullptr) throw std::runtime_error("no native function named " + name);
    return entry->function;
}

Extension::Exported Extension::exported(const std::string& name) const {
    return entryPoint<Exported>(module_, name, "the extension");
}

Ref Extension::call(const std::string& name, const std::vector<Ref>& args) {
    if (first_ == nullptr) throw std::runtime_error("no native function named " + name);
    return first_->call(name, args);
}

void Extension::finalizeContext() {
    if (first_ != nullptr) finalizeContext(*first_);
}

void Extension::finalizeContext(Context& context) {
    if (!context.live_) return;
    context.live_ = false;
    if (contextFinal_ != nullptr) airstandin::runAsCall([&] { contextFinal_(context.runtime_); });
    // A disposed context takes no more events.
    airstandin::forgetContext(context.runtime_);
}

void Extension::finalizeExtension() {
    for (const auto& context : contexts_) finalizeContext(*context);
    if (!extensionLive_) return;
    extensionLive_ = false;
    airstandin::runAsCall([&] { final_(extData_); });
}

void Extension::skipFinalizers() {
    for (const auto& context : contexts_) context->live_ = false;
    extensionLive_ = false;
}

}  // namespace aneloader
