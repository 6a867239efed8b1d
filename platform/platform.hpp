// The few calls whose names or headers differ between Linux and Windows.
// Everything else in the program uses the C stream library directly.
#pragma once

#include <cstddef>
#include <cstdio>

namespace pelmo14::platform {

// fgetc. With glibc, its form that takes no lock: only one thread reads
// standard input. Inline, since every character read comes through here.
inline int Read_Byte(std::FILE* Stream) noexcept
{
#if defined(__GLIBC__)
    return getc_unlocked(Stream);
#else
    return std::fgetc(Stream);
#endif
}

// True when the stream is bound to a regular (disk) file; false for a
// console, a pipe, a character device, or when the query fails.
bool Is_Regular_File(std::FILE* Stream) noexcept;

// fwrite of one element and fputc, with their results. Only one thread
// writes, so where the stream library has forms that skip the stream's lock
// they serve.
std::size_t Write_Block(const void* Bytes, std::size_t Count, std::FILE* Stream) noexcept;
int Write_Char(int C, std::FILE* Stream) noexcept;

// The usable size of a block that malloc returned: at least the size asked.
std::size_t Usable_Size(void* Block) noexcept;

// Made once before any output: a write to a pipe whose reader has gone must
// come back as a refused write, not end the process by a signal. Windows has
// no such signal.
void Ignore_Broken_Pipe_Signal() noexcept;

} // namespace pelmo14::platform
