/* Preloaded into the dynamically linked program by the tests: from the
   moment the program sets up its standard files (its first setvbuf), every
   malloc is refused. What the C and C++ runtimes took before that stays
   theirs, so the run shows how the program fares when the heap has nothing
   left to give. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stddef.h>
#include <stdio.h>

static int refusing;

int setvbuf(FILE* stream, char* buf, int mode, size_t size)
{
    static int (*real)(FILE*, char*, int, size_t);
    if (!real)
        real = (int (*)(FILE*, char*, int, size_t))dlsym(RTLD_NEXT, "setvbuf");
    refusing = 1;
    return real(stream, buf, mode, size);
}

extern void* __libc_malloc(size_t size);

void* malloc(size_t size)
{
    return refusing ? NULL : __libc_malloc(size);
}
