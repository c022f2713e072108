// fre::ThreadCheck: bound by its first check, loud on any other thread in a
// debug build until detached; nothing at all in a release build.
#include "thread_check.h"

#include <gtest/gtest.h>

#include <thread>
#include <type_traits>

namespace {

#ifdef NDEBUG

TEST(ThreadCheckTest, ReleaseBuildsKeepNothingAndCheckNothing) {
    static_assert(std::is_empty<fre::ThreadCheck>::value, "no state in a release build");
    fre::ThreadCheck check("Rule");
    check.check("here");
    std::thread other([&] { check.check("there"); });
    other.join();
}

#else

class ThreadCheckDeathTest : public ::testing::Test {
protected:
    // Re-run in a fresh process rather than forked: the test has threads.
    void SetUp() override { ::testing::FLAGS_gtest_death_test_style = "threadsafe"; }
};

void checkOnAnotherThread(fre::ThreadCheck& check, const char* what) {
    std::thread other([&] { check.check(what); });
    other.join();
}

TEST_F(ThreadCheckDeathTest, TheFirstThreadPassesAgainAndAnotherAborts) {
    fre::ThreadCheck check("Lib: the record is touched on the runtime's thread only");
    check.check("first");
    check.check("again");
    EXPECT_DEATH(checkOnAnotherThread(check, "intruder"),
                 "Lib: the record is touched on the runtime's thread only: intruder called on another "
                 "thread than the runtime's");
}

// The binding is made by whichever thread checks first, not by the
// thread that made the check.
TEST_F(ThreadCheckDeathTest, TheFirstCheckNotTheConstructorBinds) {
    fre::ThreadCheck check("Lib");
    checkOnAnotherThread(check, "first");
    EXPECT_DEATH(check.check("back"), "Lib: back called on another thread");
}

TEST_F(ThreadCheckDeathTest, AfterDetachTheNextThreadBinds) {
    fre::ThreadCheck check("Lib");
    check.check("first");
    check.detach();
    checkOnAnotherThread(check, "next runtime");
    EXPECT_DEATH(check.check("old runtime"), "Lib: old runtime called on another thread");
}

#endif

}  // namespace
