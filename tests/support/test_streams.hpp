// Input streams for tests over given bytes, as a regular file, a pipe or a
// socket, on every platform.
#pragma once

#include <cstdio>
#include <string>

#include "input_kinds.hpp"

namespace pelmo14::test {

// Every kind of input stream that Open_Input makes on this platform:
// Windows has no socket that the C library reads as a file.
inline constexpr Input_Kind Stream_Kinds[] = {Input_Kind::File, Input_Kind::Pipe
#if !defined(_WIN32)
                                              ,
                                              Input_Kind::Socket
#endif
};

// A new empty temporary file, open for update and removed when closed.
std::FILE* Open_Temporary_File();

// A stream that reads Bytes, from a temporary regular file (Kind File), or
// from a pipe or a socket whose writer writes everything and closes.
std::FILE* Open_Input(const std::string& Bytes, Input_Kind Kind);

// All that is left to read on Stream.
std::string Rest_Of(std::FILE* Stream);

} // namespace pelmo14::test
