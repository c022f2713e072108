// libstdc++'s demangler: the Itanium ABI, which MSVC does not use.
// expect: Visual Studio has no <cxxabi.h>
#include <cxxabi.h>

char* readable(const char* mangled) {
    int status = 0;
    return abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
}
