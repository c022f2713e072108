// Mirelta's device and remote-user commands seen from ActionScript: what a
// command answers (rendered with its kinds), what it prints with diagnostics
// off and on, and what the engine stand-in was asked.
#pragma once

#include "mirelta_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace devices {

using aneloader::Bool;
using aneloader::Int;
using aneloader::Null;
using aneloader::Num;
using aneloader::Ref;
using aneloader::Str;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Calls = std::vector<std::string>;

// A result as ActionScript sees it, kinds included:
//   no object | Boolean true | int -1 | String "a" |
//   Array[String "a", ...] | Object{name: int 3, ...}   (properties in the order set)
inline std::string show(const Ref& value) {
    if (!value) return "no object";
    using airstandin::Kind;
    switch (value->kind) {
        case Kind::Null: return "null";
        case Kind::Boolean: return value->boolean ? "Boolean true" : "Boolean false";
        case Kind::Int: return "int " + std::to_string(value->intValue);
        case Kind::Uint: return "uint " + std::to_string(value->uintValue);
        case Kind::Number: return "Number " + std::to_string(value->number);
        case Kind::String: return "String \"" + value->text + "\"";
        case Kind::ByteArray: return "ByteArray";
        case Kind::BitmapData: return "BitmapData";
        case Kind::Array: {
            std::string out = "Array[";
            for (size_t i = 0; i < value->elements.size(); ++i) {
                out += (i ? ", " : "") + show(value->elements[i]);
            }
            return out + "]";
        }
        case Kind::Object: {
            std::string out = "Object{";
            for (size_t i = 0; i < value->properties.size(); ++i) {
                out +=
                    (i ? ", " : "") + value->properties[i].first + ": " + show(value->properties[i].second);
            }
            return out + "}";
        }
    }
    return "?";
}

// One call of a command with an engine: the engine's answers, then what
// ActionScript and the engine see.
struct EngineCase {
    const char* command;
    std::vector<Ref> args;
    std::function<void()> engineAnswers;  // may be empty
    Calls engineCalls;
    std::string answer;       // as show() renders it
    std::string quietOutput;  // printed with diagnostics off
    std::string debugOutput;  // printed with diagnostics on
};

// One command without an engine.
struct NotInitCase {
    const char* command;
    std::vector<Ref> args;  // chosen not to convert, so a read would print
    const char* entryName;  // the entry line's name, or null when it prints none
    const char* answer;
};

inline std::string entry(const std::string& name) { return "\nMirelta:-" + name; }
inline std::string line(const std::string& text) { return "\nMirelta:-" + text; }
inline const std::string kIntFailed = "isFREResultOK = Could not convert FREObject to int32_t.";
inline const std::string kTextFailed = "isFREResultOK = Could not convert UTF8.";
inline const std::string kDoubleFailed = "isFREResultOK = Could not convert FREObject to double.";

class DevicesTest : public aneloader::MireltaTest {
protected:
    void expectWithEngine(const EngineCase& c) {
        startEngine("me");
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(c.command) + (on ? ", diagnostics on" : ", diagnostics off"));
            diagnostics(on);
            if (c.engineAnswers) c.engineAnswers();
            Ref result;
            EXPECT_EQ(output(c.command, c.args, &result), on ? c.debugOutput : c.quietOutput);
            EXPECT_EQ(show(result), c.answer);
            EXPECT_EQ(takeCalls(), c.engineCalls);
        }
    }

    void expectWithoutEngine(const NotInitCase& c) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(c.command) + (on ? ", diagnostics on" : ", diagnostics off"));
            diagnostics(on);
            Ref result;
            const std::string printed = output(c.command, c.args, &result);
            const std::string entryLine = (on && c.entryName) ? entry(c.entryName) : "";
            EXPECT_EQ(printed, entryLine + line("RTC not init"));
            EXPECT_EQ(show(result), c.answer);
            EXPECT_THAT(takeCalls(), IsEmpty());
        }
    }

    // Runs the not-initialised cases before any engine, and again after one
    // was made and destroyed.
    void expectAllWithoutEngine(const std::vector<NotInitCase>& cases) {
        for (const NotInitCase& c : cases) expectWithoutEngine(c);
        startEngine("me");
        {
            aneloader::StdoutCapture quiet;
            call("destroy");
        }
        alirtcstandin::clearCalls();
        SCOPED_TRACE("after destroy");
        for (const NotInitCase& c : cases) expectWithoutEngine(c);
    }
};

}  // namespace devices
