/*
 * Prints a notice to standard error and exits with status 1.
 */
#include <cstdio>

int main()
{
    std::fputs("velmora-server: not built yet\n", stderr);
    return 1;
}
