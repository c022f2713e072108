#include "code_page.h"
#include "iconv_converter.h"
#include "utf16_units.h"

#include <cstring>

namespace {

constexpr DWORD kErrorInvalidChars = 0x08;     // MB_ERR_INVALID_CHARS
constexpr DWORD kAnsiFlags = 0x0F;             // MB_PRECOMPOSED ... MB_ERR_INVALID_CHARS

// Windows gives the five bytes that code page 1252 leaves undefined the
// control characters of the same number instead of failing them.
bool undefinedIn1252(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

}  // namespace

extern "C" int MultiByteToWideChar(UINT codePage, DWORD flags, const CHAR* multiByteStr,
                                   int multiByteCount, WCHAR* wideCharStr, int wideCharCount) {
    using wintext::IconvConverter;
    if (multiByteStr == nullptr || multiByteCount == 0 || multiByteCount < -1) return 0;
    if (wideCharCount < 0 || (wideCharCount > 0 && wideCharStr == nullptr)) return 0;
    const bool utf8 = codePage == CP_UTF8 ||
                      (codePage == CP_ACP && wintextAnsiCodePage() == CP_UTF8);
    if ((flags & ~(utf8 ? kErrorInvalidChars : kAnsiFlags)) != 0) return 0;
    const bool strict = (flags & kErrorInvalidChars) != 0;
    const bool is1252 = codePage == 1252 || (codePage == CP_ACP && wintextAnsiCodePage() == 1252);

    const std::string charset = wintext::charsetOf(codePage);
    if (charset.empty()) return 0;
    IconvConverter converter("UTF-16LE", charset);
    if (!converter.ok()) return 0;

    // -1: up to and with the terminating zero.
    const size_t size = multiByteCount == -1 ? std::strlen(multiByteStr) + 1
                                             : static_cast<size_t>(multiByteCount);
    std::string utf16;
    size_t at = 0;
    while (at < size) {
        const IconvConverter::Result step = converter.convert(multiByteStr + at, size - at, utf16);
        at += step.consumed;
        if (step.stop == IconvConverter::Stop::Done) break;
        if (step.stop == IconvConverter::Stop::Failed || strict) return 0;
        const unsigned char byte = static_cast<unsigned char>(multiByteStr[at]);
        if (step.stop == IconvConverter::Stop::Incomplete) {
            // The text ends inside a character: one replacement for the rest.
            wintext::appendUnit(utf16, wintext::kReplacementCharacter);
            break;
        }
        wintext::appendUnit(utf16, is1252 && undefinedIn1252(byte) ? byte
                                                                   : wintext::kReplacementCharacter);
        ++at;
    }
    return wintext::deliver(utf16, wideCharStr, wideCharCount);
}
