// The reference and the descriptors promise function names, their order and
// event codes; these tests hold them to what the built libraries expose.
#include "alirtc_standin.h"
#include "ane_loader.h"
#include "nls_standin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace aneloader;
using ::testing::ElementsAreArray;

namespace {

// A file that cannot be opened gives an empty string, so callers have to check that they found
// something.
std::string readReferenceFile(const std::string& relative) {
    std::ifstream in(programDir() + "/reference/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lines of the section that starts with `heading`, up to the next heading of
// the same level.
std::vector<std::string> sectionLines(const std::string& document, const std::string& heading) {
    std::vector<std::string> lines;
    std::istringstream in(document);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        // The space in the prefix matters: a "### " line does not match, so subsections stay part
        // of the section.
        if (line.rfind("## ", 0) == 0) {
            inside = line == heading;
            continue;
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

// Table rows "| 12 | `name` | ..." in document order.
std::vector<std::string> documentedFunctions(const std::string& heading) {
    // Rows without a number and a backquoted name, such as a table's divider, are passed over.
    const std::regex row(R"re(^\| *(\d+) *\| *`([A-Za-z0-9]+)` *\|)re");
    std::vector<std::string> names;
    for (const auto& line : sectionLines(readReferenceFile("docs/actionscript-reference.md"), heading)) {
        std::smatch m;
        if (std::regex_search(line, m, row)) {
            // Row numbers have to run 1, 2, 3 without gaps: a third row numbered 4 fails here with
            // its text. The name is still collected, so the comparison in the test goes ahead.
            EXPECT_EQ(std::stoul(m[1]), names.size() + 1) << line;
            names.push_back(m[2]);
        }
    }
    return names;
}

// Table rows "| "Code" | ..." of an events section.
std::set<std::string> documentedEvents(const std::string& heading) {
    const std::regex row(R"re(^\| *"([A-Za-z]+)" *\|)re");
    std::set<std::string> codes;
    for (const auto& line : sectionLines(readReferenceFile("docs/actionscript-reference.md"), heading)) {
        std::smatch m;
        if (std::regex_search(line, m, row)) codes.insert(m[1]);
    }
    return codes;
}

std::vector<std::string> exportedFunctions(const std::string& name) {
    // Declared before ext and so destroyed after it, which makes the capture span the extension's
    // whole life.
    StdoutCapture quiet;
    Extension ext(libraryPath(name), name + "ExtInitializer", name + "ExtFinalizer");
    ext.initialize();
    return ext.functionNames();
}

std::set<std::string> codesOf(const std::vector<airstandin::StatusEvent>& events) {
    std::set<std::string> codes;
    for (const auto& e : events) codes.insert(e.code);
    return codes;
}

// Every notification the engine can make, once.
void deliverEveryNotification() {
    std::vector<uint8_t> i420(4 * 4 * 3 / 2, 128);
    AliRtcVideoDataSample sample{};
    sample.format = AliRtcVideoFormatI420;
    sample.bufferType = AliRtcBufferTypeRawData;
    sample.data = i420.data();
    sample.dataLen = i420.size();
    sample.strideY = 4;
    sample.strideU = sample.strideV = 2;
    sample.width = 4;
    sample.height = 4;
    const AliRtc::String uid("u1");
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
    const VolumeEntry volume{AliRtc::String("0"), 1, 2};
#endif
    alirtcstandin::deliver([&](AliRtcEventListener& l) {
        l.onJoinChannelResult(0);
        l.onLeaveChannelResult(0);
        l.onPublishChangedNotify(0, true);
        l.onRemoteUserOnLineNotify(uid);
        l.onRemoteUserOffLineNotify(uid);
        l.onRemoteTrackAvailableNotify(uid, AliRtcAudioTrackMic, AliRtcVideoTrackCamera);
        l.onSubscribeChangedNotify(uid, AliRtcAudioTrackMic, AliRtcVideoTrackCamera);
        l.onNetworkQualityChanged(uid, AliRtcNetworkQualityGood, AliRtcNetworkQualityGood);
        l.onBye(1);
        l.onOccurWarning(1);
        l.onOccurError(1);
        l.onFirstRemoteVideoFrameDrawn(uid, AliRtcVideoTrackCamera);
        l.onExternalDeviceStateChange(AliRtc::String("dev"), AliRtcExternalDeviceRemove);
        l.onFirstPacketSent(AliRtcAudioTrackMic, AliRtcVideoTrackCamera);
        l.onFirstPacketReceived(AliRtcAudioTrackMic, AliRtcVideoTrackCamera);
        l.onConnectionLost();
        l.onTryToReconnect();
        l.onConnectionRecovery();
        l.onVideoRenderData(uid, AliRtcVideoTrackCamera, nullptr, 0, 0, false);
        l.onUpdateRoleNotify(AliRtcClientRoleInteractive, AliRtcClientRoleLive);
        l.onRTCStats(AliRtcStats{1, 2, 3, 4, 5, 6, 7, 8, 9});
        l.onRTCLocalVideoStats(AliRtcLocalVideoStats{AliRtcVideoTrackCamera, 2, 3, 4});
        l.onRTCRemoteVideoStats(AliRtcRemoteVideoStats{uid, AliRtcVideoTrackCamera, 2, 3, 4, 5, 6});
        l.onPerformanceLow();
        l.onPermormanceRecovery();
        l.onAudioSampleCallback(AliRtcAudiosourcePub, nullptr);
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
        l.onAudioVolumeCallback(1, &volume, 1);
#else
        l.onAudioVolumeCallback(AliRtcAudioSourceVolume, 1, AliRtc::String("0"), 2);
#endif
        l.onLastmileDetectResultWithQuality(AliRtcNetworkQualityGood);
        l.onCaptureVideoSample(AliRtcVideoSourceCamera, &sample);
        l.onRemoteVideoSample(uid, AliRtcVideoSourceCamera, &sample);
        l.onMediaRecordEvent(1, AliRtc::String("a.mp4"));
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
        l.onRTCRemoteAudioStats(tagAliRtcRemoteAudioStats{uid, 1, 2, 3});
        l.onAudioDeviceRecordLevel(1);
        l.onAudioDevicePlayoutLevel(1);
        l.onAudioDevicePlayoutEnd();
        l.onMediaExtensionMsgReceived(1, 2, 3);
        l.onConnectionStatusChange(AliRtcConnectionStatusConnected, AliRtcConnectionChangedDummyReason);
#endif
    });
}

class ReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        airstandin::reset();
        alirtcstandin::reset();
        alirtcstandin::setSimulatedCall(false);
        nlsstandin::reset();
        nlsstandin::setVoiceActivitySimulation(false);
    }
    void TearDown() override { EXPECT_THAT(airstandin::violations(), ::testing::IsEmpty()); }
};

TEST_F(ReferenceTest, MireltaFunctionTableMatchesTheReference) {
    const auto documented = documentedFunctions("## Mirelta functions");
    // A renamed heading or an unreadable reference gives an empty list; stopping here shows that
    // cause instead of a mismatch in the comparison.
    ASSERT_FALSE(documented.empty());
    EXPECT_THAT(exportedFunctions("Mirelta"), ElementsAreArray(documented));
}

TEST_F(ReferenceTest, QuilloraFunctionTableMatchesTheReference) {
    const auto documented = documentedFunctions("## Quillora functions");
    ASSERT_FALSE(documented.empty());
    EXPECT_THAT(exportedFunctions("Quillora"), ElementsAreArray(documented));
}

TEST_F(ReferenceTest, MireltaRaisesExactlyTheDocumentedEventCodes) {
    StdoutCapture quiet;
    Extension ext(libraryPath("Mirelta"), "MireltaExtInitializer", "MireltaExtFinalizer");
    ext.initialize();
    ext.call("sharedInstance", {Str("me")});
    airstandin::takeEvents();
    deliverEveryNotification();
    const auto raised = codesOf(airstandin::takeEvents());
    ext.call("destroy");
    EXPECT_EQ(raised, documentedEvents("## Mirelta status events"));
}

TEST_F(ReferenceTest, QuilloraRaisesExactlyTheDocumentedEventCodes) {
    StdoutCapture quiet;
    Extension ext(libraryPath("Quillora"), "QuilloraExtInitializer", "QuilloraExtFinalizer");
    ext.initialize();
    ext.call("createNlsTranscriberSyncRequest", {Str("k"), Str("t"), Str("pcm"), Int(16000), Bool(true),
                                                 Bool(true), Bool(true), Str(""), Str(""), Int(800)});
    std::vector<AlibabaNls::NlsEvent> every;
    for (int type = -1; type <= 15; ++type) every.emplace_back(type, "t", "r", 1, 2, 3, 0.5);
    nlsstandin::queueEvents(every);
    ext.call("sendSyncAudio", {Bytes({0, 0}), Int(2), Int(1), Bool(false)});
    const auto raised = codesOf(airstandin::takeEvents());
    ext.call("disposeTranscriberSyncRequest");
    EXPECT_EQ(raised, documentedEvents("## Quillora status events"));
}

// The descriptors name each DLL with its two entry points; loading by those
// names is what the runtime will do.
TEST_F(ReferenceTest, DescriptorsNameTheBuiltEntryPoints) {
    for (const std::string name : {"Mirelta", "Quillora"}) {
        const std::string xml = readReferenceFile("descriptors/" + name + "/extension.xml");
        ASSERT_FALSE(xml.empty()) << name;
        // Whitespace between the elements is free, but their order is fixed. A platform block laid
        // out otherwise is not matched and shows up as a missing platform below.
        const std::regex platform(
            R"re(<platform name="([^"]+)">\s*<applicationDeployment>\s*<nativeLibrary>([^<]+)</nativeLibrary>\s*<initializer>([^<]+)</initializer>\s*<finalizer>([^<]+)</finalizer>)re");
        std::set<std::string> platforms;
        for (std::sregex_iterator it(xml.begin(), xml.end(), platform), end; it != end; ++it) {
            const std::smatch& m = *it;
            platforms.insert(m[1]);
            EXPECT_EQ(m[2], name + ".dll");
            StdoutCapture quiet;
            // Both platform blocks are tried against the one library built for this run. The
            // temporary Extension is destroyed at once and initialize() is not called, so only
            // loading and finding the entry points are tested.
            EXPECT_NO_THROW(Extension(libraryPath(name), m[3], m[4])) << name << " " << m[1];
        }
        // Without this, a descriptor the pattern did not match at all would pass the entry point
        // checks, since the loop body would not have run.
        EXPECT_EQ(platforms, (std::set<std::string>{"Windows-x86", "Windows-x86-64"})) << name;
        EXPECT_NE(xml.find("<id>" + name + "</id>"), std::string::npos) << name;
    }
}

}  // namespace
