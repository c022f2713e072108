// The table of native functions handed to the runtime. Each entry runs its
// command guarded: one that fails partway (out of memory, an SDK exception)
// prints the extension's failure line and answers `failure`, which is also
// what a command that needs state not made yet answers.
#pragma once

#include "fre.h"
#include "glue/call.h"
#include "glue/extension.h"
#include "thread_check.h"

#include <cstdint>

namespace fre {

using Answer = FREObject (*)();

// Every native function comes on the runtime's thread (runtimeThread): a
// debug build stops at one that does not.
using Command = FREObject (*)(const Call& call);

// `command` is anything called with the call that answers an FREObject: a
// Command, or an object that adds its own steps around one.
template <typename Body>
FREObject runEntry(const char* name, const Body& command, Answer failure, FREContext ctx, void* data,
                   uint32_t argc, FREObject argv[]) noexcept {
    runtimeThread.check(name);
    return guardedEntry(name, [&] { return command(Call(ctx, data, argc, argv)); }, failure);
}

}  // namespace fre

// An entry named `name` (a string literal) running `command` (an expression
// that needs no capture: a function, or an object made on the spot).
#define FRE_ENTRY(name, command, failure)                                                  \
    FRENamedFunction {                                                                     \
        reinterpret_cast<const uint8_t*>(name), nullptr,                                   \
            [](FREContext ctx, void* data, uint32_t argc, FREObject argv[]) -> FREObject { \
                return ::fre::runEntry(name, command, failure, ctx, data, argc, argv);     \
            }                                                                              \
    }

// The common case: the function `name` taking the call, under its own name.
#define FRE_COMMAND(name, failure) FRE_ENTRY(#name, name, failure)
