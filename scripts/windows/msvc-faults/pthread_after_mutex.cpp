// winpthreads, named after <mutex> has already read it for libstdc++:
// still a header that Visual Studio has not.
// expect: Visual Studio has no <pthread.h>
#include <mutex>

#include <pthread.h>

static pthread_mutex_t guard = PTHREAD_MUTEX_INITIALIZER;

int locked() { return pthread_mutex_lock(&guard); }
