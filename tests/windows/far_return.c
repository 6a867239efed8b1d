/* Runs a few instructions of 32-bit code, as wine's WoW64 mode does for
 * every 32-bit Windows program: a far return to the 32-bit user code
 * selector (0x23) into code and a stack below 4 GiB, whose code exits
 * through the 32-bit system call gate with status 0. A kernel that runs no
 * 32-bit code ends the process with SIGSEGV instead. */
#define _GNU_SOURCE
#include <stdint.h>
#include <string.h>
#include <sys/mman.h>

int main(void)
{
    /* mov $1, %eax (exit); xor %ebx, %ebx (status 0); int $0x80 */
    static const unsigned char exit_32[] = {0xb8, 0x01, 0x00, 0x00, 0x00, 0x31, 0xdb, 0xcd, 0x80};
    unsigned char *low = mmap(NULL, 8192, PROT_READ | PROT_WRITE | PROT_EXEC,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
    if (low == MAP_FAILED)
        return 2;
    memcpy(low, exit_32, sizeof exit_32);
    uint64_t stack = (uint64_t)(uintptr_t)(low + 8192);
    __asm__ volatile("mov %0, %%rsp\n\t"
                     "pushq $0x23\n\t"
                     "pushq %1\n\t"
                     "lretq"
                     :
                     : "r"(stack), "r"((uint64_t)(uintptr_t)low)
                     : "memory");
    return 3;
}
