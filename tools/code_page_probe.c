/* Tells which ANSI code page wine gave this process, and fails when it is
 * not the one in ANE_EXPECT_CODEPAGE: the tests that convert ANSI text rely
 * on the locale that CTest sets for them. */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int main(void) {
    const char* expected = getenv("ANE_EXPECT_CODEPAGE");
    UINT acp = GetACP();
    printf("GetACP() = %u, expected %s\n", acp, expected ? expected : "(not set)");
    if (!expected || strtoul(expected, NULL, 10) != acp) return 1;
    return 0;
}
