// A condition that is constant: cl.exe's C4127 at /W4, an error under /WX;
// clang has no warning for it, the check's look at the source has.
// expect: a condition of sizeof and a number is constant
int pointer_bits() {
    if (sizeof(void*) == 4) {
        return 32;
    }
    return 64;
}
