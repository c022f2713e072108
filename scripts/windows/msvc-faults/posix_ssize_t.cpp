// ssize_t: POSIX's, declared by mingw-w64's headers, not by Microsoft's (C2061).
// expect: unknown type name 'ssize_t'
#include <cstdio>
#include <string>

ssize_t signed_length(const std::string& text) { return static_cast<ssize_t>(text.size()); }
