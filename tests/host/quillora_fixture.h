// Quillora loaded afresh for each test, with a fresh speech SDK stand-in.
#pragma once

#include "extension_fixture.h"
#include "nls_sim.h"

namespace anehost {

class QuilloraTest : public ExtensionTest {
protected:
    QuilloraTest() : ExtensionTest("Quillora", "QuilloraExtInitializer", "QuilloraExtFinalizer") {}

    void SetUp() override {
        nlssim::reset();
        ExtensionTest::SetUp();
    }
};

}  // namespace anehost
