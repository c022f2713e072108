// The SDK's value types own their contents: copies never share storage.
#include "alirtc_sdk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the SDK's String, StringArray and Dictionary types through construction, copying,
// assignment and later changes to the original. Reads of absent entries are expected to give empty
// text or the caller's default. The sizes of the SDK's records are compared for 32-bit and 64-bit
// pointers, as the code compiles under MSVC and again when the tests run. A last test covers the
// defaults of the canvas record.
TEST(SdkString, NullTextReadsAsEmptyAndCopiesAreIndependent) {
    EXPECT_STREQ(AliRtc::String().c_str(), "");
    EXPECT_STREQ(AliRtc::String(nullptr).c_str(), "");

    char source[] = "camera";
    AliRtc::String a(source);
    source[0] = 'X';  // the String made its own copy
    // Copy construction and assignment are separate paths, so both copies are made before a
    // changes, and each must still hold "camera".
    AliRtc::String b(a);
    AliRtc::String c;
    c = a;
    a = "mic";
    EXPECT_STREQ(a.c_str(), "mic");
    EXPECT_STREQ(b.c_str(), "camera");
    EXPECT_STREQ(c.c_str(), "camera");

    a = nullptr;
    EXPECT_STREQ(a.c_str(), "");
}

TEST(SdkString, AssigningItsOwnTextOrItselfKeepsTheText) {
    AliRtc::String s("speaker");
    // The source pointer lies inside the buffer being replaced, so the assignment has to copy the
    // text before releasing the old storage.
    s = s.c_str();
    EXPECT_STREQ(s.c_str(), "speaker");
    // Going through a reference gives a self-assignment without writing s = s, which some
    // compilers warn about.
    AliRtc::String& same = s;
    s = same;
    EXPECT_STREQ(s.c_str(), "speaker");
    // Skipping three characters of "speaker" leaves "aker". The source starts inside the buffer,
    // so a check for equal pointers alone would miss this overlap.
    s = s.c_str() + 3;  // a tail of its own buffer
    EXPECT_STREQ(s.c_str(), "aker");
}

TEST(SdkStringArray, KeepsOrderAndCopiesAreIndependent) {
    AliRtc::StringArray a;
    EXPECT_EQ(a.size(), 0);
    a.AddString("x");
    // Empty text still counts as an element and keeps its place, so b has three entries.
    a.AddString("");
    a.AddString("z");
    AliRtc::StringArray b(a);
    AliRtc::StringArray c;
    c = a;
    // a and c each grow to four with different last entries, which would clash if they shared
    // storage.
    a.AddString("w");
    c.AddString("v");
    ASSERT_EQ(a.size(), 4);
    ASSERT_EQ(b.size(), 3);
    ASSERT_EQ(c.size(), 4);
    EXPECT_STREQ(b.at(0).c_str(), "x");
    EXPECT_STREQ(b.at(1).c_str(), "");
    EXPECT_STREQ(b.at(2).c_str(), "z");
    EXPECT_STREQ(a.at(3).c_str(), "w");
    EXPECT_STREQ(c.at(3).c_str(), "v");
}

TEST(SdkStringArray, IndexOutsideTheArrayReadsAsEmpty) {
    AliRtc::StringArray a;
    a.AddString("only");
    // With one element, index 1 is the first past the end. 1 << 30 is large enough that
    // multiplying it by an element size overflows 32 bits.
    for (int index : {-1, 1, 2, 1 << 30}) {
        EXPECT_STREQ(a.at(index).c_str(), "") << index;
    }
}

TEST(SdkDictionary, AbsentKeyIsEmptyLaterValueWinsCopiesAreIndependent) {
    AliRtc::Dictionary d;
    EXPECT_STREQ(d.getValue("missing").c_str(), "");
    d.setValue("k", "v1");
    d.setValue("k", "v2");
    // Both copies are taken while the value is "v2", so the later "v3" must show only in d.
    AliRtc::Dictionary copy(d);
    AliRtc::Dictionary assigned;
    assigned = d;
    d.setValue("k", "v3");
    EXPECT_STREQ(d.getValue("k").c_str(), "v3");
    EXPECT_STREQ(copy.getValue("k").c_str(), "v2");
    EXPECT_STREQ(assigned.getValue("k").c_str(), "v2");
}

TEST(SdkDictionary, BooleanValuesReadBackAndAbsentOnesGiveTheDefault) {
    AliRtc::Dictionary d;
    d.setValue("on", true);
    d.setValue("off", false);
    // Each default is the opposite of the stored value, so a lookup that fell back to the default
    // would fail.
    EXPECT_TRUE(d.getBoolValue("on", false));
    EXPECT_FALSE(d.getBoolValue("off", true));
    EXPECT_TRUE(d.getBoolValue("missing", true));
    // Booleans are kept as text and can be read back through getValue.
    EXPECT_STREQ(d.getValue("on").c_str(), "true");
}

// The records as the release lays them out: a value type's virtual
// destructor makes it larger than its fields, and every record holding one
// follows. A build whose records differ would read the SDK's wrongly.
// The MSVC-ABI check compiles this without running it: there, the sizes
// are checked as it compiles.
#if defined(_MSC_VER)
constexpr bool kX86 = sizeof(void*) == 4;
// Pointer width selects the expected size: 12 bytes with 4-byte pointers, 24 with 8-byte ones.
static_assert(sizeof(AliRtc::String) == (kX86 ? 12 : 24), "String");
static_assert(sizeof(AliRtcAuthInfo) == (kX86 ? 88 : 160), "AliRtcAuthInfo");
static_assert(sizeof(AliRtcDeviceList) == (kX86 ? 24 : 40), "AliRtcDeviceList");
static_assert(sizeof(AliRtcScreenSource) == (kX86 ? 48 : 80), "AliRtcScreenSource");
static_assert(sizeof(AliRtcRemoteVideoStats) == (kX86 ? 36 : 48), "AliRtcRemoteVideoStats");
static_assert(sizeof(AliVideoCanvas) == (kX86 ? 16 : 24), "AliVideoCanvas");
#endif

// Repeats the size checks at run time for more records and for other compilers. Some, such as
// AliRtcStats at 64 bytes, have the same size at either pointer width.
TEST(SdkRecords, HaveTheReleasesSizes) {
    const bool x86 = sizeof(void*) == 4;
    const struct {
        const char* name;
        size_t size, x86Size, x64Size;
    } records[] = {
        {"String", sizeof(AliRtc::String), 12, 24},
        {"StringArray", sizeof(AliRtc::StringArray), 8, 16},
        {"Dictionary", sizeof(AliRtc::Dictionary), 8, 16},
        {"AliRtcAuthInfo", sizeof(AliRtcAuthInfo), 88, 160},
        {"AliRtcDeviceList", sizeof(AliRtcDeviceList), 24, 40},
        {"AliRtcScreenSourceList", sizeof(AliRtcScreenSourceList), 24, 40},
        {"AliRtcScreenShareRegion", sizeof(AliRtcScreenShareRegion), 16, 16},
        {"AliRtcScreenSource", sizeof(AliRtcScreenSource), 48, 80},
        {"AliRtcStats", sizeof(AliRtcStats), 64, 64},
        {"AliRtcLocalVideoStats", sizeof(AliRtcLocalVideoStats), 16, 16},
        {"AliRtcRemoteVideoStats", sizeof(AliRtcRemoteVideoStats), 36, 48},
        {"AliRtcAudioDataSample", sizeof(AliRtcAudioDataSample), 20, 24},
        {"AliVideoCanvas", sizeof(AliVideoCanvas), 16, 24},
    };
    // EXPECT lets the loop continue, so one run names each record whose size differs.
    for (const auto& r : records) EXPECT_EQ(r.size, x86 ? r.x86Size : r.x64Size) << r.name;
}

TEST(SdkCanvas, DefaultsToNoWindowAutoRenderingWideAndUnflipped) {
    const AliVideoCanvas canvas;
    const AliVideoCanvas copy(canvas);
    // The same checks run on the original and its copy, so the copy constructor has to carry over
    // all four fields.
    for (const AliVideoCanvas* c : {&canvas, &copy}) {
        EXPECT_EQ(c->hWnd, nullptr);
        EXPECT_EQ(c->renderMode, AliRtcRenderModeAuto);
        EXPECT_EQ(c->scaleRatio, AliRtcScaleRatio_16_9);
        EXPECT_FALSE(c->flip);
    }
}

}  // namespace
