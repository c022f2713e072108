// Which iconv character set a Windows code page stands for.
#pragma once

#include "wintext.h"

#include <string>

namespace wintext {

constexpr UINT kDefaultAnsiCodePage = 936;

// Empty when the code page is not one these calls convert.
std::string charsetOf(UINT codePage);

}  // namespace wintext
