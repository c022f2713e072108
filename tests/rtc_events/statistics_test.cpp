// Statistics and volume reports: every field as the report gives it, the
// 64-bit divisions truncating toward zero, and the local user standing in
// for "0" in volume reports. None of them prints.
#include "events_fixture.h"

#include <climits>

namespace events {
namespace {

using S = AliRtc::String;

// Delivers statistics and volume reports to the listener and compares the resulting event with a
// literal payload, requiring that nothing is printed. The statistics tests build a record and
// deliver it themselves, while the volume tests go through VolumeTest::report(), which delivers,
// checks the silence and returns the events. Volume entries for user "0" carry the local user's
// id, so two derived fixtures start the engine with other ids, one empty and one holding a zero
// byte.
TEST_F(EventsTest, RtcStatsDividesTheSixCountersTowardZero) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // The negative rows tell division from an arithmetic shift: -1536 / 1024 is -1 where a shift
    // gives -2, and -1023 gives 0 where a shift gives -1. At the limits, -2^63 / 1024 is exactly
    // -2^53, and 2^63 - 1 truncates to 2^53 - 1.
    const std::vector<Case> cases = {
        {-1536, "-1"}, {-1023, "0"}, {1023, "0"}, {2048, "2"},
        {INT64_MIN, "-9007199254740992"}, {INT64_MAX, "9007199254740991"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The other divided fields stay fixed: 5 * 1024 + 1023 = 6143 gives 5 and -3073 gives -3.
        // The last three pass undivided, and their maxima would come out as -1 if they were
        // formatted as signed.
        RtcStatsRecord stats{c.value, 1024, -1024, 0, 5 * 1024 + 1023, -3 * 1024 - 1,
                             UINT32_MAX, 7, UINT64_MAX};
        EXPECT_EQ(deliverAndCapture([&](AliRtcEventListener& l) { l.onRTCStats(stats); }), "");
        EXPECT_EQ(raised(), (std::vector<Raised>{
                                {"RTCStats", std::string(c.text) +
                                                 "||1||-1||0||5||-3||4294967295||7||"
                                                 "18446744073709551615"}}));
    }
}

TEST_F(EventsTest, LocalVideoStatsShiftsTheSecondField) {
    struct Case {
        LocalVideoStatsRecord stats;
        // The complete expected payload, not a single field of it.
        const char* level;
    };
    // Only the second field is scaled: 512 * 1024 gives 512 and 1023 gives 0. UINT32_MAX gives
    // 4194303, which holds only if the shift is unsigned.
    const std::vector<Case> cases = {
        {{30, 512 * 1024, 640, 480}, "30||512||640||480"},
        {{-1, 1023, 0, UINT32_MAX}, "-1||0||0||4294967295"},
        {{INT32_MIN, UINT32_MAX, 1, 2}, "-2147483648||4194303||1||2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deliverAndCapture([&](AliRtcEventListener& l) { l.onRTCLocalVideoStats(c.stats); }),
                  "");
        EXPECT_EQ(raised(), (std::vector<Raised>{{"RTCLocalVideoStats", c.level}}));
    }
}

TEST_F(EventsTest, RemoteVideoStatsStartsWithTheUser) {
    // Small values show that nothing is divided here: 1 would become 0.
    RemoteVideoStatsRecord stats{S("u7"), -2, 1, 2, 3, 4, UINT32_MAX};
    EXPECT_EQ(deliverAndCapture([&](AliRtcEventListener& l) { l.onRTCRemoteVideoStats(stats); }),
              "");
    EXPECT_EQ(raised(),
              (std::vector<Raised>{{"RTCRemoteVideoStats", "u7||-2||1||2||3||4||4294967295"}}));
}

class VolumeTest : public EventsTest {
protected:
    // count is passed apart from the entries so that a test can make the two disagree.
    std::vector<Raised> report(int32_t sharedValue, const std::vector<VolumeEntry>& entries,
                               int32_t count) {
        EXPECT_EQ(deliverAndCapture([&](AliRtcEventListener& l) {
                      // data() of an empty vector need not be null, so an empty list is turned
                      // into a null pointer explicitly.
                      l.onAudioVolumeCallback(sharedValue, entries.empty() ? nullptr : entries.data(),
                                              count);
                  }),
                  "");
        return raised();
    }
};

TEST_F(VolumeTest, JoinsOneItemPerEntryAndNamesTheLocalUser) {
    const std::vector<VolumeEntry> entries = {{S("u7"), 12, 1}, {S("0"), 40, 0}};
    // The shared value 7 is repeated at the head of each item, and a comma separates the items.
    EXPECT_EQ(report(7, entries, 2),
              (std::vector<Raised>{{"AudioVolumeCallback", "7||u7||12||1,7||me||40||0"}}));
}

TEST_F(VolumeTest, OnlyTheExactTextZeroIsTheLocalUser) {
    // The whole id is compared, so "00" and " 0" stay as they are. The comma in "a,b" is not
    // escaped, and an empty id leaves its two separators side by side: "-1||||0||0".
    const std::vector<VolumeEntry> entries = {
        {S("00"), 1, 2}, {S(" 0"), 3, 4}, {S("a,b"), -5, -6}, {S(""), 0, 0}};
    EXPECT_EQ(report(-1, entries, 4),
              (std::vector<Raised>{{"AudioVolumeCallback",
                                    "-1||00||1||2,-1|| 0||3||4,-1||a,b||-5||-6,-1||||0||0"}}));
}

TEST_F(VolumeTest, CountBelowOneGivesAnEmptyReport) {
    const std::vector<VolumeEntry> entries = {{S("u7"), 12, 1}};
    // An event is still raised, with an empty payload. INT32_MIN would become a huge count if it
    // were converted to unsigned before the check.
    for (int32_t count : {0, -1, INT32_MIN}) {
        EXPECT_EQ(report(7, entries, count), (std::vector<Raised>{{"AudioVolumeCallback", ""}}));
    }
}

TEST_F(VolumeTest, ReadsNoMoreEntriesThanCounted) {
    const std::vector<VolumeEntry> entries = {{S("u1"), 1, 1}, {S("u2"), 2, 2}};
    // Reading too far would append ",0||u2||2||2".
    EXPECT_EQ(report(0, entries, 1), (std::vector<Raised>{{"AudioVolumeCallback", "0||u1||1||1"}}));
}

TEST_F(VolumeTest, NoListWithACountReportsEmpty) {
    // report() passes null for the empty list, so a count of 3 must not lead to a read through it.
    EXPECT_EQ(report(7, {}, 3), (std::vector<Raised>{{"AudioVolumeCallback", ""}}));
}

class EmptyLocalUserTest : public VolumeTest {
protected:
    void SetUp() override {
        // Names the MireltaTest step directly, so the engine start that follows is this fixture's
        // own, with its own id.
        MireltaTest::SetUp();
        startEngine("");
    }
};

TEST_F(EmptyLocalUserTest, LocalUserFieldIsEmpty) {
    const std::vector<VolumeEntry> entries = {{S("0"), 9, 1}};
    // The empty id keeps its place between the separators, so the later fields do not move.
    EXPECT_EQ(report(3, entries, 1), (std::vector<Raised>{{"AudioVolumeCallback", "3||||9||1"}}));
}

// The local user's id is a text like the engine's: its first zero byte ends
// it, and the fields after it in a payload stay.
class ZeroByteLocalUserTest : public VolumeTest {
protected:
    void SetUp() override {
        MireltaTest::SetUp();
        // The explicit length of 4 keeps the zero byte and the x; built from the literal alone,
        // the string would end after "me".
        startEngine(std::string("me\0x", 4));
    }
};

TEST_F(ZeroByteLocalUserTest, PayloadsCarryTheIdUpToItsZeroByte) {
    const std::vector<VolumeEntry> entries = {{S("0"), 9, 1}, {S("u7"), 4, 0}};
    EXPECT_EQ(report(3, entries, 2),
              (std::vector<Raised>{{"AudioVolumeCallback", "3||me||9||1,3||u7||4||0"}}));

    // The id is cut in the same way for video: the event names "me", and the frame is found under
    // "me".
    frames::I420Picture picture = frames::gradientPicture(8, 4);
    localFrame(0, picture, 5);
    EXPECT_EQ(raised(), (std::vector<Raised>{{"video", "me||8||4||0||5||0"}}));
    EXPECT_TRUE(frames::isConversionOf(fetch("me", 0), picture));
}

}  // namespace
}  // namespace events
