// Conversions in the ANSI code pages and UTF-8, valid and invalid input.
// The ANSI answers are Windows' own, as in fixtures/, which holds them for
// every input of one and two bytes.
#include "conversion_fixture.h"

#include <thread>

namespace wintexttest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct ToWideCase {
    const char* name;
    UINT codePage;
    // Held with its length, so that an input may contain a zero; such rows must pass the count, as
    // a plain literal would end at the zero.
    std::string bytes;
    Units units;
};

TEST_F(WintextTest, MultiByteToWideCharDecodesEachCodePage) {
    // Some literals are split because a hex escape takes in every hex digit that follows: "\xFF"
    // directly before a 'b' would be read as one escape. The UTF-8 rows also fix how many U+FFFD
    // an error gives: a sequence cut short, E4 B8, gives one, while the encoded surrogate ED A0 80
    // gives one for each of its three bytes.
    const std::vector<ToWideCase> cases = {
        {"GBK text", 936, "\xD6\xD0\xCE\xC4", {0x4E2D, 0x6587}},
        {"GBK mixed with ASCII", 936, "a\xD6\xD0!", {'a', 0x4E2D, '!'}},
        {"euro in 936", 936, "\x80", {0x20AC}},
        // Where Windows' 936 differs from GB2312: middle dot and em dash.
        {"936 middle dot and dash", 936, "\xA1\xA4\xA1\xAA", {0x00B7, 0x2014}},
        // The user-defined areas are Unicode's private use area.
        {"936 user-defined area", 936, "\xAA\xA1\xC4\xE3\xBA\xC3", {0xE000, 0x4F60, 0x597D}},
        {"936 user-defined area end", 936, "\xFE\xFE\xA1\x40", {0xE4C5, 0xE4C6}},
        {"Latin-1 in 1252", 1252, "caf\xE9", {'c', 'a', 'f', 0xE9}},
        {"1252 specials", 1252, "\x80\x8E\x9F", {0x20AC, 0x017D, 0x0178}},
        {"1252 undefined bytes pass as controls",
         1252,
         "\x81\x8D\x8F\x90\x9D",
         {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
        {"UTF-8 with a pair", CP_UTF8, "\xE4\xB8\xAD\xF0\x9F\x98\x80", {0x4E2D, 0xD83D, 0xDE00}},
        {"UTF-8 keeps a byte order mark", CP_UTF8, "\xEF\xBB\xBFx", {0xFEFF, 'x'}},
        {"embedded zero is converted", CP_UTF8, std::string("a\0b", 3), {'a', 0, 'b'}},
        // Bytes that form no character become U+FFFD and decoding goes on.
        {"invalid UTF-8 byte",
         CP_UTF8,
         "a\xFF"
         "b",
         {'a', 0xFFFD, 'b'}},
        {"stray continuation",
         CP_UTF8,
         "\x80"
         "a",
         {0xFFFD, 'a'}},
        {"UTF-8 cut at the end", CP_UTF8, "a\xE4\xB8", {'a', 0xFFFD}},
        {"encoded surrogate",
         CP_UTF8,
         "\xED\xA0\x80"
         "z",
         {0xFFFD, 0xFFFD, 0xFFFD, 'z'}},
        // A lead byte takes the next byte as its trail, whatever it is; a
        // pair the table lacks, or a lone lead byte, is one '?'.
        {"GBK lead byte with a byte that is no trail", 936, "\xD6 x", {'?', 'x'}},
        {"GBK lead byte with another lead byte", 936, "\x81\x81\x40", {0x4E96, '@'}},
        {"GBK lead byte before a zero", 936, std::string("\xD6\0a", 3), {'?', 0, 'a'}},
        {"GBK cut at the end", 936, "x\xD6", {'x', '?'}},
        {"0xFF in 936",
         936,
         "\xFF"
         "a",
         {0xF8F5, 'a'}},
    };
    for (const ToWideCase& c : cases) {
        EXPECT_THAT(toWide(c.codePage, c.bytes), ElementsAreArray(c.units)) << c.name;
    }
}

struct ToMultiByteCase {
    const char* name;
    UINT codePage;
    // UTF-16 units rather than text, so that a row can hold half of a surrogate pair.
    Units units;
    std::string bytes;
};

// The replacement depends on the target: a lone surrogate becomes U+FFFD (EF BF BD) in UTF-8 but
// '?' in 936. A full pair counts as one character, so 1252 gives a single '?' for its two units.
TEST_F(WintextTest, WideCharToMultiByteEncodesEachCodePage) {
    const std::vector<ToMultiByteCase> cases = {
        {"GBK text", 936, {0x4E2D, 0x6587}, "\xD6\xD0\xCE\xC4"},
        {"Latin-1 in 1252", 1252, {0xE9, 0x20AC}, "\xE9\x80"},
        {"UTF-8", CP_UTF8, {0x4E2D, 0x6587}, "\xE4\xB8\xAD\xE6\x96\x87"},
        {"UTF-8 pair", CP_UTF8, {0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
        {"UTF-8 lone high surrogate",
         CP_UTF8,
         {0xD800, 'a'},
         "\xEF\xBF\xBD"
         "a"},
        {"UTF-8 lone low surrogate at the end", CP_UTF8, {'a', 0xDC00}, "a\xEF\xBF\xBD"},
        {"UTF-8 high surrogate at the end", CP_UTF8, {'a', 0xD800}, "a\xEF\xBF\xBD"},
        // Characters the code page lacks become the default character.
        {"CJK in 1252", 1252, {'a', 0x4E2D, 'b'}, "a?b"},
        {"pair in 1252 is one character", 1252, {0xD83D, 0xDE00, 'b'}, "?b"},
        {"lone surrogate in 936", 936, {0xDC00, 'b'}, "?b"},
    };
    for (const ToMultiByteCase& c : cases) {
        EXPECT_EQ(toMultiByte(c.codePage, c.units), c.bytes) << c.name;
    }
}

TEST_F(WintextTest, DefaultCharacterIsReportedAndCanBeChosen) {
    // Starts as neither 0 nor 1, so the first check proves that the call wrote it. The second
    // conversion then has to set it back to 0, not just leave it alone.
    BOOL used = 7;
    EXPECT_EQ(toMultiByte(1252, {'a', 0x4E2D}, nullptr, &used), "a?");
    EXPECT_EQ(used, 1);
    EXPECT_EQ(toMultiByte(1252, {'a', 0xE9}, nullptr, &used), "a\xE9");
    EXPECT_EQ(used, 0);
    EXPECT_EQ(toMultiByte(1252, {0x4E2D}, "*", &used), "*");
    EXPECT_EQ(used, 1);
    // UTF-8 has no default character: asking for one fails as on Windows.
    const Units text = {'a'};
    // One byte would be enough for 'a', so the zeros below can't come from a lack of room.
    char out[4];
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text.data(), 1, out, 4, "?", nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text.data(), 1, out, 4, nullptr, &used), 0);
}

// With the flag, input that is otherwise replaced makes the whole conversion fail, which the
// helper shows as an empty result. Bytes that merely have unusual meanings still pass: AA A1 in
// the user-defined area of 936, and 81 in 1252, which is a control.
TEST_F(WintextTest, StrictFlagsFailOnInvalidInput) {
    constexpr DWORD kMbErrInvalidChars = 0x08;
    constexpr DWORD kWcErrInvalidChars = 0x80;
    EXPECT_TRUE(toWide(CP_UTF8, "a\xFF", kMbErrInvalidChars).empty());
    EXPECT_TRUE(toWide(936, "\xD6", kMbErrInvalidChars).empty());
    EXPECT_TRUE(toWide(936, "\x81\x20", kMbErrInvalidChars).empty());
    EXPECT_THAT(toWide(936, "\xAA\xA1", kMbErrInvalidChars), ElementsAre(0xE000));
    EXPECT_THAT(toWide(1252, "\x81", kMbErrInvalidChars), ElementsAre(0x81));
    EXPECT_THAT(toWide(CP_UTF8, "ok", kMbErrInvalidChars), ElementsAre('o', 'k'));
    const Units lone = {0xD800};
    char out[8];
    // The buffer has room for the three bytes of U+FFFD, so it is the flag that makes this return
    // 0.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, kWcErrInvalidChars, lone.data(), 1, out, 8, nullptr, nullptr), 0);
}

// Recognition events may be converted on any thread: nothing a conversion
// keeps may be shared unguarded.
TEST_F(WintextTest, ConversionsOnSeveralThreadsAtOnceAgree) {
    // Reads as AA A1, C4 E3, BA C3, FF and a lone D6: three pairs, one single byte and a cut-off
    // lead byte, hence five units.
    const std::string gbk = "\xAA\xA1\xC4\xE3\xBA\xC3\xFF\xD6";
    const Units expected = {0xE000, 0x4F60, 0x597D, 0xF8F5, '?'};
    std::vector<std::thread> threads;
    // Sized before any thread starts, with one slot for each thread, so the counters need neither
    // a lock nor a reallocation. They are compared only after the joins.
    std::vector<int> wrong(4, 0);
    for (size_t t = 0; t < wrong.size(); ++t) {
        // The index is captured by value because the loop goes on changing its own copy while the
        // threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Going back and forth between 936 and 1252 makes the threads use both code pages
                // at the same time, not just one.
                if (toWide(936, gbk) != expected) ++wrong[t];
                if (toWide(1252, "\x80") != Units{0x20AC}) ++wrong[t];
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_THAT(wrong, ElementsAre(0, 0, 0, 0));
}

// D6 D0 tells the code pages apart: one character in 936, two in 1252. The steps go down the order
// of precedence, and the first check relies on neither a setting nor WINTEXT_ACP choosing another
// code page.
TEST_F(WintextTest, AnsiCodePageComesFromTheSettingThenTheEnvironmentThenDefaults) {
    const std::string bytes = "\xD6\xD0";
    EXPECT_EQ(wintextAnsiCodePage(), 936u);
    EXPECT_THAT(toWide(CP_ACP, bytes), ElementsAre(0x4E2D));

    wintextSetAnsiCodePage(1252);
    EXPECT_THAT(toWide(CP_ACP, bytes), ElementsAre(0xD6, 0xD0));
    EXPECT_EQ(toMultiByte(CP_ACP, {0xE9, 0x4E2D}), "\xE9?");

    // Zero withdraws the setting; without this the 1252 set above would still win and the
    // environment would not be seen.
    wintextSetAnsiCodePage(0);
    setenv("WINTEXT_ACP", "1252", 1);
    EXPECT_EQ(wintextAnsiCodePage(), 1252u);
    EXPECT_THAT(toWide(CP_ACP, bytes), ElementsAre(0xD6, 0xD0));
    // A value that is no number falls back to 936. The changes to the variable take effect without
    // another call to the setter, so the environment is not read just once.
    setenv("WINTEXT_ACP", "not a number", 1);
    EXPECT_EQ(wintextAnsiCodePage(), 936u);
    // The environment belongs to the whole process, so a value left here would reach later tests.
    unsetenv("WINTEXT_ACP");
    EXPECT_EQ(wintextAnsiCodePage(), 936u);
    EXPECT_THAT(toWide(CP_ACP, bytes), ElementsAre(0x4E2D));

    // CP_ACP can stand for UTF-8 too: three bytes then give one unit.
    wintextSetAnsiCodePage(CP_UTF8);
    EXPECT_THAT(toWide(CP_ACP, "\xE4\xB8\xAD"), ElementsAre(0x4E2D));
}

}  // namespace
}  // namespace wintexttest
