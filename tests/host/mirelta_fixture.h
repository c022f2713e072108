// Mirelta loaded afresh for each test, with a fresh engine stand-in.
#pragma once

#include "alirtc_sim.h"
#include "extension_fixture.h"

#include <string>
#include <utility>
#include <vector>

namespace anehost {

class MireltaTest : public ExtensionTest {
protected:
    // `library`: a build of Mirelta by that file name.
    explicit MireltaTest(std::string library = "Mirelta")
        : ExtensionTest(std::move(library), "MireltaExtInitializer", "MireltaExtFinalizer") {}

    void SetUp() override {
        alirtcsim::reset();
        ExtensionTest::SetUp();
    }

    void TearDown() override {
        // The engine goes first, so that no notification reaches an
        // unloaded library; destroy lets the library release its listener.
        {
            StdoutCapture quiet;
            call("destroy");
        }
        alirtcsim::reset();
        ExtensionTest::TearDown();
    }

    // sharedInstance with diagnostics as asked, then forgets what that did.
    void startEngine(const std::string& localUserId = "me", bool debug = false) {
        StdoutCapture quiet;
        call("initRTCSdk", {Bool(debug), Bool(false)});
        call("sharedInstance", {Str(localUserId)});
        quiet.stop();
        alirtcsim::clearCalls();
        airsim::takeEvents();
    }

    // Diagnostics on or off, engine or none; forgets what that did.
    void diagnostics(bool on) {
        StdoutCapture quiet;
        call("initRTCSdk", {Bool(on), Bool(false)});
        quiet.stop();
        alirtcsim::clearCalls();
    }

    // The engine calls since the last look, forgotten afterwards.
    static std::vector<std::string> takeCalls() {
        std::vector<std::string> calls = alirtcsim::calls();
        alirtcsim::clearCalls();
        return calls;
    }
};

}  // namespace anehost
