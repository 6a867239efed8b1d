/* The floor for reading: consumes all of standard input with getc_unlocked
   and prints how many characters were not blanks or line marks. */
#include <stdio.h>

int main(void)
{
    long count = 0;
    int c;
    while ((c = getc_unlocked(stdin)) != EOF) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\f') {
            count++;
        }
    }
    printf("%ld\n", count);
    return 0;
}
