/* Windows character-set conversion. On Windows this is the system's own;
 * elsewhere the stand-in library provides the two calls for CP_ACP and
 * CP_UTF8, the ANSI code pages on ICU's copies of the Windows tables and
 * UTF-8 on iconv, with the ANSI code page taken from a setting. */
#ifndef WINTEXT_H
#define WINTEXT_H

#if defined(_WIN32)
#include <windows.h>
#else

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define WINTEXT_API __attribute__((visibility("default")))

typedef unsigned int UINT;
typedef uint32_t DWORD;
typedef int BOOL;
typedef uint16_t WCHAR;
typedef char CHAR;

#define CP_ACP 0
#define CP_UTF8 65001

WINTEXT_API int MultiByteToWideChar(UINT codePage, DWORD flags, const CHAR* multiByteStr, int multiByteCount,
                                    WCHAR* wideCharStr, int wideCharCount);
WINTEXT_API int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* wideCharStr, int wideCharCount,
                                    CHAR* multiByteStr, int multiByteCount, const CHAR* defaultChar,
                                    BOOL* usedDefaultChar);

/* The ANSI code page that CP_ACP stands for: the environment variable
 * WINTEXT_ACP when set (e.g. 1252), else 936. Tests may set it directly. */
WINTEXT_API void wintextSetAnsiCodePage(UINT codePage);
WINTEXT_API UINT wintextAnsiCodePage(void);

#ifdef __cplusplus
}
#endif

#endif
#endif
