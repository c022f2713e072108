// Fixtures for the runtime's rules: one for calls made straight into the
// runtime, one with the rule-breaking extension loaded through the host.
#pragma once

#include "air_standin.h"
#include "extension_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runtimetest {

using aneloader::Ref;

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { airstandin::reset(); }
    void TearDown() override {
        if (!expectViolations_) {
            EXPECT_THAT(airstandin::violations(), ::testing::IsEmpty());
        }
        airstandin::reset();
    }
    // The broken rules so far, forgotten once read.
    std::vector<std::string> takeViolations() {
        auto v = airstandin::violations();
        airstandin::clearViolations();
        return v;
    }
    bool expectViolations_ = false;
};

class RulebreakerTest : public aneloader::ExtensionTest {
protected:
    RulebreakerTest()
        : ExtensionTest("Rulebreaker", "RulebreakerExtInitializer", "RulebreakerExtFinalizer") {}
    void SetUp() override {
        aneloader::StdoutCapture quiet;  // the context initializer prints
        ExtensionTest::SetUp();
    }
    std::vector<std::string> takeViolations() {
        auto v = airstandin::violations();
        airstandin::clearViolations();
        return v;
    }
};

// The ints of an Array of ints, as a rule-breaking function hands back its
// result codes; -1 for an element that is no int.
inline std::vector<int> codesOf(const Ref& array) {
    std::vector<int> codes;
    if (!array || array->kind != airstandin::Kind::Array) return codes;
    for (const auto& e : array->elements) {
        codes.push_back(e && e->kind == airstandin::Kind::Int ? e->intValue : -1);
    }
    return codes;
}

inline const uint8_t* u8(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

// One broken rule whose line names the call and says what was wrong.
MATCHER_P2(OneViolation, call, what, std::string("one broken rule of ") + call + " saying \"" + what + "\"") {
    return arg.size() == 1 && arg[0].rfind(std::string(call) + ": ", 0) == 0 &&
           arg[0].find(what) != std::string::npos;
}

}  // namespace runtimetest
