// Streams for tests: an output stream that records every write it receives
// and can refuse from a chosen byte on, and input streams over given bytes
// as a regular file or as a pipe.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace pelmo14::test {

struct Write_Log {
    std::vector<std::string> Writes; // one entry per write that reached the stream
    std::size_t Refuse_From = static_cast<std::size_t>(-1); // byte offset
    std::size_t Written = 0;

    std::string All() const;
};

// An unbuffered stream whose writes land in Log.
std::FILE* Open_Recording_Stream(Write_Log& Log);

enum class Input_Mode { Regular_File, Pipe, Socket };
// Every mode this platform has: Windows has no socket that the C library
// reads as a file.
inline constexpr Input_Mode All_Input_Modes[] = {Input_Mode::Regular_File, Input_Mode::Pipe
#if !defined(_WIN32)
                                                 ,
                                                 Input_Mode::Socket
#endif
};
const char* Mode_Name(Input_Mode Mode);

// A new empty temporary file, open for update and removed when closed.
std::FILE* Open_Temporary_File();

// A stream that reads Bytes, from a temporary regular file, or from a pipe
// or a socket whose writer writes everything and closes.
std::FILE* Open_Input(const std::string& Bytes, Input_Mode Mode);

// A stream that reads Bytes and then fails with a read error.
std::FILE* Open_Failing_Input(const std::string& Bytes);

// All that is left to read on Stream.
std::string Rest_Of(std::FILE* Stream);

} // namespace pelmo14::test
