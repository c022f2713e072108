// A declaration that hides an outer one: cl.exe's C4456 at /W4.
// expect: -Wshadow
int hidden(int x) {
    int y = x;
    if (x > 0) {
        int y = x + 1;
        return y;
    }
    return y;
}
