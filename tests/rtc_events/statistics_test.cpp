// Statistics and volume reports: every field as the report gives it, the
// 64-bit divisions truncating toward zero, and the local user standing in
// for "0" in volume reports. None of them prints.
#include "events_fixture.h"

#include <climits>

namespace events {
namespace {

using S = AliRtc::String;

// Feeds filled-in reports to the listener and compares the single event each one raises, field by
// field, after checking that nothing was printed. The boundary values are chosen so that a wrong
// rounding, a signed reading of an unsigned field or a swapped pair changes the payload. Volume
// reports come in two shapes, selected by a macro; both define a VolumeTest fixture with a
// report() helper, so the two fixtures derived from it, which start the engine with unusual local
// ids, work with either.
TEST_F(EventsTest, RtcStatsDividesTheSixCountersTowardZero) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // Truncation differs from an arithmetic shift for negative values: -1536 / 1024 is -1.5 and
    // gives -1, where a shift would give -2, and -1023 gives 0 rather than -1. The two 64-bit
    // limits show that no step passes through 32 bits.
    const std::vector<Case> cases = {
        {-1536, "-1"},
        {-1023, "0"},
        {1023, "0"},
        {2048, "2"},
        {INT64_MIN, "-9007199254740992"},
        {INT64_MAX, "9007199254740991"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The first six fields are divided by 1024: 5 * 1024 + 1023 gives 5, and -3 * 1024 - 1
        // gives -3. The last three pass undivided and unsigned, so their maxima must not appear as
        // -1.
        AliRtcStats stats{c.value, 1024, -1024, 0, 5 * 1024 + 1023, -3 * 1024 - 1, UINT32_MAX, 7, UINT64_MAX};
        EXPECT_EQ(deliverAndCapture([&](AliRtcEventListener& l) { l.onRTCStats(stats); }), "");
        // raised() hands over only the events since its previous call, which is why each pass
        // expects exactly one.
        EXPECT_EQ(raised(),
                  (std::vector<Raised>{{"RTCStats", std::string(c.text) + "||1||-1||0||5||-3||4294967295||7||"
                                                                          "18446744073709551615"}}));
    }
}

TEST_F(EventsTest, LocalVideoStatsShiftsTheSecondField) {
    struct Case {
        AliRtcLocalVideoStats stats;
        const char* level;
    };
    // Only the second field is scaled down by 1024: 512 * 1024 becomes 512, 1023 becomes 0, and
    // UINT32_MAX becomes 4194303, which holds only if it is treated as unsigned.
    const std::vector<Case> cases = {
        {{AliRtcVideoTrackCamera, 512 * 1024, 640, 480}, "1||512||640||480"},
        {{AliRtcVideoTrackEnd, 1023, 0, UINT32_MAX}, "-1||0||0||4294967295"},
        {{AliRtcVideoTrackScreen, UINT32_MAX, 1, 2}, "2||4194303||1||2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deliverAndCapture([&](AliRtcEventListener& l) { l.onRTCLocalVideoStats(c.stats); }), "");
        EXPECT_EQ(raised(), (std::vector<Raised>{{"RTCLocalVideoStats", c.level}}));
    }
}

TEST_F(EventsTest, RemoteVideoStatsStartsWithTheUser) {
    // Nothing is scaled here: 1 to 4 would turn into 0 if they were, and being different they also
    // reveal swapped fields.
    AliRtcRemoteVideoStats stats{S("u7"), AliRtcVideoTrackBoth, 1, 2, 3, 4, UINT32_MAX};
    EXPECT_EQ(deliverAndCapture([&](AliRtcEventListener& l) { l.onRTCRemoteVideoStats(stats); }), "");
    EXPECT_EQ(raised(), (std::vector<Raised>{{"RTCRemoteVideoStats", "u7||3||1||2||3||4||4294967295"}}));
}

#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS

class VolumeTest : public EventsTest {
protected:
    // The count is passed separately from the list so that the two can disagree. An empty list is
    // handed over as a null pointer, and each call also checks that nothing is printed.
    std::vector<Raised> report(int32_t sharedValue, const std::vector<VolumeEntry>& entries, int32_t count) {
        EXPECT_EQ(deliverAndCapture([&](AliRtcEventListener& l) {
                      l.onAudioVolumeCallback(sharedValue, entries.empty() ? nullptr : entries.data(), count);
                  }),
                  "");
        return raised();
    }
};

TEST_F(VolumeTest, JoinsOneItemPerEntryAndNamesTheLocalUser) {
    const std::vector<VolumeEntry> entries = {{S("u7"), 12, 1}, {S("0"), 40, 0}};
    // The shared value 7 is repeated at the head of each item, items are joined by a comma, and
    // the entry "0" appears as "me", the local user's id.
    EXPECT_EQ(report(7, entries, 2),
              (std::vector<Raised>{{"AudioVolumeCallback", "7||u7||12||1,7||me||40||0"}}));
}

TEST_F(VolumeTest, OnlyTheExactTextZeroIsTheLocalUser) {
    const std::vector<VolumeEntry> entries = {
        {S("00"), 1, 2}, {S(" 0"), 3, 4}, {S("a,b"), -5, -6}, {S(""), 0, 0}};
    // Commas inside an id are not escaped, so "a,b" looks like an item boundary. The empty id
    // leaves four bars in a row, as in "-1||||0||0".
    EXPECT_EQ(report(-1, entries, 4),
              (std::vector<Raised>{
                  {"AudioVolumeCallback", "-1||00||1||2,-1|| 0||3||4,-1||a,b||-5||-6,-1||||0||0"}}));
}

TEST_F(VolumeTest, CountBelowOneGivesAnEmptyReport) {
    const std::vector<VolumeEntry> entries = {{S("u7"), 12, 1}};
    // The event is still raised, with an empty payload, although the list holds an entry.
    for (int32_t count : {0, -1, INT32_MIN}) {
        EXPECT_EQ(report(7, entries, count), (std::vector<Raised>{{"AudioVolumeCallback", ""}}));
    }
}

TEST_F(VolumeTest, ReadsNoMoreEntriesThanCounted) {
    const std::vector<VolumeEntry> entries = {{S("u1"), 1, 1}, {S("u2"), 2, 2}};
    EXPECT_EQ(report(0, entries, 1), (std::vector<Raised>{{"AudioVolumeCallback", "0||u1||1||1"}}));
}

TEST_F(VolumeTest, NoListWithACountReportsEmpty) {
    // A null list with a count of 3 must be caught before any entry is read.
    EXPECT_EQ(report(7, {}, 3), (std::vector<Raised>{{"AudioVolumeCallback", ""}}));
}

#else
// One user per call: each call is one report, its source type leading.
class VolumeTest : public EventsTest {
protected:
    std::vector<Raised> report(AliRtcAudioSource type, int volume, const char* uid, int state) {
        EXPECT_EQ(deliverAndCapture(
                      [&](AliRtcEventListener& l) { l.onAudioVolumeCallback(type, volume, S(uid), state); }),
                  "");
        return raised();
    }
};

TEST_F(VolumeTest, EachCallIsOneReportAndZeroIsTheLocalUser) {
    // The payload starts with the source type's number, 3, 1 or 0 here. Only the exact text "0"
    // becomes "me"; "00" and " 0" pass unchanged, as do negative and extreme numbers.
    const struct {
        AliRtcAudioSource type;
        int volume;
        const char* uid;
        int state;
        const char* payload;
    } cases[] = {
        {AliRtcAudioSourceVolume, 40, "0", 1, "3||me||40||1"},
        {AliRtcAudioSourceVolume, 12, "u7", 0, "3||u7||12||0"},
        // "1" is the remote mix: not a user, passed on as the engine names it.
        {AliRtcAudiosourceSub, 255, "1", 0, "1||1||255||0"},
        {AliRtcAudiosourcePub, -5, "00", 0, "0||00||-5||0"},
        {AliRtcAudioSourceVolume, 0, " 0", 0, "3|| 0||0||0"},
        {AliRtcAudioSourceVolume, INT_MIN, "a,b", INT_MAX, "3||a,b||-2147483648||2147483647"},
        {AliRtcAudioSourceVolume, 1, "", 0, "3||||1||0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        EXPECT_EQ(report(c.type, c.volume, c.uid, c.state),
                  (std::vector<Raised>{{"AudioVolumeCallback", c.payload}}));
    }
}
#endif

class EmptyLocalUserTest : public VolumeTest {
protected:
    void SetUp() override {
        // Calls MireltaTest::SetUp directly, bypassing EventsTest::SetUp, so that the engine is
        // started here with the id under test.
        MireltaTest::SetUp();
        startEngine("");
    }
};

// "0" is still replaced when the local id is empty: the field becomes empty instead of staying
// "0", and the fields after it keep their places.
TEST_F(EmptyLocalUserTest, LocalUserFieldIsEmpty) {
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    const std::vector<VolumeEntry> entries = {{S("0"), 9, 1}};
    EXPECT_EQ(report(3, entries, 1), (std::vector<Raised>{{"AudioVolumeCallback", "3||||9||1"}}));
#else
    EXPECT_EQ(report(AliRtcAudioSourceVolume, 9, "0", 1),
              (std::vector<Raised>{{"AudioVolumeCallback", "3||||9||1"}}));
#endif
}

// The local user's id is a text like the engine's: its first zero byte ends
// it, and the fields after it in a payload stay.
class ZeroByteLocalUserTest : public VolumeTest {
protected:
    void SetUp() override {
        MireltaTest::SetUp();
        // The explicit length 4 matters: without it the string would end at the zero byte and be
        // plain "me", and the test would prove nothing.
        startEngine(std::string("me\0x", 4));
    }
};

TEST_F(ZeroByteLocalUserTest, PayloadsCarryTheIdUpToItsZeroByte) {
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    const std::vector<VolumeEntry> entries = {{S("0"), 9, 1}, {S("u7"), 4, 0}};
    EXPECT_EQ(report(3, entries, 2),
              (std::vector<Raised>{{"AudioVolumeCallback", "3||me||9||1,3||u7||4||0"}}));
#else
    EXPECT_EQ(report(AliRtcAudioSourceVolume, 9, "0", 1),
              (std::vector<Raised>{{"AudioVolumeCallback", "3||me||9||1"}}));
#endif

    // The local user's video takes the same shortened id: the event names "me", and the frame can
    // be fetched under that name, so the two agree.
    frames::I420Picture picture = frames::gradientPicture(8, 4);
    localFrame(0, picture, 5);
    EXPECT_EQ(raised(), (std::vector<Raised>{{"video", "me||8||4||0||5||0"}}));
    EXPECT_TRUE(frames::isConversionOf(fetch("me", 0), picture));
}

}  // namespace
}  // namespace events
