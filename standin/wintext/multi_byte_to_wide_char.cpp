#include "code_page.h"
#include "iconv_converter.h"
#include "icu_code_page.h"
#include "utf16_units.h"

#include <cstring>

namespace {

constexpr DWORD kMbErrInvalidChars = 0x08;  // MB_ERR_INVALID_CHARS
constexpr DWORD kAnsiFlags = 0x0F;          // MB_PRECOMPOSED ... MB_ERR_INVALID_CHARS

// What Windows gives for a character that code pages 936 and 1252 do not
// define (their Unicode default character).
constexpr WCHAR kDefaultCharacter = '?';

// Decodes as Windows does: a lead byte takes the byte after it as its trail
// whatever that byte is, unless it is the terminator or missing, and what the
// table lacks (a lone lead byte included) becomes the default character.
bool decodeAnsi(UINT codePage, bool strict, const char* in, size_t size, std::string& utf16) {
    wintext::IcuCodePage page(codePage);
    if (!page.ok()) return false;
    size_t at = 0;
    while (at < size) {
        const bool pair =
            page.isLeadByte(static_cast<unsigned char>(in[at])) && at + 1 < size && in[at + 1] != '\0';
        const size_t length = pair ? 2 : 1;
        UChar units[4];
        const int count = page.decode(in + at, length, units, 4);
        // Strict, what the table lacks fails. Wine's kernel32 also fails
        // 936's 0xFF, whose U+F8F5 maps back to no byte; no caller in this
        // project passes the flag.
        if (count == 0 && strict) return false;
        if (count == 0) wintext::appendUnit(utf16, kDefaultCharacter);
        for (int i = 0; i < count; ++i) wintext::appendUnit(utf16, units[i]);
        at += length;
    }
    return true;
}

bool decodeUtf8(bool strict, const char* in, size_t size, std::string& utf16) {
    using wintext::IconvConverter;
    IconvConverter converter("UTF-16LE", "UTF-8");
    if (!converter.ok()) return false;
    size_t at = 0;
    while (at < size) {
        const IconvConverter::Result step = converter.convert(in + at, size - at, utf16);
        at += step.consumed;
        if (step.stop == IconvConverter::Stop::Done) break;
        if (step.stop == IconvConverter::Stop::Failed || strict) return false;
        wintext::appendUnit(utf16, wintext::kReplacementCharacter);
        // The text ends inside a character: one replacement for the rest.
        if (step.stop == IconvConverter::Stop::Incomplete) break;
        ++at;
    }
    return true;
}

}  // namespace

extern "C" int MultiByteToWideChar(UINT codePage, DWORD flags, const CHAR* multiByteStr, int multiByteCount,
                                   WCHAR* wideCharStr, int wideCharCount) {
    if (multiByteStr == nullptr || multiByteCount == 0 || multiByteCount < -1) return 0;
    if (wideCharCount < 0 || (wideCharCount > 0 && wideCharStr == nullptr)) return 0;
    const bool utf8 = codePage == CP_UTF8 || (codePage == CP_ACP && wintextAnsiCodePage() == CP_UTF8);
    if ((flags & ~(utf8 ? kMbErrInvalidChars : kAnsiFlags)) != 0) return 0;
    const bool strict = (flags & kMbErrInvalidChars) != 0;

    // -1: up to and with the terminating zero.
    const size_t size =
        multiByteCount == -1 ? std::strlen(multiByteStr) + 1 : static_cast<size_t>(multiByteCount);
    std::string utf16;
    const bool decoded = utf8 ? decodeUtf8(strict, multiByteStr, size, utf16)
                              : decodeAnsi(codePage, strict, multiByteStr, size, utf16);
    if (!decoded) return 0;
    return wintext::deliver(utf16, wideCharStr, wideCharCount);
}
