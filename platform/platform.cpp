/*
 * Picks the Windows, glibc or plain C form of each call at compile time. The write calls hand
 * their results back unchanged, and the callers in console/output.cpp turn a refusal into
 * Device_Error.
 */
#include "platform/platform.hpp"

#if defined(_WIN32)
#include <io.h>
#include <malloc.h>
#include <sys/stat.h>
#else
#include <csignal>
#include <malloc.h>
#include <sys/stat.h>
#endif

namespace pelmo14::platform {

namespace {

// A mode of 0x81A4 (octal 100644) masked with this gives 0x8000, a regular file.
constexpr unsigned File_Type_Mask = 0xF000;
constexpr unsigned Regular_File_Type = 0x8000;

} // namespace

bool Is_Regular_File(std::FILE* Stream) noexcept
{
#if defined(_WIN32)
    struct _stat Status {};
    if (_fstat(_fileno(Stream), &Status) != 0) {
        return false;
    }
#else
    struct stat Status {};
    if (fstat(fileno(Stream), &Status) != 0) {
        return false;
    }
#endif
    return (static_cast<unsigned>(Status.st_mode) & File_Type_Mask) == Regular_File_Type;
}

std::size_t Write_Block(const void* Bytes, std::size_t Count, std::FILE* Stream) noexcept
{
#if defined(__GLIBC__)
    // Count is the element size, so the result is 1 or 0 and a partial write counts as 0.
    return fwrite_unlocked(Bytes, Count, 1, Stream);
#else
    return std::fwrite(Bytes, Count, 1, Stream);
#endif
}

int Write_Char(int C, std::FILE* Stream) noexcept
{
#if defined(__GLIBC__)
    return fputc_unlocked(C, Stream);
#else
    return std::fputc(C, Stream);
#endif
}

// Allocate charges this size to the budget, so malloc's rounding up is counted too.
std::size_t Usable_Size(void* Block) noexcept
{
#if defined(_WIN32)
    return _msize(Block);
#else
    return malloc_usable_size(Block);
#endif
}

void Ignore_Broken_Pipe_Signal() noexcept
{
#if !defined(_WIN32)
    // SIG_ERR comes back only for a signal number that does not exist.
    (void)std::signal(SIGPIPE, SIG_IGN);
#endif
}

} // namespace pelmo14::platform
