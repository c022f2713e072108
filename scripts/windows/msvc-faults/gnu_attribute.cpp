// A GNU attribute: cl.exe has __declspec(noinline) instead (C2065, C2146).
// expect: __attribute__ is a GNU extension
__attribute__((noinline)) int kept_apart(int x) { return x + 1; }
