// A branch on __GNUC__: cl.exe takes the other one, which the check would
// not compile; the check must say so rather than compile this one.
// expect: cl.exe does not define __GNUC__
#if defined(__GNUC__)
int branch() { return 1; }
#else
int branch() { return 2; }
#endif
