// Mirelta with or without an engine, seen from ActionScript: what a command
// answers, what it prints and what the engine stand-in was asked.
#pragma once

#include "mirelta_fixture.h"

#include <string>
#include <vector>

namespace session {

using aneloader::Bool;
using aneloader::Int;
using aneloader::Num;
using aneloader::Ref;
using aneloader::Str;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Calls = std::vector<std::string>;

class SessionTest : public aneloader::MireltaTest {
protected:
    // Runs a command and returns what it printed; its answer goes to `result`.
    std::string run(const std::string& name, const std::vector<Ref>& args, Ref& result) {
        return output(name, args, &result);
    }
};

}  // namespace session
