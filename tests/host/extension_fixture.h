// A test that loads one extension afresh (so its process-wide state starts
// at zero), and checks after each test that no runtime rule was broken.
#pragma once

#include "ane_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace anehost {

class ExtensionTest : public ::testing::Test {
protected:
    ExtensionTest(std::string library, std::string initializer, std::string finalizer)
        : library_(std::move(library)),
          initializer_(std::move(initializer)),
          finalizer_(std::move(finalizer)) {}

    void SetUp() override {
        airsim::reset();
        ext_ = std::make_unique<Extension>(libraryPath(library_), initializer_, finalizer_);
        ext_->initialize();
    }

    void TearDown() override {
        unload();
        if (!expectViolations_) {
            EXPECT_THAT(airsim::violations(), ::testing::IsEmpty());
        }
    }

    // Finalizes and unloads the extension (quietly); idempotent.
    void unload() {
        if (!ext_) return;
        StdoutCapture quiet;
        ext_.reset();
    }

    Extension& ext() { return *ext_; }

    Ref call(const std::string& name, const std::vector<Ref>& args = {}) {
        return ext_->call(name, args);
    }

    // Calls and returns what the call wrote to standard output.
    std::string output(const std::string& name, const std::vector<Ref>& args = {},
                       Ref* result = nullptr) {
        StdoutCapture capture;
        Ref r = ext_->call(name, args);
        if (result != nullptr) *result = r;
        return capture.stop();
    }

    std::vector<airsim::StatusEvent> takeEvents() { return airsim::takeEvents(); }

    bool expectViolations_ = false;

private:
    std::string library_, initializer_, finalizer_;
    std::unique_ptr<Extension> ext_;
};

// Matchers for results.
MATCHER(IsNoObject, "is no object (the null FREObject)") { return arg == nullptr; }
MATCHER_P(IsBool, expected, std::string("is the Boolean ") + (expected ? "true" : "false")) {
    return arg != nullptr && arg->kind == airsim::Kind::Boolean && arg->boolean == expected;
}
MATCHER_P(IsInt, expected, "is the int " + std::to_string(expected)) {
    return arg != nullptr && arg->kind == airsim::Kind::Int && arg->intValue == expected;
}
MATCHER_P(IsString, expected, "is the String \"" + std::string(expected) + "\"") {
    return arg != nullptr && arg->kind == airsim::Kind::String && arg->text == expected;
}

}  // namespace anehost
