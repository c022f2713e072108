// ane-demo: plays a call through Mirelta and a transcription through
// Quillora, printing what ActionScript would receive.
#include "rtc_demo.h"
#include "speech_demo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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
        "  --only rtc|speech\n"
        "  --against-one-piece N\n"
        "                   plays the call 2N times, taking turns with frames in\n"
        "                   stripes and in one piece, and compares the runtime\n"
        "                   thread's share that fetching took\n");
}

// Runs in turn, stripes first; prints each pair's shares, then the ranges.
int compareWithOnePiece(const RtcDemoOptions& rtc, int pairs) {
    // The switch is an environment variable shared by the whole process, so its state is kept here
    // and put back after the last run.
    const bool wasOnePiece = onePieceFrames();
    int status = 0;
    std::vector<double> striped, onePiece;
    // With pairs at 3 this makes runs 0 to 5: 0, 2 and 4 in stripes, 1, 3 and 5 in one piece.
    // Taking turns spreads a slow change in the machine's load over both sides.
    for (int run = 0; run < 2 * pairs; ++run) {
        const bool whole = run % 2 == 1;
        // Has to come before runRtcDemo, as the switch is read by a new engine and not during a
        // call already under way.
        setOnePieceFrames(whole);
        double share = 0;
        status |= runRtcDemo(rtc, &share);
        (whole ? onePiece : striped).push_back(share);
    }
    setOnePieceFrames(wasOnePiece);
    // Takes its list by value, since sorting would otherwise reorder the caller's. front and back
    // need at least one share, which main ensures by calling only with pairs above 0. Shares of
    // 0.05 and 0.123 give "5.0-12.3 %".
    const auto range = [](std::vector<double> shares) {
        std::sort(shares.begin(), shares.end());
        char text[64];
        std::snprintf(text, sizeof text, "%.1f-%.1f %%", 100 * shares.front(), 100 * shares.back());
        return std::string(text);
    };
    const auto mean = [](const std::vector<double>& shares) {
        double sum = 0;
        for (double share : shares) sum += share;
        return sum / double(shares.size());
    };
    std::printf(
        "\n== runtime thread's share fetching, %d runs each, taking turns: %s in stripes, %s in one "
        "piece; on average %.1f %% against %.1f %%\n",
        pairs, range(striped).c_str(), range(onePiece).c_str(), 100 * mean(striped), 100 * mean(onePiece));
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    RtcDemoOptions rtc;
    SpeechDemoOptions speech;
    speech.wavPath = "demo/sample/speech.wav";
    std::string only;
    int againstOnePiece = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i on to the option's value, so that the loop does not take the value for an
        // option. An option that ends the command line without its value prints the usage and
        // exits with 2.
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--users")
            rtc.remoteUsers = std::atoi(next());
        else if (arg == "--size") {
            // Both numbers must be read: "640x360" gives 2, while "640" gives 1 and is refused.
            if (std::sscanf(next(), "%dx%d", &rtc.width, &rtc.height) != 2) {
                usage();
                return 2;
            }
        } else if (arg == "--fps")
            rtc.fps = std::atoi(next());
        else if (arg == "--seconds")
            rtc.seconds = std::atoi(next());
        else if (arg == "--out")
            rtc.outDir = next();
        else if (arg == "--video-events")
            rtc.printVideoEvents = true;
        else if (arg == "--wav")
            speech.wavPath = next();
        else if (arg == "--silence")
            speech.maxSentenceSilenceMs = std::atoi(next());
        else if (arg == "--only")
            only = next();
        else if (arg == "--against-one-piece")
            againstOnePiece = std::atoi(next());
        else {
            usage();
            return arg == "--help" ? 0 : 2;
        }
    }
    // atoi gives 0 for text that does not start with a number, so "--fps abc" is caught here too.
    // The check also runs for "--only speech", where the defaults pass it.
    if (rtc.remoteUsers < 1 || rtc.remoteUsers > 8 || rtc.width < 2 || rtc.height < 2 || rtc.fps < 1 ||
        rtc.seconds < 1) {
        std::fprintf(stderr, "ane-demo: users 1..8, size at least 2x2, fps and seconds at least 1\n");
        return 2;
    }
    // The parts return 0 or 1 and the results are or-ed, so one failure is enough for exit status
    // 1.
    int status = 0;
    // The comparison takes the place of the single call; a count of 0 or less plays the single
    // call.
    if (againstOnePiece > 0 && (only.empty() || only == "rtc")) {
        status |= compareWithOnePiece(rtc, againstOnePiece);
    } else if (only.empty() || only == "rtc") {
        status |= runRtcDemo(rtc);
    }
    if (only.empty() || only == "speech") status |= runSpeechDemo(speech);
    std::printf("\n");
    return status;
}
