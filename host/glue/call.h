// One call of a native function as a command sees it: its context, its
// arguments by position, and the readers over them.
#pragma once

#include "fre.h"
#include "glue/readers.h"

#include <cstdint>
#include <string>

namespace fre {

class Call {
public:
    Call(FREContext context, void* functionData, uint32_t argc, FREObject* argv)
        : context_(context), functionData_(functionData), argc_(argc), argv_(argv) {}

    // A position at or past the count that the runtime passed reads as the
    // null FREObject, which the readers treat as an argument that did not
    // convert.
    FREObject operator[](uint32_t index) const {
        return (argv_ != nullptr && index < argc_) ? argv_[index] : nullptr;
    }
    uint32_t count() const { return argc_; }
    FREContext context() const { return context_; }
    void* functionData() const { return functionData_; }

    std::string string(uint32_t index) const { return readString((*this)[index]); }
    int32_t int32(uint32_t index) const { return readInt32((*this)[index]); }
    double number(uint32_t index) const { return readDouble((*this)[index]); }
    bool boolean(uint32_t index) const { return readBool((*this)[index]); }

private:
    FREContext context_;
    void* functionData_;
    uint32_t argc_;
    FREObject* argv_;
};

}  // namespace fre
