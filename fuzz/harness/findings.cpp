/*
 * Turns a broken runtime rule or an unexpected status event into an abort: broken rules are looked
 * at first and reported together, then the queued events are taken and checked one by one,
 * stopping at the first bad one.
 */
#include "findings.h"

#include "air_standin.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

void finding(const std::string& what) {
    std::fprintf(stderr, "\nFINDING: %s\n", what.c_str());
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void checkRuntime(FREContext context, const std::set<std::string>& codes) {
    const std::vector<std::string> broken = airstandin::violations();
    if (!broken.empty()) {
        std::string what = "runtime rule broken:";
        for (const auto& line : broken) what += "\n  " + line;
        finding(what);
    }
    for (const auto& event : airstandin::takeEvents()) {
        if (event.context != context) finding("status event \"" + event.code + "\" on another context");
        if (codes.count(event.code) == 0) finding("unknown status event code \"" + event.code + "\"");
    }
}

}  // namespace fuzzing
