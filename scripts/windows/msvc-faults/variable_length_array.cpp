// A variable-length array: GCC takes it in C++, cl.exe does not (C2131).
// expect: -Wvla
int first_of(int count) {
    int values[count];
    values[0] = count;
    return values[0];
}
