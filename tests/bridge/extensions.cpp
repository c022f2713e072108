/*
 * Loads native extensions, makes contexts in them and finds the functions a context offers. add
 * just notes the paths and names; the first createContext loads the library and runs its
 * initializer, and each context's own initializer then supplies the table that function and
 * functionNames search. Disposed contexts stay in the map, marked as not live, so later lookups
 * throw. Initializers and finalizers run inside airsim::runAsCall.
 */
#include "extensions.h"

#include "air_sim.h"
#include "events.h"
#include "napi_util.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <vector>

namespace bridge::extensions {
namespace {

struct Extension {
    std::string path, initializerName, finalizerName;
    void* module = nullptr;
    FREFinalizer finalizer = nullptr;
    FREContextInitializer contextInitializer = nullptr;
    FREContextFinalizer contextFinalizer = nullptr;
    void* data = nullptr;
    bool initialized = false;
};

struct Context {
    Extension* extension;
    FREContext runtime;
    uint32_t count = 0;
    // Points at the extension's own table, which is not copied, so it must stay valid as long as
    // the context is live.
    const FRENamedFunction* table = nullptr;
    bool live = true;
};

std::map<std::string, std::unique_ptr<Extension>> byId;
std::map<uint32_t, Context> contexts;
uint32_t lastContext = 0;

template <typename Entry>
Entry entry(void* module, const std::string& name, const std::string& path) {
    void* address = dlsym(module, name.c_str());
    if (address == nullptr) throw JsError(path + " exports no " + name);
    return reinterpret_cast<Entry>(address);
}

void initialize(Extension& ext) {
    ext.module = dlopen(ext.path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (ext.module == nullptr) {
        const char* why = dlerror();
        throw JsError("cannot load " + ext.path + ": " + (why ? why : "unknown error"));
    }
    auto initializer = entry<FREInitializer>(ext.module, ext.initializerName, ext.path);
    ext.finalizer = entry<FREFinalizer>(ext.module, ext.finalizerName, ext.path);
    airsim::runAsCall([&] { initializer(&ext.data, &ext.contextInitializer, &ext.contextFinalizer); });
    // Set only after every step worked: if loading or a lookup throws, the next createContext
    // starts again from dlopen.
    ext.initialized = true;
}

}  // namespace

void add(const std::string& id, const std::string& libraryPath, const std::string& initializer,
         const std::string& finalizer) {
    auto& slot = byId[id];
    // Contexts point at the Extension that would be replaced below, so a loaded one must stay; one
    // not loaded yet can be registered anew.
    if (slot && slot->initialized) throw JsError("extension " + id + " is already loaded");
    slot = std::make_unique<Extension>();
    slot->path = libraryPath;
    slot->initializerName = initializer;
    slot->finalizerName = finalizer;
}

uint32_t createContext(const std::string& id, const std::string& contextType) {
    const auto found = byId.find(id);
    if (found == byId.end()) return 0;
    Extension& ext = *found->second;
    if (!ext.initialized) initialize(ext);
    if (ext.contextInitializer == nullptr) return 0;
    Context context{&ext, airsim::newContext()};
    const auto* type = reinterpret_cast<const uint8_t*>(contextType.c_str());
    const uint32_t number = ++lastContext;
    // Registered before the context initializer runs, so events raised in it can already be
    // matched to their number.
    events::contextMade(number, reinterpret_cast<uintptr_t>(context.runtime));
    airsim::runAsCall([&] {
        ext.contextInitializer(ext.data, type, context.runtime, &context.count, &context.table);
    });
    // Stored after the initializer, since that fills count and table in the local copy.
    contexts.emplace(number, context);
    return number;
}

Function function(uint32_t number, const std::string& name) {
    const auto found = contexts.find(number);
    if (found == contexts.end() || !found->second.live) throw JsError("the context was disposed", "EDISPOSED");
    const Context& c = found->second;
    // A null table yields no functions whatever the count; with duplicate names the first entry
    // wins.
    for (uint32_t i = 0; i < c.count && c.table != nullptr; ++i) {
        const auto* entryName = reinterpret_cast<const char*>(c.table[i].name);
        if (entryName != nullptr && name == entryName) return {c.table[i].function, c.table[i].functionData, c.runtime};
    }
    throw JsError("the extension context has no function named " + name, "ENOFUNC");
}

std::vector<std::string> functionNames(uint32_t number) {
    const auto found = contexts.find(number);
    if (found == contexts.end() || !found->second.live) throw JsError("the context was disposed", "EDISPOSED");
    std::vector<std::string> names;
    const Context& c = found->second;
    for (uint32_t i = 0; i < c.count && c.table != nullptr; ++i) {
        names.emplace_back(c.table[i].name != nullptr ? reinterpret_cast<const char*>(c.table[i].name) : "");
    }
    return names;
}

void dispose(uint32_t number) {
    const auto found = contexts.find(number);
    if (found == contexts.end() || !found->second.live) return;
    Context& c = found->second;
    // Cleared first, so a second dispose returns early. The event mapping goes next, which drops
    // events the finalizer raises, and the runtime context goes last because the finalizer still
    // receives it.
    c.live = false;
    events::contextDisposed(number);
    if (c.extension->contextFinalizer != nullptr) airsim::runAsCall([&] { c.extension->contextFinalizer(c.runtime); });
    airsim::forgetContext(c.runtime);
}

void finalizeAll() {
    // dispose marks entries and does not erase them, so the loop's iterator stays valid. Contexts
    // end before their extensions' own finalizers run.
    for (auto& [number, context] : contexts) dispose(number);
    for (auto& [id, ext] : byId) {
        if (!ext->initialized) continue;
        ext->initialized = false;
        airsim::runAsCall([&] { ext->finalizer(ext->data); });
    }
}

}  // namespace bridge::extensions
