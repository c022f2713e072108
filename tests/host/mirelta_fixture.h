// Mirelta loaded afresh for each test, with a fresh engine stand-in.
#pragma once

#include "alirtc_sim.h"
#include "extension_fixture.h"

namespace anehost {

class MireltaTest : public ExtensionTest {
protected:
    MireltaTest() : ExtensionTest("Mirelta", "MireltaExtInitializer", "MireltaExtFinalizer") {}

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
};

}  // namespace anehost
