// A POSIX header that mingw-w64 carries and Visual Studio does not (C1083).
// expect: Visual Studio has no <unistd.h>
#include <unistd.h>

int process_id() { return getpid(); }
