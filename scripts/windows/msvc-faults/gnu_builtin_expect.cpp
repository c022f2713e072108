// A GNU builtin: cl.exe has no __builtin_expect (C3861).
// expect: __builtin_expect is a GNU extension
int checked(int x) {
    if (__builtin_expect(x < 0, 0)) {
        return -1;
    }
    return x;
}
