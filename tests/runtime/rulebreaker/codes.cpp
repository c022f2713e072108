/*
 * Copies result codes into a new Array in index order by making runtime calls itself, so callers
 * convert only after releasing any ByteArray they hold.
 */
#include "codes.h"

#include <cstddef>

namespace rulebreaker {

FREObject codeArray(const std::vector<FREResult>& codes) {
    FREObject array = nullptr;
    FRENewObject(reinterpret_cast<const uint8_t*>("Array"), 0, nullptr, &array, nullptr);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        FREObject code = nullptr;
        FRENewObjectFromInt32(static_cast<int32_t>(codes[i]), &code);
        FRESetArrayElementAt(array, static_cast<uint32_t>(i), code);
    }
    return array;
}

}  // namespace rulebreaker
