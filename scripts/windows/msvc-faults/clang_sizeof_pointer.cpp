// GCC's and clang's __SIZEOF_POINTER__, which cl.exe does not define: there
// the condition is 0 and the 64-bit code is left out.
// expect: cl.exe does not define __SIZEOF_POINTER__
#if __SIZEOF_POINTER__ == 8
int wide() { return 1; }
#endif
