// size_t to int: cl.exe's C4267 on x64, an error under /WX.
// expect: -Wshorten-64-to-32
#include <string>

int length_of(const std::string& text) { return text.size(); }
