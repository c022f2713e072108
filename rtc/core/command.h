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
// The code answered without an engine, below any the engine gives.
constexpr int32_t kNotInitialisedCode = -100;
inline FREObject notInitCode() { return fre::newInt(kNotInitialisedCode); }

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

// Engine commands receive the engine, which their row has looked up.
using EngineBody = FREObject (*)(const fre::Call& call, AliRtcEngine& engine);

// A row of the function table: what runs, whether it needs the engine, its
// entry line and its not-initialised answer (that of a command that needs
// the engine when there is none, and of any command that fails partway).
// Made by needsNoEngine or needsEngine and named by the steps below.
struct CommandRow {
    fre::Command plain = nullptr;
    EngineBody withEngine = nullptr;
    // Printed first while diagnostics are on; null for none.
    const char* entry = nullptr;
    bool entryIsName = false;
    fre::Answer whenNotInit = nullptr;

    // The entry line is the function's name.
    constexpr CommandRow printsName() const {
        CommandRow row = *this;
        row.entryIsName = true;
        return row;
    }
    constexpr CommandRow printsLine(const char* line) const {
        CommandRow row = *this;
        row.entry = line;
        return row;
    }
    constexpr CommandRow notInit(fre::Answer answer) const {
        CommandRow row = *this;
        row.whenNotInit = answer;
        return row;
    }
    // The table gives each row its function's name.
    constexpr CommandRow named(const char* name) const {
        CommandRow row = *this;
        if (row.entryIsName) row.entry = name;
        return row;
    }

    FREObject operator()(const fre::Call& call) const {
        if (entry != nullptr) entryLine(entry);
        if (plain != nullptr) return plain(call);
        AliRtcEngine* engine = engineOrComplain();
        if (engine == nullptr) return whenNotInit();
        return withEngine(call, *engine);
    }
};

constexpr CommandRow needsNoEngine(fre::Command body) {
    CommandRow row;
    row.plain = body;
    return row;
}

constexpr CommandRow needsEngine(EngineBody body) {
    CommandRow row;
    row.withEngine = body;
    return row;
}
