// The shapes of a command. Each takes the call (glue/call.h); one that
// needs the engine is declared so in the table (core/function_table.cpp)
// and receives it, its entry having printed the entry line (while
// diagnostics are on) and, without an engine, the not-initialised line
// (always) and answered the command's not-initialised result.
#pragma once

#include "core/extension.h"
#include "core/globals.h"
#include "glue/call.h"
#include "glue/function_table.h"
#include "glue/values.h"

#include <cstdint>
#include <optional>

// A command of its own, and one that needs the engine.
#define MIRELTA_COMMAND(name) FREObject name([[maybe_unused]] const fre::Call& call)
#define MIRELTA_ENGINE_COMMAND(name) \
    FREObject name([[maybe_unused]] const fre::Call& call, [[maybe_unused]] AliRtcEngine& engine)

// Entry line, printed while diagnostics are on.
inline void entryLine(const char* name) {
    if (debugOn()) fre::printMessage(name);
}

// The engine, or null after printing the not-initialised line (always).
inline AliRtcEngine* engineOrComplain() {
    AliRtcEngine* engine = RtcGlobals.engine.load();
    if (engine == nullptr) fre::printMessage("RTC not init");
    return engine;
}

// Not-initialised results; a command that fails partway answers its own too.
inline FREObject notInitFalse() { return fre::newBool(false); }
inline FREObject notInitNoObject() { return nullptr; }
inline FREObject notInitCode() { return fre::newInt(-100); }

// Result kinds.
inline FREObject constantTrue() { return fre::newBool(true); }
inline FREObject successFlag(int32_t status) { return fre::newBool(status == 0); }
inline FREObject boolResult(bool value) { return fre::newBool(value); }
inline FREObject intResult(int32_t value) { return fre::newInt(value); }
inline FREObject textResult(const char* text) { return fre::newString(text); }

// An argument that names an SDK enumerator in [first, last], or none after
// a line saying so (always printed): the command then calls nothing and
// answers as when the SDK refuses.
template <typename Enum>
std::optional<Enum> sdkArgument(const char* command, int32_t value, Enum first, Enum last) {
    std::optional<Enum> named = sdkEnum(value, first, last);
    if (!named) printLine("\n%s-%s: %i is not a value the engine SDK defines", kPrefix, command, value);
    return named;
}

inline std::optional<AliRtcVideoTrack> trackArgument(const char* command, int32_t value) {
    return sdkArgument(command, value, AliRtcVideoTrackNo, AliRtcVideoTrackBoth);
}

// What the table runs. `line` is the entry line, or null for none.
struct PlainCommand {
    fre::Command body;
    const char* line;
    FREObject operator()(const fre::Call& call) const {
        if (line != nullptr) entryLine(line);
        return body(call);
    }
};

struct EngineCommand {
    FREObject (*body)(const fre::Call&, AliRtcEngine&);
    const char* line;
    fre::Answer notInit;
    FREObject operator()(const fre::Call& call) const {
        if (line != nullptr) entryLine(line);
        AliRtcEngine* engine = engineOrComplain();
        if (engine == nullptr) return notInit();
        return body(call, *engine);
    }
};

// One that reads (and prints) its arguments before the engine is looked
// at: `read` makes what `body` then runs with.
template <typename Reads>
struct EngineCommandAfterReads {
    Reads (*read)(const fre::Call&);
    FREObject (*body)(const Reads&, AliRtcEngine&);
    fre::Answer notInit;
    FREObject operator()(const fre::Call& call) const {
        const Reads reads = read(call);
        AliRtcEngine* engine = engineOrComplain();
        if (engine == nullptr) return notInit();
        return body(reads, *engine);
    }
};

template <typename Reads>
constexpr EngineCommandAfterReads<Reads> afterReads(Reads (*read)(const fre::Call&),
                                                    FREObject (*body)(const Reads&, AliRtcEngine&),
                                                    fre::Answer notInit) {
    return {read, body, notInit};
}
