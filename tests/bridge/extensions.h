// Extension libraries loaded by path, as the runtime loads them: the
// extension initializer at the first context, the context initializer for
// every context, the context finalizer on dispose, the extension finalizer
// when the environment ends.
#pragma once

#include "fre.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bridge::extensions {

void add(const std::string& id, const std::string& libraryPath, const std::string& initializer,
         const std::string& finalizer);

// 0 when no extension has that id (the runtime's null); throws when the
// library cannot be loaded.
uint32_t createContext(const std::string& id, const std::string& contextType);

struct Function {
    FREFunction function;
    void* data;
    FREContext context;
};
// Throws JsError "ENOFUNC" for a name not in the table, "EDISPOSED" for a
// context disposed or never made.
Function function(uint32_t context, const std::string& name);

// The names in the context's function table, in its order.
std::vector<std::string> functionNames(uint32_t context);

void dispose(uint32_t context);

// Contexts made so far, and those of them not yet disposed.
size_t contextsMade();
size_t contextsLive();

// Every live context finalized, then every initialized extension.
void finalizeAll();

}  // namespace bridge::extensions
