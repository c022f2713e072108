// winpthreads with no header named: libstdc++'s <mutex> brings it in for
// mingw-w64, Microsoft's does not (C3861). It compiles here; the object
// names the function.
// expect: pthread_mutex_lock
#include <mutex>

int locked(pthread_mutex_t* guard) { return pthread_mutex_lock(guard); }
