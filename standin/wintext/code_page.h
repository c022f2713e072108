// Which library's name a Windows code page goes by.
#pragma once

#include "wintext.h"

#include <string>

namespace wintext {

constexpr UINT kDefaultAnsiCodePage = 936;

// The iconv character set, for UTF-8 and for the way back to the code
// page; empty when the code page is not one these calls convert.
std::string charsetOf(UINT codePage);

// The ICU converter with the Windows table of an ANSI code page; empty for
// UTF-8, which is not one.
std::string icuConverterOf(UINT codePage);

}  // namespace wintext
