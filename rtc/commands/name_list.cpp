/*
 * Turns an engine list into an Array, first bounding its length by what can really be read.
 */
#include "commands/name_list.h"

#include "core/command.h"

#include <algorithm>

uint32_t readableEntries(int64_t count, std::initializer_list<int> storedSizes) {
    int64_t readable = std::max<int64_t>(count, 0);
    // A count of 5 with a stored size of 3 gives 3. A negative size counts as 0, so the cast below
    // never sees a negative number.
    for (int size : storedSizes) readable = std::min<int64_t>(readable, std::max(size, 0));
    return static_cast<uint32_t>(readable);
}

FREObject nameListToArray(const AliRtcDeviceList& list) {
    const uint32_t entries = readableEntries(list.deviceCount, {list.deviceNames.size()});
    FREObject array = fre::newArray();
    fre::setArrayLength(array, entries);
    for (uint32_t i = 0; i < entries; ++i) {
        const AliRtc::String name = list.deviceNames.at(static_cast<int>(i));
        if (debugOn()) fre::printMessage(name.c_str());
        fre::setArrayElement(array, i, fre::newString(name.c_str()));
    }
    return array;
}
