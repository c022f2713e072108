// A GNU builtin: cl.exe has __popcnt in <intrin.h> instead (C3861).
// expect: __builtin_popcount is a GNU extension
int bits_set(unsigned value) { return __builtin_popcount(value); }
