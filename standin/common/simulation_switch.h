// The switch of an SDK stand-in's simulation (the call it plays, the voice
// it hears) as the environment sets it for the process.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace standin {

// "1" on, "0" off; unset or empty: on, as the simulator flavour ships for
// offline development. Any other value is refused with a line on standard
// error (prefixed by `who`) and counts as on, so a typo plays rather than
// silently stays still.
inline bool simulationFromEnvironment(const char* name, const char* who) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return true;
    const std::string text = value;
    if (text == "0") return false;
    if (text != "1") std::fprintf(stderr, "%s: %s=%s refused (0 or 1); using 1\n", who, name, value);
    return true;
}

}  // namespace standin
