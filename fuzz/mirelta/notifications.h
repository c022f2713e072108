// Engine notifications made from fuzzer bytes, delivered to the listener
// that the engine stand-in holds (nothing happens without an engine).
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

namespace fuzzing {

// One of the listener's operations with any arguments: frames of any size,
// kind and user id, statistics, volume reports with any count, and the rest.
void deliverAnyNotification(FuzzedDataProvider& in);

}  // namespace fuzzing
