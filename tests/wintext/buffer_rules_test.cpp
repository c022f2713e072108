// The Windows rules for lengths and output buffers that callers rely on.
#include "conversion_fixture.h"

#include <cstring>

namespace wintexttest {
namespace {

using ::testing::ElementsAre;

// A length of -1 reads the input up to and with its zero, so the count covers the terminator: two
// GBK characters give 3 units, not 2.
TEST_F(WintextTest, MinusOneLengthIncludesTheTerminator) {
    const char* gbk = "\xD6\xD0\xCE\xC4";
    ASSERT_EQ(MultiByteToWideChar(936, 0, gbk, -1, nullptr, 0), 3);
    WCHAR wide[8];
    // Every unit becomes 0xEEEE, so finding that value in the fourth one shows that nothing was
    // written past the terminator.
    std::memset(wide, 0xEE, sizeof wide);
    ASSERT_EQ(MultiByteToWideChar(936, 0, gbk, -1, wide, 8), 3);
    EXPECT_THAT(std::vector<WCHAR>(wide, wide + 4), ElementsAre(0x4E2D, 0x6587, 0, 0xEEEE));

    // Three UTF-8 bytes for each of the two characters and one for the terminator make 7.
    ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr), 7);
    char utf8[10];
    std::memset(utf8, 'x', sizeof utf8);
    ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, 10, nullptr, nullptr), 7);
    // The count of 8 is needed because the expected text has a zero inside; its last byte is the
    // untouched filler.
    EXPECT_EQ(std::string(utf8, 8), std::string("\xE4\xB8\xAD\xE6\x96\x87\0x", 8));

    // The empty text is one unit: its terminator.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "", -1, nullptr, 0), 1);
    const WCHAR empty[] = {0};
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, empty, -1, nullptr, 0, nullptr, nullptr), 1);
}

TEST_F(WintextTest, ExplicitLengthStopsAtTheLengthWithoutTerminator) {
    WCHAR wide[4] = {0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE};
    // Two bytes are just the first character, so one unit is written and the next keeps its
    // filler. With no zero added, the caller has to go by the returned count.
    EXPECT_EQ(MultiByteToWideChar(936, 0, "\xD6\xD0\xCE\xC4", 2, wide, 4), 1);
    EXPECT_THAT(std::vector<WCHAR>(wide, wide + 2), ElementsAre(0x4E2D, 0xEEEE));
}

TEST_F(WintextTest, TooSmallBufferFailsAndExactBufferWorks) {
    const char* text = "\xD6\xD0\xCE\xC4";
    WCHAR wide[2];
    // Four bytes make two units, so room for 1 fails; with -1 the terminator is a third, so room
    // for 2 fails too. The last call must succeed, since the conversions below read the units it
    // leaves.
    EXPECT_EQ(MultiByteToWideChar(936, 0, text, 4, wide, 1), 0);
    EXPECT_EQ(MultiByteToWideChar(936, 0, text, -1, wide, 2), 0);
    EXPECT_EQ(MultiByteToWideChar(936, 0, text, 4, wide, 2), 2);

    char bytes[6];
    // The two units take 3 bytes each in UTF-8 and 2 each in 936, so 6 and 4 just fit and one byte
    // less gives 0.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, 2, bytes, 5, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, 2, bytes, 6, nullptr, nullptr), 6);
    EXPECT_EQ(WideCharToMultiByte(936, 0, wide, 2, bytes, 3, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(936, 0, wide, 2, bytes, 4, nullptr, nullptr), 4);
}

TEST_F(WintextTest, BadArgumentsFail) {
    WCHAR wide[4];
    char bytes[4];
    const WCHAR units[] = {'a', 0};
    struct Case {
        const char* name;
        int result;
    };
    // The calls run while the table is built, and the loop only compares the stored results. Each
    // row spoils one argument and keeps the others usable, so a 0 points to that argument.
    const Case cases[] = {
        {"null input", MultiByteToWideChar(CP_UTF8, 0, nullptr, 3, wide, 4)},
        {"zero length", MultiByteToWideChar(CP_UTF8, 0, "abc", 0, wide, 4)},
        {"length below -1", MultiByteToWideChar(CP_UTF8, 0, "abc", -2, wide, 4)},
        {"negative buffer size", MultiByteToWideChar(CP_UTF8, 0, "abc", 3, wide, -1)},
        {"null buffer with a size", MultiByteToWideChar(CP_UTF8, 0, "abc", 3, nullptr, 4)},
        {"unknown code page", MultiByteToWideChar(54321, 0, "abc", 3, wide, 4)},
        {"unknown flags for UTF-8", MultiByteToWideChar(CP_UTF8, 0x100, "abc", 3, wide, 4)},
        {"wide null input", WideCharToMultiByte(CP_UTF8, 0, nullptr, 1, bytes, 4, nullptr, nullptr)},
        {"wide zero length", WideCharToMultiByte(CP_UTF8, 0, units, 0, bytes, 4, nullptr, nullptr)},
        {"wide length below -1", WideCharToMultiByte(CP_UTF8, 0, units, -3, bytes, 4, nullptr, nullptr)},
        {"wide null buffer with a size",
         WideCharToMultiByte(CP_UTF8, 0, units, 1, nullptr, 4, nullptr, nullptr)},
        {"wide unknown code page", WideCharToMultiByte(54321, 0, units, 1, bytes, 4, nullptr, nullptr)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, 0) << c.name;
}

}  // namespace
}  // namespace wintexttest
