// A GNU statement expression: cl.exe has none.
// expect: -Wgnu-statement-expression
int doubled(int x) {
    return ({
        int y = x * 2;
        y;
    });
}
