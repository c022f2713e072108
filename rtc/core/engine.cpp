#include "core/engine.h"

#include "core/extension.h"

#include <cstring>

namespace {

// The few operations a release may lack; a fixed table, so that reporting
// one allocates nothing.
const char* reported[8] = {};

}  // namespace

void noSuchOperation(const char* operation) {
    for (const char*& slot : reported) {
        if (slot != nullptr && std::strcmp(slot, operation) == 0) return;
        if (slot == nullptr) {
            slot = operation;
            break;
        }
    }
    printLine("\n%s-%s: this engine SDK has no such operation", kPrefix, operation);
}

void forgetMissingOperations() {
    for (const char*& slot : reported) slot = nullptr;
}
