// Engine lists (AliRtcDeviceList) as ActionScript Arrays.
#pragma once

#include "core/engine.h"
#include "fre.h"

#include <cstdint>
#include <initializer_list>

// How many entries of a list can be read: the count the engine wrote, but
// never below zero and never more than any of the arrays holds. The engine's
// count alone is not trusted, since it is written apart from the arrays.
uint32_t readableEntries(int64_t count, std::initializer_list<int> storedSizes);

// An Array of Strings holding the list's names, one per readable entry (that
// number is also the Array's length); each name is printed while
// diagnostics are on. The ids are not read.
FREObject nameListToArray(const AliRtcDeviceList& list);
