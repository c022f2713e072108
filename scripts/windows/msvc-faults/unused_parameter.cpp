// An unreferenced parameter: cl.exe's C4100 at /W4.
// expect: -Wunused-parameter
int ignores(int value) { return 0; }
