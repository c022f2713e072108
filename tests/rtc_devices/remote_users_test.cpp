// The remote-user commands.
#include "devices_fixture.h"

namespace devices {
namespace {

using alirtcstandin::setBoolResult;
using alirtcstandin::setIntResult;
using alirtcstandin::setOnlineUsers;
using alirtcstandin::setUserInfo;

// None of these commands has an entry line, so the "RTC not init" line is the whole output in both
// diagnostics modes. Int(1) stands where a user ID text is wanted: reading it would add a
// conversion failure.
TEST_F(DevicesTest, RemoteUserCommandsWithoutAnEngineAnswerNoObject) {
    expectAllWithoutEngine({
        {"getOnlineRemoteUsers", {}, nullptr, "no object"},
        {"getUserInfo", {Int(1)}, nullptr, "no object"},
        {"isUserOnline", {Int(1)}, nullptr, "no object"},
    });
}

// getUserInfo answers Boolean true on status 0 and does not hand over the details: the display
// name "Ann" appears in no expected text. isUserOnline passes the engine's Boolean on, and
// getOnlineRemoteUsers keeps an empty ID as an element of its own.
TEST_F(DevicesTest, RemoteUserCommandsWithAnEngine) {
    const std::string userIdLine = line("getUserInfo   userID:u-42");
    const std::vector<EngineCase> cases = {
        {"getOnlineRemoteUsers",
         {},
         [] { setOnlineUsers({}); },
         {"getOnlineRemoteUsers(out)"},
         "Array[]",
         "",
         ""},
        // The engine's order; one line per user with diagnostics on.
        {"getOnlineRemoteUsers",
         {},
         [] {
             setOnlineUsers({"u-9", "u-1", ""});
         },
         {"getOnlineRemoteUsers(out)"},
         "Array[String \"u-9\", String \"u-1\", String \"\"]",
         "",
         line("u-9") + line("u-1") + line("")},
        // The userID line is printed with diagnostics off too.
        {"getUserInfo",
         {Str("u-42")},
         [] {
             setIntResult("getUserInfo", 0);
             setUserInfo({{"displayName", "Ann"}, {"userID", "u-42"}});
         },
         {"getUserInfo(\"u-42\", out)"},
         "Boolean true",
         userIdLine,
         userIdLine},
        {"getUserInfo",
         {Str("u-42")},
         [] {
             setIntResult("getUserInfo", 0);
             // With no details stored, the line ends after the colon although "u-42" was asked
             // for: the printed ID comes from what the engine filled in, not from the argument.
             setUserInfo({});
         },
         {"getUserInfo(\"u-42\", out)"},
         "Boolean true",
         line("getUserInfo   userID:"),
         line("getUserInfo   userID:")},
        // A failure answers no object, not false, and prints nothing.
        {"getUserInfo",
         {Str("nobody")},
         [] {
             setIntResult("getUserInfo", -1);
             // Details are stored along with the failing status, so a command that printed them
             // before checking the status would show "stale" and fail.
             setUserInfo({{"userID", "stale"}});
         },
         {"getUserInfo(\"nobody\", out)"},
         "no object",
         "",
         ""},
        {"isUserOnline",
         {Str("u-1")},
         [] { setBoolResult("isUserOnline", true); },
         {"isUserOnline(\"u-1\")"},
         "Boolean true",
         "",
         ""},
        {"isUserOnline",
         {Str("u-2")},
         [] { setBoolResult("isUserOnline", false); },
         {"isUserOnline(\"u-2\")"},
         "Boolean false",
         "",
         ""},
    };
    for (const EngineCase& c : cases) expectWithEngine(c);
}

// A user ID that cannot be read becomes an empty text and the engine is still asked, so its answer
// decides the result: status 3 gives no object, and the online flag gives true. Int(5) is not
// turned into "5".
TEST_F(DevicesTest, RemoteUserArgumentsThatDoNotConvertOrAreMissing) {
    const std::vector<EngineCase> cases = {
        {"getUserInfo",
         {},
         [] { setIntResult("getUserInfo", 3); },
         {"getUserInfo(\"\", out)"},
         "no object",
         kTextFailed,
         kTextFailed},
        {"isUserOnline",
         {Int(5)},
         [] { setBoolResult("isUserOnline", true); },
         {"isUserOnline(\"\")"},
         "Boolean true",
         kTextFailed,
         kTextFailed},
    };
    for (const EngineCase& c : cases) expectWithEngine(c);
}

}  // namespace
}  // namespace devices
