// getVideoData into a BitmapData made from fuzzer bytes: any size (often a
// kept frame's), padded rows, rows stored bottom-up, disposed bitmaps, and a
// size Object whose setters run ActionScript that calls back in.
#pragma once

#include "fuzzed_extension.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace fuzzing {

void drawIntoAnyBitmap(FuzzedExtension& mirelta, FuzzedDataProvider& in);

}  // namespace fuzzing
