// The screen-sharing commands.
#include "devices_fixture.h"

#include <cstdint>
#include <limits>

namespace devices {
namespace {

using alirtcstandin::setDesktopResolution;
using alirtcstandin::setIntResult;
using alirtcstandin::setNameList;
using alirtcstandin::setScreenShareSource;

// Runs the screen-sharing commands through the fixture's case tables, from scripted engine reply
// to rendered result, printed text and recorded call. With diagnostics on they print their entry
// line even when there is no engine, and they then answer Boolean false. The source list also gets
// a test of its own, because it is built from two arrays and a count that may disagree.
TEST_F(DevicesTest, ScreenShareCommandsWithoutAnEngine) {
    expectAllWithoutEngine({
        {"getScreenShareSourceInfo", {Str("x")}, "getScreenShareSourceInfo", "Boolean false"},
        {"getDesktopResolution", {Int(1), Int(2)}, "getDesktopResolution", "Boolean false"},
        {"setScreenShareSource", {Str("x"), Int(1), Int(2)}, "setScreenShareSource", "Boolean false"},
        {"getScreenShareSource", {}, "getScreenShareSource", "Boolean false"},
    });
}

// Renders one list entry the way show() does, title before id. The order matters because show()
// keeps the order in which properties were set; getScreenShareSource sets sourceId first, so its
// expected text is written out in the cases instead.
std::string source(const std::string& title, const std::string& id) {
    return "Object{sourceTitle: String \"" + title + "\", sourceId: String \"" + id + "\"}";
}

TEST_F(DevicesTest, ScreenShareCommandsWithAnEngine) {
    const std::string record = "{type=1, id=\"A\", title=\"B\", byRegion=false, region=[-1, -1, 0, 0]}";
    const std::vector<EngineCase> cases = {
        {"getScreenShareSourceInfo",
         {Int(1)},
         [] {
             setNameList("getScreenShareSourceInfo", 2, {"0x1f", "0x2a"}, {"Editor", "Terminal"});
         },
         {"getScreenShareSourceInfo(1, out)"},
         "Array[" + source("Editor", "0x1f") + ", " + source("Terminal", "0x2a") + "]",
         "",
         entry("getScreenShareSourceInfo") + line("Editor   = 0x1f") + line("Terminal   = 0x2a")},
        {"getScreenShareSourceInfo",
         {Int(0)},
         [] { setNameList("getScreenShareSourceInfo", 0, {}, {}); },
         {"getScreenShareSourceInfo(0, out)"},
         "Array[]",
         "",
         entry("getScreenShareSourceInfo")},
        // A refused request lists nothing, whatever it stored.
        {"getScreenShareSourceInfo",
         {Int(1)},
         [] {
             setNameList("getScreenShareSourceInfo", 1, {"0x1f"}, {"Editor"});
             setIntResult("getScreenShareSourceInfo", -1);
         },
         {"getScreenShareSourceInfo(1, out)"},
         "Array[]",
         "",
         entry("getScreenShareSourceInfo")},
        // No source type of the SDK's: no call, an empty list.
        {"getScreenShareSourceInfo",
         {Int(-7)},
         {},
         {},
         "Array[]",
         line("getScreenShareSourceInfo: -7 is not a value the engine SDK defines"),
         entry("getScreenShareSourceInfo") +
             line("getScreenShareSourceInfo: -7 is not a value the engine SDK defines")},
        {"getDesktopResolution",
         {Str("a"), Str("b")},
         [] { setDesktopResolution(true, 1920, 1080); },
         {"getDesktopResolution(\"a\", \"b\", out, out)"},
         "Object{width: int 1920, height: int 1080}",
         "",
         entry("getDesktopResolution")},
        // An engine that writes neither out value gives 0 x 0.
        {"getDesktopResolution",
         {Str("a"), Str("b")},
         [] { setDesktopResolution(false, 7, 7); },
         {"getDesktopResolution(\"a\", \"b\", out, out)"},
         "Object{width: int 0, height: int 0}",
         "",
         entry("getDesktopResolution")},
        // So does one that refuses, whatever it wrote.
        {"getDesktopResolution",
         {Str("a"), Str("b")},
         [] {
             setDesktopResolution(true, 1920, 1080);
             setIntResult("getDesktopResolution", -1);
         },
         {"getDesktopResolution(\"a\", \"b\", out, out)"},
         "Object{width: int 0, height: int 0}",
         "",
         entry("getDesktopResolution")},
        {"setScreenShareSource",
         {Int(1), Str("A"), Str("B")},
         [] { setIntResult("setScreenShareSource", 0); },
         {"setScreenShareSource(" + record + ")"},
         "Boolean true",
         "",
         entry("setScreenShareSource")},
        {"setScreenShareSource",
         {Int(1), Str("A"), Str("B")},
         [] { setIntResult("setScreenShareSource", 2); },
         {"setScreenShareSource(" + record + ")"},
         "Boolean false",
         "",
         entry("setScreenShareSource")},
        // No source type of the SDK's: no call, the refusal's answer.
        {"setScreenShareSource",
         {Int(2), Str("A"), Str("B")},
         {},
         {},
         "Boolean false",
         line("setScreenShareSource: 2 is not a value the engine SDK defines"),
         entry("setScreenShareSource") +
             line("setScreenShareSource: 2 is not a value the engine SDK defines")},
        // The type as decimal text, every digit kept.
        {"getScreenShareSource",
         {},
         [] { setScreenShareSource(1, "0x1f", "Editor"); },
         {"getScreenShareSource()"},
         "Object{sourceId: String \"0x1f\", sourceTitle: String \"Editor\", sourceType: String \"1\"}",
         "",
         entry("getScreenShareSource")},
        {"getScreenShareSource",
         {},
         [] { setScreenShareSource(0, "", "\xe6\xa1\x8c"); },
         {"getScreenShareSource()"},
         "Object{sourceId: String \"\", sourceTitle: String \"\xe6\xa1\x8c\", sourceType: String \"0\"}",
         "",
         entry("getScreenShareSource")},
    };
    for (const EngineCase& c : cases) expectWithEngine(c);
}

TEST_F(DevicesTest, ScreenSourcesHoldOnlyEntriesBothArraysStored) {
    struct Case {
        const char* what;
        int64_t count;
        std::vector<std::string> ids, titles;
        std::string answer;
        std::string printed;
    };
    const std::vector<Case> cases = {
        {"count below the stored entries",
         1,
         {"i0", "i1"},
         {"t0", "t1"},
         "Array[" + source("t0", "i0") + "]",
         line("t0   = i0")},
        {"fewer ids than titles",
         3,
         {"i0"},
         {"t0", "t1", "t2"},
         "Array[" + source("t0", "i0") + "]",
         line("t0   = i0")},
        {"fewer titles than ids", 2, {"i0", "i1"}, {}, "Array[]", ""},
        {"negative count", -5, {"i0"}, {"t0"}, "Array[]", ""},
    };
    startEngine("me");
    diagnostics(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setNameList("getScreenShareSourceInfo", c.count, c.ids, c.titles);
        Ref result;
        EXPECT_EQ(output("getScreenShareSourceInfo", {Int(0)}, &result),
                  entry("getScreenShareSourceInfo") + c.printed);
        EXPECT_EQ(show(result), c.answer);
        EXPECT_THAT(takeCalls(), ElementsAre("getScreenShareSourceInfo(0, out)"));
    }
}

TEST_F(DevicesTest, ScreenShareArgumentsThatDoNotConvertOrAreMissing) {
    const std::vector<EngineCase> cases = {
        {"getScreenShareSourceInfo",
         {},
         {},
         {"getScreenShareSourceInfo(0, out)"},
         "Array[]",
         kIntFailed,
         entry("getScreenShareSourceInfo") + kIntFailed},
        {"getDesktopResolution",
         {Int(1)},
         {},
         {"getDesktopResolution(\"\", \"\", out, out)"},
         "Object{width: int 0, height: int 0}",
         kTextFailed + kTextFailed,
         entry("getDesktopResolution") + kTextFailed + kTextFailed},
        {"setScreenShareSource",
         {Num(2.5), Str("A")},
         {},
         {"setScreenShareSource({type=0, id=\"A\", title=\"\", byRegion=false, region=[-1, -1, 0, 0]})"},
         "Boolean true",
         kIntFailed + kTextFailed,
         entry("setScreenShareSource") + kIntFailed + kTextFailed},
    };
    for (const EngineCase& c : cases) expectWithEngine(c);
}

}  // namespace
}  // namespace devices
