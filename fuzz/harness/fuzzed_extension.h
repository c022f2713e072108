// The extension under test, loaded as the runtime loads it, and its
// functions picked by name from fuzzer bytes.
#pragma once

#include "ane_loader.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

namespace fuzzing {

class FuzzedExtension {
public:
    // "Mirelta" loads Mirelta's library through <name>ExtInitializer and
    // makes its context.
    explicit FuzzedExtension(const std::string& name);

    aneloader::Extension& host() { return extension_; }
    FREContext context() const { return extension_.context(); }
    airstandin::Ref call(const std::string& name, const std::vector<airstandin::Ref>& args = {}) {
        return extension_.call(name, args);
    }
    // A name from the function table.
    const std::string& anyFunction(FuzzedDataProvider& in) const;

private:
    aneloader::Extension extension_;
    std::vector<std::string> names_;
};

}  // namespace fuzzing
