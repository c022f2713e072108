// The engine SDK as the commands see it.
#pragma once

#include "alirtc_sdk.h"

#include <cstdint>

// 0 to 3 name a video track; anything else is the invalid track (-1).
inline AliRtcVideoTrack videoTrackSelector(int32_t value) {
    return (value >= 0 && value <= 3) ? static_cast<AliRtcVideoTrack>(value)
                                      : AliRtcVideoTrackInvalid;
}
