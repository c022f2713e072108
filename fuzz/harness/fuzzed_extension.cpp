/*
 * Loads an extension library by name, initializes it, then copies its function names, from which
 * fuzzer bytes pick one to call.
 */
#include "fuzzed_extension.h"

namespace fuzzing {

FuzzedExtension::FuzzedExtension(const std::string& name)
    : extension_(aneloader::libraryPath(name), name + "ExtInitializer", name + "ExtFinalizer") {
    extension_.initialize();
    names_ = extension_.functionNames();
}

const std::string& FuzzedExtension::anyFunction(FuzzedDataProvider& in) const {
    return names_[in.ConsumeIntegralInRange<size_t>(0, names_.size() - 1)];
}

}  // namespace fuzzing
