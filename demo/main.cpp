// ane-demo: plays a call through Mirelta and a transcription through
// Quillora, printing what ActionScript would receive.
#include "rtc_demo.h"
#include "speech_demo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void usage() {
    std::printf(
        "usage: ane-demo [options]\n"
        "  --users N        remote users in the call (default 3)\n"
        "  --size WxH       their camera frame size (default 640x360)\n"
        "  --fps N          their frame rate (default 15)\n"
        "  --seconds N      length of the call (default 4)\n"
        "  --out DIR        where the last frames go as PNG (default out/demo)\n"
        "  --video-events   print every \"video\" event too\n"
        "  --wav FILE       sound file to transcribe (default demo/sample/speech.wav)\n"
        "  --silence MS     maximum sentence silence (default 500)\n"
        "  --only rtc|speech\n");
}

}  // namespace

int main(int argc, char** argv) {
    RtcDemoOptions rtc;
    SpeechDemoOptions speech;
    // Set before the options are read, so that --wav can replace it; the path is relative to the
    // working directory.
    speech.wavPath = "demo/sample/speech.wav";
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i onto the option's value, so the loop's own step then passes over it. The value
        // is taken whatever it looks like: "--out --fps" names a folder "--fps".
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--users") rtc.remoteUsers = std::atoi(next());
        else if (arg == "--size") {
            // Both numbers must be read: "640" alone yields one and ends with the usage text.
            if (std::sscanf(next(), "%dx%d", &rtc.width, &rtc.height) != 2) {
                usage();
                return 2;
            }
        } else if (arg == "--fps") rtc.fps = std::atoi(next());
        else if (arg == "--seconds") rtc.seconds = std::atoi(next());
        else if (arg == "--out") rtc.outDir = next();
        else if (arg == "--video-events") rtc.printVideoEvents = true;
        else if (arg == "--wav") speech.wavPath = next();
        else if (arg == "--silence") speech.maxSentenceSilenceMs = std::atoi(next());
        else if (arg == "--only") only = next();
        else {
            usage();
            // --help has no branch of its own: it lands here with the unknown options and differs
            // only in its exit status.
            return arg == "--help" ? 0 : 2;
        }
    }
    // atoi turns text without a leading number into 0, which is refused here for users, fps and
    // seconds.
    if (rtc.remoteUsers < 1 || rtc.remoteUsers > 8 || rtc.width < 2 || rtc.height < 2 ||
        rtc.fps < 1 || rtc.seconds < 1) {
        std::fprintf(stderr, "ane-demo: users 1..8, size at least 2x2, fps and seconds at least 1\n");
        return 2;
    }
    int status = 0;
    // The statuses are or-ed, so a failed call doesn't keep the transcription from running, and a
    // nonzero result of either reaches the exit status.
    if (only.empty() || only == "rtc") status |= runRtcDemo(rtc);
    if (only.empty() || only == "speech") status |= runSpeechDemo(speech);
    // Event lines start with their line feed, so the last one is still open here.
    std::printf("\n");
    return status;
}
