/* On Windows the text conversion is the system's own. */
#pragma once
#include <windows.h>
