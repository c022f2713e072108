/*
 * Converts UTF-16 units to UTF-8 or an ANSI code page through iconv. After the argument checks the
 * units are copied into a little-endian byte string; a loop then converts as far as iconv gets,
 * writes a replacement where it stops and resumes behind the character. The caller's buffer is
 * written only at the end, by deliver, once the whole text has converted.
 */
#include "code_page.h"
#include "iconv_converter.h"
#include "utf16_units.h"

namespace {

constexpr DWORD kWcErrInvalidChars = 0x80;  // WC_ERR_INVALID_CHARS

size_t lengthWithTerminator(const WCHAR* text) {
    size_t length = 0;
    while (text[length] != 0) ++length;
    // The terminator counts as a unit, so it is converted too and the output ends in a zero.
    return length + 1;
}

}  // namespace

extern "C" int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* wideCharStr, int wideCharCount,
                                   CHAR* multiByteStr, int multiByteCount, const CHAR* defaultChar,
                                   BOOL* usedDefaultChar) {
    using wintext::IconvConverter;
    if (wideCharStr == nullptr || wideCharCount == 0 || wideCharCount < -1) return 0;
    if (multiByteCount < 0 || (multiByteCount > 0 && multiByteStr == nullptr)) return 0;
    const bool utf8 = codePage == CP_UTF8 || (codePage == CP_ACP && wintextAnsiCodePage() == CP_UTF8);
    // As on Windows: UTF-8 has no default character to report.
    if (utf8 && (defaultChar != nullptr || usedDefaultChar != nullptr)) return 0;
    if (utf8 && (flags & ~kWcErrInvalidChars) != 0) return 0;
    const bool strict = utf8 && (flags & kWcErrInvalidChars) != 0;

    const std::string charset = wintext::charsetOf(codePage);
    if (charset.empty()) return 0;
    IconvConverter converter(charset, "UTF-16LE");
    if (!converter.ok()) return 0;

    const size_t units =
        wideCharCount == -1 ? lengthWithTerminator(wideCharStr) : static_cast<size_t>(wideCharCount);
    std::string input;
    input.reserve(units * 2);
    for (size_t i = 0; i < units; ++i) wintext::appendUnit(input, wideCharStr[i]);

    const std::string replacement =
        utf8 ? std::string("\xEF\xBF\xBD") : std::string(1, defaultChar ? *defaultChar : '?');
    bool usedDefault = false;
    std::string output;
    size_t at = 0;  // in bytes of `input`
    while (at < input.size()) {
        const IconvConverter::Result step = converter.convert(input.data() + at, input.size() - at, output);
        at += step.consumed;
        if (step.stop == IconvConverter::Stop::Done) break;
        if (step.stop == IconvConverter::Stop::Failed || strict) return 0;
        // A lone surrogate, or a character the code page lacks; a pair
        // stands for one character and takes one replacement.
        const size_t unit = at / 2;
        const bool pair = unit + 1 < units && wintext::isHighSurrogate(wideCharStr[unit]) &&
                          wintext::isLowSurrogate(wideCharStr[unit + 1]);
        output += replacement;
        usedDefault = usedDefault || !utf8;
        // With units 0041 D83D DE00 and code page 936, iconv stops at byte 2, which is unit 1. The
        // two surrogates form a pair, so one replacement is written and the position moves by 4 to
        // 6, the end of the input.
        at += pair ? 4 : 2;
    }
    const int result = wintext::deliver(output, multiByteStr, multiByteCount);
    // Set after deliver whatever it returned, so a size query or a buffer that is too small still
    // reports the default character. The earlier returns leave it untouched.
    if (usedDefaultChar != nullptr) *usedDefaultChar = usedDefault ? 1 : 0;
    return result;
}
