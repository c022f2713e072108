/*
 * Keeps a registry of extension libraries and the contexts opened from them, which callers know
 * only by number. add merely records a path and two function names; the first createContext for
 * that id loads the library. Each later call resolves its number through the contexts map, whose
 * entries outlive disposal, so a disposed context is recognised by its live() flag and not by a
 * missing entry.
 */
#include "extensions.h"

#include "air_standin.h"
#include "ane_loader.h"
#include "events.h"
#include "napi_util.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace bridge::extensions {
namespace {

struct Extension {
    std::string path, initializerName, finalizerName;
    // Loaded at its first context, as the runtime loads it.
    std::unique_ptr<aneloader::Extension> loaded;
};

struct Context {
    aneloader::Extension* extension;
    aneloader::Context* context;
};

// Never destroyed: the libraries stay mapped until the process ends, as the
// runtime leaves them, so nothing is unloaded under a thread of theirs.
auto& byId = *new std::map<std::string, Extension>;
// Entries are not erased, so the size is the number of contexts ever made.
std::map<uint32_t, Context> contexts;
// Incremented before use: the first context is 1, leaving 0 to mean none.
uint32_t lastContext = 0;

aneloader::Extension& load(Extension& ext) {
    if (!ext.loaded) {
        try {
            ext.loaded =
                std::make_unique<aneloader::Extension>(ext.path, ext.initializerName, ext.finalizerName);
        } catch (const std::runtime_error& e) {
            // loaded is still null after a failure, so the next createContext tries again.
            throw JsError(e.what());
        }
    }
    return *ext.loaded;
}

const aneloader::Context& live(uint32_t number) {
    const auto found = contexts.find(number);
    if (found == contexts.end() || !found->second.context->live()) {
        throw JsError("the context was disposed", "EDISPOSED");
    }
    return *found->second.context;
}

}  // namespace

void add(const std::string& id, const std::string& libraryPath, const std::string& initializer,
         const std::string& finalizer) {
    // An id may be registered again, replacing its entry, until its extension has been
    // initialized.
    const auto found = byId.find(id);
    if (found != byId.end() && found->second.loaded && found->second.loaded->extensionInitialized()) {
        throw JsError("extension " + id + " is already loaded");
    }
    byId[id] = Extension{libraryPath, initializer, finalizer, nullptr};
}

uint32_t createContext(const std::string& id, const std::string& contextType) {
    const auto found = byId.find(id);
    if (found == byId.end()) return 0;
    aneloader::Extension& ext = load(found->second);
    uint32_t number = 0;
    // The callback sets number while openContext is still running; it is read only after the
    // return.
    aneloader::Context* context = ext.openContext(contextType, [&](FREContext runtime) {
        number = ++lastContext;
        events::contextMade(number, reinterpret_cast<uintptr_t>(runtime));
    });
    if (context == nullptr) return 0;
    contexts.emplace(number, Context{&ext, context});
    return number;
}

Function function(uint32_t number, const std::string& name) {
    const aneloader::Context& c = live(number);
    const FRENamedFunction* entry = c.find(name);
    if (entry == nullptr) throw JsError("the extension context has no function named " + name, "ENOFUNC");
    return {entry->function, entry->functionData, c.runtime()};
}

std::vector<std::string> functionNames(uint32_t number) { return live(number).functionNames(); }

void dispose(uint32_t number) {
    const auto found = contexts.find(number);
    // A second dispose, or an unknown number, does nothing.
    if (found == contexts.end() || !found->second.context->live()) return;
    // Done before the finalizer, so events it raises, like those still queued, are dropped on
    // delivery.
    events::contextDisposed(number);
    found->second.extension->finalizeContext(*found->second.context);
}

size_t contextsMade() { return contexts.size(); }

size_t contextsLive() {
    size_t n = 0;
    for (const auto& entry : contexts) n += entry.second.context->live() ? 1 : 0;
    return n;
}

void finalizeAll() {
    // dispose leaves the map's entries in place, which keeps this iteration valid.
    for (auto& [number, context] : contexts) dispose(number);
    for (auto& [id, ext] : byId) {
        if (ext.loaded) ext.loaded->finalizeExtension();
    }
}

}  // namespace bridge::extensions
