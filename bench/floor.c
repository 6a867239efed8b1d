/* The floor for a whole run: for well-formed input (an optional minus sign
   and digits, white space between values) it writes the bytes that
   pelmo14 writes, in the same write calls of the same sizes, and nothing
   else. It reads with getc_unlocked and keeps the values in an array. */
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static void out(const char* text, size_t length)
{
    if (write(1, text, length) != (ssize_t)length) {
        _exit(1);
    }
}

#define OUT(literal) out(literal, sizeof literal - 1)

/* One write of an 11-character field, the value right-aligned. */
static void field(int value)
{
    char image[11];
    int at = 11;
    unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
    do {
        image[--at] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        image[--at] = '-';
    }
    memset(image, ' ', (size_t)at);
    out(image, sizeof image);
}

static int read_value(int* value)
{
    int c;
    do {
        c = getc_unlocked(stdin);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\f');
    if (c == EOF) {
        return 0;
    }
    const int minus = c == '-';
    if (minus) {
        c = getc_unlocked(stdin);
    }
    unsigned magnitude = 0;
    for (; c >= '0' && c <= '9'; c = getc_unlocked(stdin)) {
        magnitude = 10 * magnitude + (unsigned)(c - '0');
    }
    *value = (int)(minus ? 0u - magnitude : magnitude);
    return 1;
}

int main(void)
{
    int values[7];
    OUT("This program inputs integers from the user and sorts them in ascending order.");
    OUT("\n");
    for (int count = 0; count < 7; count++) {
        if (count > 0) {
            OUT("\n");
        }
        OUT("Enter an integer.\n");
        int value;
        if (!read_value(&value)) {
            return 1;
        }
        int at = count;
        for (; at > 0 && values[at - 1] > value; at--) {
            values[at] = values[at - 1];
        }
        values[at] = value;
        OUT("\n");
        OUT("The values in the list in ascending order: ");
        for (int k = 0; k <= count; k++) {
            field(values[k]);
        }
    }
    OUT("\n");
    OUT("\n");
    OUT("The program has ended successfully.\n");
    return 0;
}
