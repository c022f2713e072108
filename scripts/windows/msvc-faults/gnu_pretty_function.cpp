// GCC's name of the function: cl.exe has __FUNCSIG__ and __func__ (C2065).
// expect: __PRETTY_FUNCTION__ is GCC's
const char* where() { return __PRETTY_FUNCTION__; }
