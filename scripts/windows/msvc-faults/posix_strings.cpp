// strcasecmp from POSIX's <strings.h>: MSVC has _stricmp in <string.h>.
// expect: Visual Studio has no <strings.h>
#include <strings.h>

bool same_name(const char* a, const char* b) { return strcasecmp(a, b) == 0; }
