/* A call that _FORTIFY_SOURCE turns into a checked one (__strcpy_chk):
   the copy's size is unknown until run time, the buffer's is known. */
#include <string.h>

char *fortified_call(const char *text);

char *fortified_call(const char *text)
{
    static char buffer[16];
    return strcpy(buffer, text);
}
