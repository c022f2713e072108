// A POSIX header: Windows has none; the build machine's must not be seen.
// expect: 'dlfcn.h' file not found
#include <dlfcn.h>

void* open_library(const char* name) { return dlopen(name, RTLD_NOW); }
