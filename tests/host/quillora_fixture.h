// Quillora loaded afresh for each test, with a fresh speech SDK stand-in.
#pragma once

#include "extension_fixture.h"
#include "nls_sim.h"

#include <string>
#include <utility>

namespace anehost {

class QuilloraTest : public ExtensionTest {
protected:
    // `library`: a build of Quillora by that file name.
    explicit QuilloraTest(std::string library = "Quillora")
        : ExtensionTest(std::move(library), "QuilloraExtInitializer", "QuilloraExtFinalizer") {}

    void SetUp() override {
        nlssim::reset();
        ExtensionTest::SetUp();
    }
};

}  // namespace anehost
