// The stand-in's reading of setPayloadParam's text: a JSON object whose
// members go into the start command's payload.
#pragma once

#include <map>
#include <string>

namespace nlsstandin {

// Adds or overwrites each top-level member of the JSON object `text` in
// `members`: strings unescaped (as UTF-8), any other value as its JSON text.
// False, with `members` unchanged, when `text` is no JSON object.
bool readPayload(const std::string& text, std::map<std::string, std::string>& members);

}  // namespace nlsstandin
