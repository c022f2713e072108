// Fixtures of the ActionScript tests, each a JSON text made by running the
// built extension through the SDK stand-ins.
#pragma once

#include <string>

namespace fixtures {

// {"functions": [...], "events": [{"code", "level", "expect": {...}}],
//  "video": [{"op", ..., "level" or "length"}]}
std::string mirelta();
// {"functions": [...], "events": [{"code", "level", "expect": {...}}]}
std::string quillora();

}  // namespace fixtures
