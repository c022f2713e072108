/*
 * Turns a code page number into the converter name that iconv or ICU expects, with CP_ACP first
 * resolved to a real code page. A value set at run time wins, then WINTEXT_ACP, then 936. The
 * choice is looked up on each call, so a change applies from the next lookup.
 */
#include "code_page.h"

#include <atomic>
#include <cstdlib>
#include <string>

namespace wintext {

namespace {
// 0: not set, so WINTEXT_ACP or the default decides.
std::atomic<UINT> chosenAnsiCodePage{0};

UINT fromEnvironment() {
    const char* text = std::getenv("WINTEXT_ACP");
    if (text == nullptr || *text == '\0') return 0;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    // The whole text must be a decimal number up to 65535: 1252 is taken, 1252x counts as not set.
    if (*end != '\0' || value == 0 || value > 65535) return 0;
    return static_cast<UINT>(value);
}
}  // namespace

std::string charsetOf(UINT codePage) {
    if (codePage == CP_ACP) codePage = wintextAnsiCodePage();
    switch (codePage) {
        case CP_ACP: return "";
        case CP_UTF8: return "UTF-8";
        default: return "CP" + std::to_string(codePage);
    }
}

std::string icuConverterOf(UINT codePage) {
    if (codePage == CP_ACP) codePage = wintextAnsiCodePage();
    if (codePage == CP_ACP || codePage == CP_UTF8) return "";
    // ICU names Microsoft's own tables so: 936 is windows-936-2000.
    return "windows-" + std::to_string(codePage);
}

}  // namespace wintext

extern "C" {

void wintextSetAnsiCodePage(UINT codePage) { wintext::chosenAnsiCodePage = codePage; }

UINT wintextAnsiCodePage(void) {
    // Loaded once, so the value tested is the value returned even if another thread sets a new one
    // in between.
    const UINT chosen = wintext::chosenAnsiCodePage;
    if (chosen != 0) return chosen;
    const UINT fromEnvironment = wintext::fromEnvironment();
    return fromEnvironment != 0 ? fromEnvironment : wintext::kDefaultAnsiCodePage;
}

}  // extern "C"
