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
    return guardedEntry(
        name, [&] { return command(Call(ctx, data, argc, argv)); }, failure);
}

// A function of its own, answering `notInit` when it fails partway.
struct Row {
    Command body = nullptr;
    Answer whenNotInit = nullptr;
    constexpr Row notInit(Answer answer) const {
        Row row = *this;
        row.whenNotInit = answer;
        return row;
    }
    constexpr Row named(const char*) const { return *this; }
    FREObject operator()(const Call& call) const { return body(call); }
};

constexpr Row command(Command body) {
    Row row;
    row.body = body;
    return row;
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

// A row of a table: the function `name` under its own name, run as `row`
// says (an object made on the spot that can be given that name and holds
// the answer of a failed call).
#define FRE_ROW(name, row) FRE_ENTRY(#name, (row).named(#name), (row).whenNotInit)
